#include "protocol/BattlePass.h"
#include "protocol/Chests.h"
#include "protocol/Clans.h"
#include "protocol/Inbox.h"
#include "protocol/Loyalty.h"
#include "protocol/PiggyBank.h"
#include "protocol/Shop.h"
#include "support/WireNameChecks.h"

#include <gtest/gtest.h>

namespace brannoc {

// Stored records and the other end speak these names, so they are pinned one by one.
TEST(LobbyWordsTest, EachValueReadsBackFromItsName) {
    expectWireNames<PiggyBankPhase>({{PiggyBankPhase::Inactive, "Inactive"},
                                     {PiggyBankPhase::Filling, "Filling"},
                                     {PiggyBankPhase::Full, "Full"},
                                     {PiggyBankPhase::Grace, "Grace"},
                                     {PiggyBankPhase::Cooldown, "Cooldown"}});
    expectWireNames<PassTrack>({{PassTrack::Free, "free"}, {PassTrack::Premium, "premium"}});
    expectWireNames<PassMetric>({{PassMetric::Battles, "battles"}, {PassMetric::Wins, "wins"}});
    expectWireNames<ReferralAction>({{ReferralAction::SetReferrer, "set_referrer"},
                                     {ReferralAction::ClaimReferrer, "claim_referrer"},
                                     {ReferralAction::ClaimReferredPlayers, "claim_referred_players"},
                                     {ReferralAction::ClaimSocialFollow, "claim_social_follow"}});
    expectWireNames<PackItemType>({{PackItemType::Currency, "currency"},
                                   {PackItemType::Cartridge, "cartridge"},
                                   {PackItemType::Skin, "skin"},
                                   {PackItemType::Emote, "emote"},
                                   {PackItemType::Chest, "chest"},
                                   {PackItemType::ChestBoost, "chest_boost"}});
    expectWireNames<LoyaltyAction>({{LoyaltyAction::Get, "get"}, {LoyaltyAction::Claim, "claim"}});
    expectWireNames<LoyaltyPhase>({{LoyaltyPhase::Available, "available"},
                                   {LoyaltyPhase::Claimed, "claimed"},
                                   {LoyaltyPhase::Unavailable, "unavailable"},
                                   {LoyaltyPhase::Disabled, "disabled"},
                                   {LoyaltyPhase::Expired, "expired"},
                                   {LoyaltyPhase::NotPresented, "not_presented"}});
    expectWireNames<CampaignAction>({{CampaignAction::Preview, "preview"}, {CampaignAction::Create, "create"}});
    expectWireNames<CampaignAudience>(
        {{CampaignAudience::All, "all"}, {CampaignAudience::Users, "users"}, {CampaignAudience::Segment, "segment"}});
    expectWireNames<ClanInviteStatus>({{ClanInviteStatus::Pending, "pending"},
                                       {ClanInviteStatus::Accepted, "accepted"},
                                       {ClanInviteStatus::Rejected, "rejected"},
                                       {ClanInviteStatus::Cancelled, "cancelled"},
                                       {ClanInviteStatus::Expired, "expired"}});
    expectWireNames<ClanInviteReply>({{ClanInviteReply::Accept, "accept"}, {ClanInviteReply::Reject, "reject"}});
}

// A chest's state is the one set with a value that has no name, so its names are checked one by one.
TEST(LobbyWordsTest, EachChestStateReadsBackFromItsName) {
    for (const auto& [state, name] : {std::pair{ChestState::Received, "Received"},
                                      {ChestState::Unlocking, "Unlocking"},
                                      {ChestState::Ready, "Ready"},
                                      {ChestState::Opened, "Opened"}}) {
        EXPECT_EQ(wireName(state), name);
        EXPECT_EQ(readChestState(name), state) << name;
    }
}

// A state that the table lacks, in another case, or none, is a chest of unknown state, as it always was.
TEST(LobbyWordsTest, AnyOtherChestStateIsUnknown) {
    for (const std::string_view name : {"", "ready", " Ready", "Locked"})
        EXPECT_EQ(readChestState(name), ChestState::Unknown) << name;
}

}  // namespace brannoc
