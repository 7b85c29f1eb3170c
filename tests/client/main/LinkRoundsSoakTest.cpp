// Two hundred rounds of broken links, lost networks and killed servers, each ending where the server is.

#include <gtest/gtest.h>

#include <iostream>

#include "client/main/LinkRounds.h"

namespace brannoc::drive {
namespace {

TEST(LinkRoundsSoak, TwoHundredRoundsEndWhereTheServerIs) {
    const LinkRounds rounds = playLinkRounds(7, 200);
    std::cout << rounds.played << " rounds played\n";
    EXPECT_EQ(rounds.failure, "");
}

}  // namespace
}  // namespace brannoc::drive
