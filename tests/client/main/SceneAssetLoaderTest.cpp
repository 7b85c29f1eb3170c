#include "client/main/SceneAssetLoader.h"

#include "client/server/HubFixture.h"
#include "platform/core/Json.h"
#include "protocol/Telemetry.h"

namespace brannoc {
namespace {

std::vector<std::string> membersOf(const Value& document) {
    std::vector<std::string> names;
    for (const auto& [name, value] : document.members())
        names.push_back(name);
    return names;
}

/// A snapshot's members, but for those that only a named terrain, or a system that tells its memory and driver, has.
std::vector<std::string> snapshotMembersOf(const Value& snapshot) {
    std::vector<std::string> names = membersOf(snapshot);
    std::erase_if(names, [](const std::string& name) {
        return name == "terrainAssetName" || name == "totalMemoryBytes" || name == "privateMemoryBytes" ||
               name == "contextDriverInfo" || name == "contextProfile";
    });
    return names;
}

const std::vector<std::string> SNAPSHOT_MEMBERS{"timestampMs",       "platform",          "os",
                                                "hasAssetManager",   "hasCoreTexture",    "hasCoreAtlas",
                                                "hasDamageTextData", "hasTerrainTexture", "hasTerrainAtlas"};

class SceneAssetLoaderTest : public HubFixture {
protected:
    /// The battle's asset report that the server was sent since the last call.
    std::vector<Value> reports() {
        std::vector<Value> sent;
        for (const TypedObject& request : takeRequests(REQ_RECORD_EVENT)) {
            if (request.getString(KEY_EVENT_PROPERTY) == "battle_asset_diagnostic")
                sent.push_back(parseJson(request.getString(KEY_EVENT_VALUE)));
        }
        return sent;
    }

    /// Changes to a battle, noting the moments of the one left on the way, and waits until its assets are in.
    void enterBattle(int transitionId, bool leavesBattle, std::initializer_list<std::string_view> moments = {}) {
        _loader.beginChange({.transitionId = transitionId,
                             .target = SceneName::Battle,
                             .fromScene = leavesBattle ? "Battle" : "Menu",
                             .startedAtMs = 1000,
                             .leavesBattle = leavesBattle});
        for (const std::string_view moment : moments)
            _loader.noteTeardown(moment);
        bool ready = false;
        _loader.replaceAssets([&] { ready = true; });
        for (int turn = 0; turn < 200 && !ready; ++turn)
            advance(50);
        ASSERT_TRUE(ready);
    }

    SceneAssetLoader _loader;
};

// The server keeps the report as it comes: the battle left's teardown, with a snapshot of each moment in the order
// that they were first noted, and the snapshot of the assets and memory, each under the members and in the order that
// it has always been sent.
TEST_F(SceneAssetLoaderTest, TheReportTellsTheBattleLeftMomentByMoment) {
    connect();
    logIn();
    takeRequests(REQ_RECORD_EVENT);

    enterBattle(1, false);
    std::vector<Value> sent = reports();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0]["previousBattleTeardown"].isNull());
    EXPECT_EQ(membersOf(sent[0]),
              (std::vector<std::string>{"phase", "transitionId", "attempt", "targetScene", "fromScene", "elapsedMs",
                                        "loadErrorCount", "loadErrors", "runtime", "previousBattleTeardown"}));
    EXPECT_EQ(snapshotMembersOf(sent[0]["runtime"]), SNAPSHOT_MEMBERS);

    enterBattle(2, true, {"beforeDestroy", "afterDestroy", "beforeDestroy"});
    sent = reports();
    ASSERT_EQ(sent.size(), 1u);
    const Value& teardown = sent[0]["previousBattleTeardown"];
    EXPECT_EQ(membersOf(teardown),
              (std::vector<std::string>{"transitionId", "fromScene", "targetScene", "startedAtMs", "beforeDestroy",
                                        "afterDestroy", "beforePurge", "afterPurge", "finishedAtMs"}));
    EXPECT_EQ(teardown["transitionId"].asInt(), 2);
    EXPECT_EQ(teardown["fromScene"].asText(), "Battle");
    EXPECT_EQ(teardown["startedAtMs"].asInt(), 1000);
    for (const char* moment : {"beforeDestroy", "afterDestroy", "beforePurge", "afterPurge"})
        EXPECT_EQ(snapshotMembersOf(teardown[moment]), SNAPSHOT_MEMBERS) << moment;
}

}  // namespace
}  // namespace brannoc
