#include "platform/core/Json.h"
#include "platform/core/Value.h"
#include "protocol/Battle.h"
#include "protocol/StateSources.h"

#include <gtest/gtest.h>

namespace brannoc {

// A stored frame keeps the world and the actions as they came beside its own fields, and reads them back; one without
// them, as a stored state in the field form, stands for both.
TEST(StateSourcesTest, AStoredStateKeepsItsWorldAndActionsAsTheyCame) {
    const StateSources sources{parseJson(R"({"key_player_healths": {"7": "50"}})"),
                               parseJson(R"({"key_battle_rnd": [0.5]})")};
    Value frame = stateSourcesDocument(sources);
    EXPECT_EQ(toJson(frame), R"({"key_battle_snapshot":{"key_player_healths":{"7":"50"}},)"
                             R"("key_battle_actions":{"key_battle_rnd":[0.5]}})");
    EXPECT_EQ(readStateSources(frame.set(KEY_BATTLE_STATE_TIME, 6)), sources);

    const Value loose = parseJson(R"({"key_battle_rnd": [0.5], "key_battle_snapshot": 3})");
    EXPECT_EQ(readStateSources(loose), (StateSources{loose, loose}));
}

}  // namespace brannoc
