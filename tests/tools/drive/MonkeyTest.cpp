// The monkey of the long runs must be able to fail where a player would be stuck.

#include "drive/Journey.h"
#include "drive/Screen.h"
#include "drive/Script.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace brannoc::drive {
namespace {

// The developers' test scene has no button and ignores the back key.
TEST(Monkey, FailsOnAScreenWithoutAWayOut) {
    Journey journey;
    journey.run("player tutorial=done\nwait scene SCENE_MENU\nopen SCENE_TEST\nwait 3s");
    try {
        journey.run("monkey 1000");
        ADD_FAILURE() << "the monkey found a way out of the test scene";
    } catch (const JourneyError& error) {
        EXPECT_NE(std::string(error.what()).find("no way out of TestScene"), std::string::npos) << error.what();
    }
}

// An alert's buttons are in its chrome, where the monkey finds them too: without them, a lost link's Retry would never
// be tapped.
TEST(Monkey, FindsTheButtonsOfAnAlert) {
    Journey journey;
    journey.run("player tutorial=done\nwait scene SCENE_MENU\nlink cut\nwait touchable @retry");
    const DisplayObject* retry = findAll("@retry").at(0);
    EXPECT_TRUE(
        std::ranges::any_of(shownButtons(), [&](const DisplayObject* button) { return button->contains(retry); }));
}

// The client hears none of the battle's turns, which the server plays on. With this seed, the monkey stays in the
// battle for long enough.
TEST(Monkey, FailsInABattleThatStandsStill) {
    Journey journey({.seed = 10});
    journey.run(
        "player tutorial=done medals=800\nserver rig shoot=off drive=off limit=1h\nwait scene SCENE_MENU\n"
        "search 1v1\nwait scene SCENE_BATTLE 60s\nawait-turn\nserver drop cmd_battle_change_state 100000");
    try {
        journey.run("monkey 2000");
        ADD_FAILURE() << "the monkey took a battle that stood still for one that followed the server";
    } catch (const JourneyError& error) {
        EXPECT_NE(std::string(error.what()).find("the server's at"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace brannoc::drive
