#include "client/battle/controller/TimeUpReason.h"

#include "client/lang/TextManager.h"
#include "platform/core/Value.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

struct TimeUpReasonTest : testing::Test, TestRuntime {
    void SetUp() override {
        TextManager::setJSON(Value::object(
            {{"time_up_won", "won ### to ###"}, {"time_up_lost", "lost ### to ###"}, {"time_up_draw", "draw ###"}}));
        // Two against two: me (1) and an ally (2) against two bots.
        data.teamsData = {{{.playerID = 1}, {.playerID = 2}}, {{.playerID = -1}, {.playerID = -2}}};
    }

    BattleData data;
};

TEST_F(TimeUpReasonTest, SaysWhichSideKeptMoreHealthOnlyWhenTheClockDecided) {
    struct Case {
        int winner;
        battle::ByID<int> hps;
        std::optional<double> timeLeftMs;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {0, {{1, 100}, {2, 150}, {-1, 200}, {-2, 0}}, 0, "won 250 to 200"},
        {1, {{1, 100}, {2, 0}, {-1, 90}, {-2, 90}}, 0, "lost 100 to 180"},
        {BattleResult::DRAW, {{1, 100}, {2, 0}, {-1, 50}, {-2, 50}}, 0, "draw 100"},
        // Its own clock is a moment behind the server's.
        {0, {{1, 100}, {2, 0}, {-1, 20}, {-2, 0}}, 1500, "won 100 to 20"},
        // Shot down, or surrendered, before the end.
        {0, {{1, 100}, {2, 150}, {-1, 0}, {-2, 0}}, 0, ""},
        // A battle without a clock, or with time left.
        {0, {{1, 100}, {2, 150}, {-1, 20}, {-2, 0}}, std::nullopt, ""},
        {0, {{1, 100}, {2, 150}, {-1, 20}, {-2, 0}}, 30000, ""},
    };
    for (const Case& c : cases) {
        const BattleResult result{.winnerTeamIndex = c.winner, .hps = c.hps};
        EXPECT_EQ(timeUpReason(data, result, 1, c.timeLeftMs), c.reason) << c.reason;
    }
}

}  // namespace
}  // namespace brannoc
