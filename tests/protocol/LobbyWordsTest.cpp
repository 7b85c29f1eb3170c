#include "protocol/BattlePass.h"
#include "protocol/Chests.h"
#include "protocol/Loyalty.h"
#include "protocol/PiggyBank.h"

#include <gtest/gtest.h>

namespace brannoc {

// Stored lists and the other end speak these names, so they are pinned one by one.
TEST(LobbyWordsTest, EachValueReadsBackFromItsName) {
    for (const auto& [state, name] : {std::pair{ChestState::Received, "Received"},
                                      {ChestState::Unlocking, "Unlocking"},
                                      {ChestState::Ready, "Ready"},
                                      {ChestState::Opened, "Opened"}}) {
        EXPECT_EQ(wireName(state), name);
        EXPECT_EQ(readChestState(name), state) << name;
    }
    for (const auto& [phase, name] : {std::pair{PiggyBankPhase::Inactive, "Inactive"},
                                      {PiggyBankPhase::Filling, "Filling"},
                                      {PiggyBankPhase::Full, "Full"},
                                      {PiggyBankPhase::Grace, "Grace"},
                                      {PiggyBankPhase::Cooldown, "Cooldown"}}) {
        EXPECT_EQ(wireName(phase), name);
        EXPECT_EQ(fromWireName<PiggyBankPhase>(name), phase) << name;
    }
    for (const auto& [track, name] : {std::pair{PassTrack::Free, "free"}, {PassTrack::Premium, "premium"}}) {
        EXPECT_EQ(wireName(track), name);
        EXPECT_EQ(fromWireName<PassTrack>(name), track) << name;
    }
    for (const auto& [metric, name] : {std::pair{PassMetric::Battles, "battles"}, {PassMetric::Wins, "wins"}}) {
        EXPECT_EQ(wireName(metric), name);
        EXPECT_EQ(fromWireName<PassMetric>(name), metric) << name;
    }
    for (const auto& [phase, name] : {std::pair{LoyaltyPhase::Available, "available"},
                                      {LoyaltyPhase::Claimed, "claimed"},
                                      {LoyaltyPhase::Unavailable, "unavailable"},
                                      {LoyaltyPhase::Disabled, "disabled"},
                                      {LoyaltyPhase::Expired, "expired"},
                                      {LoyaltyPhase::NotPresented, "not_presented"}}) {
        EXPECT_EQ(wireName(phase), name);
        EXPECT_EQ(fromWireName<LoyaltyPhase>(name), phase) << name;
    }
}

// A state that the table lacks, in another case, or none, is a chest of unknown state, as it always was.
TEST(LobbyWordsTest, AnyOtherChestStateIsUnknown) {
    for (const std::string_view name : {"", "ready", " Ready", "Locked"})
        EXPECT_EQ(readChestState(name), ChestState::Unknown) << name;
}

}  // namespace brannoc
