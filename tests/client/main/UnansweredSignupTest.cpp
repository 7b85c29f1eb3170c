// A guest sign-up whose answer is lost is asked again as it was, so that the device ends with the account it made.

#include <gtest/gtest.h>

#include "drive/Journey.h"
#include "localserver/Server.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"

namespace brannoc {
namespace {

TEST(UnansweredSignup, IsSentAgainUnchangedAfterARestart) {
    drive::Journey journey;
    const std::string authFile = joinPath(journey.game().device().dataFolder, "authData.json");
    journey.run(R"(
        server drop cmd_create_user
        tap @im_new
        wait server "Guest-" players
        kill
    )");
    const Value waiting = parseJson(readFile(authFile))["unansweredSignups"]["server1"];
    const std::string name = waiting["username"].asText();
    ASSERT_TRUE(name.starts_with("Guest-"));
    EXPECT_TRUE(contains(journey.game().server().command("players"), name));

    journey.run(R"(
        start
        wait scene SCENE_BATTLE_TUTORIAL 60s
        expect accounts 1
    )");
    const Value file = parseJson(readFile(authFile));
    EXPECT_EQ(file["accounts"]["server1"]["username"].asText(), name);
    EXPECT_EQ(file["accounts"]["server1"]["passwordMd5"].asText(), waiting["passwordMd5"].asText());
    EXPECT_FALSE(file["unansweredSignups"].has("server1"));
}

}  // namespace
}  // namespace brannoc
