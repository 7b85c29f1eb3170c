// A journey speaks to the local server, whose every answer the client should take: one that it refuses fails it.

#include "drive/Journey.h"
#include "drive/Script.h"
#include "localserver/Server.h"
#include "platform/net/Wire.h"
#include "protocol/AnswerKeys.h"
#include "protocol/Player.h"
#include "protocol/PlayerCards.h"

#include <gtest/gtest.h>

namespace brannoc::drive {
namespace {

TEST(Journey, FailsOnAnAnswerThatTheClientRefuses) {
    Journey journey;
    journey.run("player tutorial=done\nwait scene SCENE_MENU\nwait 1s");
    const TypedObject broken{{KEY_SUCCESS, true}, {KEY_USER_CARTRIDGES, "[{"}};
    journey.game().server().sessions().of(std::stoi(journey.probe("id")))->output +=
        wire::encodeFrame(wire::Kind::Response, {{wire::NAME, CMD_UPDATE_USER_CARTRIDGES}, {wire::PARAMS, broken}});
    try {
        journey.run("wait 1s");
        ADD_FAILURE() << "the refusal went unnoticed";
    } catch (const JourneyError& error) {
        EXPECT_NE(std::string(error.what()).find("refused cmd_update_user_cartridges"), std::string::npos)
            << error.what();
    }
}

}  // namespace
}  // namespace brannoc::drive
