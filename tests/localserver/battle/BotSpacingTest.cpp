#include <gtest/gtest.h>

#include <cmath>

#include "localserver/battle/Duels.h"
#include "localserver/battle/Referee.h"

namespace brannoc::localserver {
namespace {

/// Nearer than this, two tanks look parked on one spot: their bodies touch, and most of their tags, a name over a
/// health bar, lie over each other.
constexpr double ONE_SPOT = 80;
constexpr int BATTLES = 40;

// The bots of a team battle think for about as long before they drive off: each keeps clear of where the others stand
// and of where those on their way will stand, so that when the first move is over no two tanks stand on one spot.
TEST(BotSpacing, NoBotEndsItsFirstMoveOnAnotherTank) {
    Duels duels;
    for (const char* mode : {"3v3", "2v2"}) {
        for (int number = 0; number < BATTLES; ++number) {
            Millis now = 0;
            Referee referee(number, duels.against(duels.veteran(300), mode), duels.venue([&] { return now; }),
                            duels.random().next(), [](const Verdict&) { return TypedObject(); });
            Match& match = referee.match();
            bool hasMoved = false;
            for (; now < 10 * MINUTE_MS && !(hasMoved && match.phase.state != battle::BattleState::Moving);
                 now += 100) {
                referee.update();
                hasMoved |= match.phase.state == battle::BattleState::Moving;
            }
            ASSERT_TRUE(hasMoved) << mode;
            const std::vector<Fighter>& fighters = match.fighters();
            for (std::size_t one = 0; one < fighters.size(); ++one) {
                for (std::size_t other = one + 1; other < fighters.size(); ++other) {
                    EXPECT_GE(std::abs(match.tank(fighters[one]).x() - match.tank(fighters[other]).x()), ONE_SPOT)
                        << mode << " battle " << number << ": " << fighters[one].seat.name << " and "
                        << fighters[other].seat.name;
                }
            }
        }
    }
}

}  // namespace
}  // namespace brannoc::localserver
