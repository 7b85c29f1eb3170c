/*
 * Checks who may list, open and download a battle's replay: one player beats bots, and a second
 * who took no part asks for the same battle.
 */
#include "localserver/battle/BattleFixture.h"
#include "protocol/AnswerKeys.h"
#include "protocol/Battle.h"
#include "protocol/Diagnostics.h"
#include "protocol/ReplayFormat.h"

namespace brannoc::localserver {
namespace {

class ReplaysTest : public BattleFixture {
protected:
    // An empty object stands in when no rejection came, so an accepted request fails the caller's
    // comparison instead of throwing here.
    static std::string rejectionOf(ScriptedClient& client, const char* request, const TypedObject& params) {
        client.send(request, params);
        return client.take(CMD_REQUEST_REJECTED).value_or(TypedObject()).getString(KEY_REASON);
    }
};

TEST_F(ReplaysTest, ABattleBelongsToThoseWhoFoughtIt) {
    Contender& ann = startAgainstBots();
    command("tanks me enemies health=0");
    playUntil(ann, battle::BattleState::Finished);
    ScriptedClient& bob = join("Bob", "test=on");

    const TypedArray battles = ann.client.call(REQ_BATTLE_REPLAY_LIST).getArray(KEY_BATTLES);
    ASSERT_EQ(battles.size(), 1u);
    EXPECT_EQ(battles[0].asObject().getString("result"), "victory");
    const int id = battles[0].asObject().getInt("battle_id");
    // The list stops short of the id that it is given, so nothing comes before the only battle.
    EXPECT_TRUE(ann.client.call(REQ_BATTLE_REPLAY_LIST, {{KEY_BEFORE_BATTLE_ID, id}}).getArray(KEY_BATTLES).empty());
    EXPECT_TRUE(bob.call(REQ_BATTLE_REPLAY_LIST).getArray(KEY_BATTLES).empty());

    const TypedObject battle{{KEY_BATTLE_ID, id}};
    const TypedObject open = ann.client.call(REQ_BATTLE_REPLAY_OPEN, battle);
    // The chunk names Ann's download. Bob is refused even with its id, while Ann gets past that
    // check and fails only on index 99.
    TypedObject chunk{{KEY_REPLAY_DOWNLOAD_ID, open[KEY_REPLAY_DOWNLOAD_ID]}, {KEY_REPLAY_CHUNK_INDEX, 0}};
    EXPECT_EQ(rejectionOf(bob, REQ_BATTLE_REPLAY_OPEN, battle), "battle_replay_forbidden");
    EXPECT_EQ(rejectionOf(bob, REQ_BATTLE_DIAGNOSTIC_REPORT, battle), "battle_replay_forbidden");
    EXPECT_EQ(rejectionOf(bob, REQ_BATTLE_REPLAY_CHUNK, chunk), "battle_replay_download_unknown");
    EXPECT_EQ(rejectionOf(ann.client, REQ_BATTLE_REPLAY_CHUNK, chunk.put(KEY_REPLAY_CHUNK_INDEX, 99)),
              "battle_replay_chunk_invalid");
    // Ann fought but is no test user, and Bob is one but did not fight: the report asks for both.
    EXPECT_EQ(refusalOf(ann.client.call(REQ_BATTLE_DIAGNOSTIC_REPORT, battle)), "test_user_required");
}

}  // namespace
}  // namespace brannoc::localserver
