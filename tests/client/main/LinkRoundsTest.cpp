// A few rounds of broken links, lost networks and killed servers, each ending where the server is.

#include <gtest/gtest.h>

#include "client/main/LinkRounds.h"

namespace brannoc::drive {
namespace {

TEST(LinkRounds, EveryRoundEndsWhereTheServerIs) {
    const LinkRounds rounds = playLinkRounds(1, 12);
    EXPECT_EQ(rounds.failure, "");
}

}  // namespace
}  // namespace brannoc::drive
