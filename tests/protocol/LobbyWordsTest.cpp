#include "protocol/BattlePass.h"
#include "protocol/Chests.h"
#include "protocol/Loyalty.h"
#include "protocol/PiggyBank.h"
#include "protocol/Shop.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

template <typename Enum>
void expectNames(std::initializer_list<std::pair<Enum, std::string_view>> names) {
    for (const auto& [value, name] : names) {
        EXPECT_EQ(wireName(value), name);
        EXPECT_EQ(fromWireName<Enum>(name), value) << name;
    }
}

}  // namespace

// Stored records and the other end speak these names, so they are pinned one by one.
TEST(LobbyWordsTest, EachValueReadsBackFromItsName) {
    expectNames<ChestState>({{ChestState::Received, "Received"},
                             {ChestState::Unlocking, "Unlocking"},
                             {ChestState::Ready, "Ready"},
                             {ChestState::Opened, "Opened"}});
    expectNames<PiggyBankPhase>({{PiggyBankPhase::Inactive, "Inactive"},
                                 {PiggyBankPhase::Filling, "Filling"},
                                 {PiggyBankPhase::Full, "Full"},
                                 {PiggyBankPhase::Grace, "Grace"},
                                 {PiggyBankPhase::Cooldown, "Cooldown"}});
    expectNames<PassTrack>({{PassTrack::Free, "free"}, {PassTrack::Premium, "premium"}});
    expectNames<PassMetric>({{PassMetric::Battles, "battles"}, {PassMetric::Wins, "wins"}});
    expectNames<ReferralAction>({{ReferralAction::SetReferrer, "set_referrer"},
                                 {ReferralAction::ClaimReferrer, "claim_referrer"},
                                 {ReferralAction::ClaimReferredPlayers, "claim_referred_players"},
                                 {ReferralAction::ClaimSocialFollow, "claim_social_follow"}});
    expectNames<LoyaltyAction>({{LoyaltyAction::Get, "get"}, {LoyaltyAction::Claim, "claim"}});
    expectNames<LoyaltyPhase>({{LoyaltyPhase::Available, "available"},
                               {LoyaltyPhase::Claimed, "claimed"},
                               {LoyaltyPhase::Unavailable, "unavailable"},
                               {LoyaltyPhase::Disabled, "disabled"},
                               {LoyaltyPhase::Expired, "expired"},
                               {LoyaltyPhase::NotPresented, "not_presented"}});
}

// A state that the table lacks, in another case, or none, is a chest of unknown state, as it always was.
TEST(LobbyWordsTest, AnyOtherChestStateIsUnknown) {
    for (const std::string_view name : {"", "ready", " Ready", "Locked"})
        EXPECT_EQ(readChestState(name), ChestState::Unknown) << name;
}

}  // namespace brannoc
