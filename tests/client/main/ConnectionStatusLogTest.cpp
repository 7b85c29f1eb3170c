// The diagnosis of a failed connection leaves one log record per stage, so that a player's report tells whose fault
// the game took it for, and why.

#include <gtest/gtest.h>

#include "client/log/GameLog.h"
#include "drive/Journey.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"

namespace brannoc {
namespace {

constexpr std::string_view TAG = "CONNECTION STATUS ::: ";

TEST(ConnectionStatusLog, NamesEachStageWithTheWholeRecord) {
    drive::Journey journey;
    journey.game().device().networkInterfaces = {{"wlan0", true, {"192.168.1.2"}}};
    journey.game().device().networkError = "Too many open files";
    journey.run("player tutorial=done\nwait scene SCENE_MENU");

    std::vector<Value> records;
    GameLog::setVerbose(true);
    Owner reader;
    reader.listen(GameLog::lines(), GameLog::LINE_PRINTED, [&](const std::string& line) {
        if (line.starts_with(TAG))
            records.push_back(parseJson(line.substr(TAG.size())));
    });
    journey.run("kill server\nwait GateAlert/@connection_error");

    ASSERT_EQ(records.size(), 3u);
    std::vector<std::string> stages;
    for (const Value& record : records) {
        stages.push_back(record["stage"].asText());
        for (const char* key :
             {"scene", "isSplash", "startupAttemptId", "startupPhase", "hasConnectedAtLeastOnce", "serverTarget",
              "serverTargetSource", "eventData", "diagnostic", "baseStatus", "resolvedStatus", "localNetworkState"})
            EXPECT_TRUE(record.has(key)) << record["stage"].asText() << " lacks " << key;
        EXPECT_EQ(record["scene"].asText(), "Menu");
        EXPECT_FALSE(record["isSplash"].asBool());
        EXPECT_TRUE(record["hasConnectedAtLeastOnce"].asBool());
        EXPECT_FALSE(record["serverTarget"].asText().empty());
        EXPECT_EQ(record["baseStatus"]["classificationReason"].asText(), "established_disconnect");
        EXPECT_EQ(record["localNetworkState"]["activeInterfaces"][0]["name"].asText(), "wlan0");
        EXPECT_EQ(record["localNetworkState"]["error"].asText(), "Too many open files");
    }
    // A connection that the server closed asks the probe, which asks the server's own host here and so tells nothing
    // of the player's network: the session stays interrupted.
    EXPECT_EQ(join(stages, " "), "base_resolved probe_started probe_resolved");
    EXPECT_TRUE(records[0]["isDisconnect"].asBool());
    EXPECT_FALSE(records[0]["assumeServer"].asBool());
    EXPECT_TRUE(records[0]["shouldProbe"].asBool());
    EXPECT_FALSE(records[1]["probeUrl"].asText().empty());
    EXPECT_EQ(records[2]["probeUrl"], records[1]["probeUrl"]);
    EXPECT_FALSE(records[2]["reachable"].asBool());
    EXPECT_TRUE(records[2]["ambiguousTransport"].asBool());
    EXPECT_FALSE(records[2]["explicitServer"].asBool());
    EXPECT_EQ(records[2]["resolvedStatus"]["messageKey"].asText(), "connection_failed_interrupted");
    EXPECT_EQ(records[2]["resolvedStatus"]["classificationReason"].asText(), "probe_unreachable_server_host");
}

}  // namespace
}  // namespace brannoc
