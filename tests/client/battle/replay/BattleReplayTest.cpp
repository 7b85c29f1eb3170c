/*
 * Records a battle by playing it through a scripted journey, then watches the recording in the
 * battle scene and checks where it stops, what it shows and from whose side. The fixture leaves
 * the replay data in memory, and a test may alter it before it asks for the scene. Other tests put
 * checkpoints straight into a timeline, or play a stored file without the fixture.
 */
#include <gtest/gtest.h>

#include "battle/controller/BattleController.h"
#include "client/battle/controller/BattleSession.h"
#include "client/battle/replay/ReplayPlayback.h"
#include "client/battle/view/hud/StateIndicator.h"
#include "client/main/Root.h"
#include "client/main/SceneSwitcher.h"
#include "client/scene/SceneAbstract.h"
#include "client/server/replay/RecordedBattles.h"
#include "client/util/Save.h"
#include "drive/Journey.h"
#include "drive/RunningBattle.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "protocol/Battle.h"

#include <algorithm>

namespace brannoc::drive {
namespace {

/// A test account that has just won a duel.
class RecordedDuel : public testing::Test {
protected:
    // Fires one shot, then has the server take the enemies' health to 0, so the duel ends soon
    // with the player as winner. Reading the record comes last, once the menu is back; if battle 1
    // has no record, value() throws and the test fails here.
    void SetUp() override {
        _journey.run(R"(
            player tutorial=done test=on
            wait scene SCENE_MENU
            search 1v1
            wait scene SCENE_BATTLE 120s
            note-turns
            await-turn
            aim
            tap fire_btn
            check-outcome
            server tanks $me enemies health=0
            wait continue_btn
            tap continue_btn
            wait scene SCENE_MENU)");
        _replay = ReplayData::read(Save::readObject(findRecordedBattle(1).value()));
    }

    // Hands over the replay as it is now, so changes to it must come before this call. Returns
    // once the battle scene is reached.
    void watch() {
        Root::instance()->scenes().request({.sceneName = SceneName::Battle, .sceneData = _replay});
        _journey.run("wait scene SCENE_BATTLE");
    }

    Journey _journey;
    std::shared_ptr<ReplayData> _replay;
};

TEST_F(RecordedDuel, TheClientsOwnRecordPlaysToTheSameEnd) {
    // Set by hand so that the notice about a faulty recording has to appear.
    _replay->capturedWithErrors = true;
    watch();
    _journey.run(R"(
        expect @replay_captured_with_errors
        wait state scoring 60s
        check-turn
        wait continue_btn)");
    EXPECT_EQ(_replay->frames.back().payload.actions.result.value().winnerTeamIndex, 0);
}

// Stepping back from the result takes it away, shows again what it hid, and the end plays once more.
TEST_F(RecordedDuel, AStepBackFromTheResultPlaysTheEndAgain) {
    watch();
    _journey.run("wait continue_btn 120s");
    ReplayPlayback& playback = runningReplay();
    const int last = playback.numFrames() - 1;
    // The position changes at once, without a tick, so the checks that follow see the battle just
    // before its result.
    playback.seek(-1);
    EXPECT_EQ(playback.position(), last - 1);
    EXPECT_NE(runningBattle().state(), battle::BattleState::Finished);
    EXPECT_DOUBLE_EQ(runningBattle().indicator().alpha(), 1);
    // No step forward is asked for: the replay runs on by itself until the button comes back.
    _journey.run(R"(
        expect no continue_btn
        expect options_btn
        wait continue_btn 60s)");
}

TEST_F(RecordedDuel, AnOutsiderWatchesAsTheFirstPersonEvenBehindABot) {
    Value document = Save::readObject(*findRecordedBattle(1));
    // Taken before the teams are swapped and the account is wiped, as it is the player the
    // outsider should see through.
    const int fighter = _replay->teamsData[0][0].playerID;
    // The swap is made in the first frame of the document, from which the replay is read again
    // below. The other team then stands first, so taking simply the first player would give the
    // wrong one.
    Value& teams = document.edit("replayFrames").editItems()[0].edit("payload_json").edit(KEY_BATTLE_TEAMS_DATA);
    std::ranges::reverse(teams.editItems());
    _journey.run("wipe\nplayer name=Bob tutorial=done\nstart\nwait scene SCENE_MENU");
    _replay = ReplayData::read(document);
    watch();
    EXPECT_EQ(runningBattle().myID(), fighter);
}

TEST_F(RecordedDuel, WithoutFramesItShowsTheFieldAlone) {
    _replay->frames.clear();
    watch();
    _journey.run("expect no replay_next_btn\nback\nwait scene SCENE_MENU");
}

TEST_F(RecordedDuel, TheTimelineDropsTheLeastUsedCheckpointButNeverTheFirst) {
    watch();
    const ReplayCheckpoint checkpoint{runningBattle().controller().captureReplayState()};
    // Room for exactly three checkpoints, counted in bytes. Putting 4 twice must replace it, as a
    // fourth copy would pass the limit.
    BattleReplayTimeline timeline(3 * checkpoint.byteSize());
    for (const int index : {0, 2, 4, 4})
        timeline.put(index, checkpoint);
    // Asking for 2 also marks it as used, so 4 is the one to go when 7 arrives, while 0 stays
    // although nobody asked for it.
    EXPECT_TRUE(timeline.getCheckpoint(2));
    timeline.put(7, checkpoint);

    EXPECT_FALSE(timeline.getCheckpoint(4));
    // Gives the closest kept index at or before the one asked for, or -1 if there is none. With 4
    // dropped, 5 falls back to 2.
    for (const auto& [index, nearest] : {std::pair{-1, -1}, {1, 0}, {5, 2}, {7, 7}})
        EXPECT_EQ(timeline.nearest(index), nearest);
}

// A file that an earlier build of the game recorded still reads, state by state, and plays to its end.
TEST(StoredDuel, AnEarlierRecordingPlaysToItsEnd) {
    Journey journey;
    journey.run("player tutorial=done\nwait scene SCENE_MENU");
    const auto replay = ReplayData::read(parseJson(readFile(RECORDED_DUEL)));
    EXPECT_EQ(replay->battleId, 1);
    EXPECT_EQ(replay->roomName, "battle_1");
    EXPECT_FALSE(replay->capturedWithErrors);
    std::vector<std::pair<int, battle::BattleState>> turns;
    // A frame without a turn becomes -1, which would show up as a mismatch in the list below.
    for (const ReplayFrame& frame : replay->frames)
        turns.emplace_back(frame.turn.value_or(-1), frame.payload.state);
    using enum battle::BattleState;
    EXPECT_EQ(turns, (std::vector<std::pair<int, battle::BattleState>>{
                         {1, Moving}, {1, Aiming}, {1, Shooting}, {1, Scoring}, {1, Finished}}));
    EXPECT_EQ(replay->frames.back().payload.actions.result.value().winnerTeamIndex, 0);

    Root::instance()->scenes().request({.sceneName = SceneName::Battle, .sceneData = replay});
    journey.run("wait scene SCENE_BATTLE\nwait state scoring 60s\nwait continue_btn 60s");
}

}  // namespace
}  // namespace brannoc::drive
