#include "localserver/bots/BotRoster.h"

#include <gtest/gtest.h>

#include <set>

#include "localserver/battle/Duels.h"

namespace brannoc::localserver {
namespace {

// A newcomer's first tank wears no skin, so bots that wear none look like the player's own.
TEST(BotRoster, TheFirstArenasBotsMostlyWearSkinsOfManyKinds) {
    Duels duels;
    BotRoster roster = duels.roster();
    constexpr int BOTS = 40;
    int plain = 0;
    std::set<std::string> looks;
    for (int i = 0; i < BOTS; ++i) {
        const Seat bot = roster.recruit(FIRST_DUELS_MEDALS[0], 1);
        const battle::TankParts& tank = bot.tank;
        plain += tank.base.skin == "default" && tank.cannon.skin == "default";
        looks.insert(tank.base.id + ":" + tank.base.skin);
    }
    EXPECT_LT(plain, BOTS / 4);
    EXPECT_GE(looks.size(), 4U);
}

}  // namespace
}  // namespace brannoc::localserver
