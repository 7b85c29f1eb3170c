#include "localserver/bots/Tactics.h"

#include <gtest/gtest.h>

#include <cmath>

namespace brannoc::localserver {
namespace {

// A miss beyond the mark that would need more than full power must not come down on the mark at full power instead:
// it falls as far short, so that a far mark is no easier to hit than a near one.
TEST(MissPower, AMissBeyondWhatFullPowerCarriesComesDownAsFarShort) {
    struct Case {
        double power;
        double share;
        double expected;
    };
    const Case cases[] = {
        {0.5, 0.2, 0.5 * std::sqrt(1.2)},    // within reach: farther
        {0.5, -0.2, 0.5 * std::sqrt(0.8)},   // short
        {0.95, 0.2, 0.95 * std::sqrt(0.8)},  // beyond full power: as far short
        {1.0, 0.1, std::sqrt(0.9)},          // a mark at or out of reach
        {0.5, -0.9, 0.5 * std::sqrt(0.25)},  // never to the barrel's foot
    };
    for (const Case& each : cases) {
        EXPECT_NEAR(missPower(each.power, each.share), each.expected, 1e-9)
            << each.power << " missing by " << each.share;
    }
}

}  // namespace
}  // namespace brannoc::localserver
