/*
 * Turns one launch into a scene change that bubbles from the view. A pending tutorial battle comes
 * first and passes through a room join and the arrival of its battle data, with a checkpoint
 * recorded at each stage; otherwise a search starts after a short delay. A failed join or a
 * disconnect on the tutorial route ends the attempt and lets the button launch again.
 */
#include "client/ui/menu/screen/battle/BattleLauncher.h"

#include "client/log/GameLog.h"
#include "client/server/battle/BattleData.h"
#include "client/server/battle/BattleEntryTraffic.h"
#include "client/server/hub/Hub.h"
#include "client/server/hub/RecordTraffic.h"
#include "client/server/traffic/RoomTraffic.h"
#include "client/stage/SearchData.h"
#include "client/util/LocalStore.h"
#include "client/util/SaveTutorial.h"
#include "platform/core/Text.h"
#include "platform/display/DisplayObject.h"
#include "protocol/TutorialRecords.h"
#include "protocol/TutorialSteps.h"

namespace brannoc {
namespace {

constexpr const char* TUTORIAL_BATTLES[] = {TUTORIAL_BATTLE_1, TUTORIAL_BATTLE_2, TUTORIAL_BATTLE_4};
/// Lets the button's icon play before the cover closes.
constexpr double SEARCH_DELAY_SECONDS = 0.2;

}  // namespace

void BattleLauncher::launch() {
    _underWay = true;
    // The first pending battle in array order wins: with the first one done and the other two
    // pending, the second is requested.
    for (const char* name : TUTORIAL_BATTLES) {
        if (Save::isTutorialPending(name)) {
            requestTutorialBattle(name);
            return;
        }
    }
    // The mode is read when the delay ends, not at the tap.
    delayCall(SEARCH_DELAY_SECONDS, [this] {
        _view.bubble(
            CHANGE_SCENE,
            searchRequest({.mode = WireWord<GameMode>::read(LocalStore::readValue(StoreKey::LastGameMode).asText())}));
    });
}

void BattleLauncher::requestTutorialBattle(const std::string& name) {
    // Must be set before the first record call, which names the battle by this field.
    _tutorialBattle = name;
    record("lobbyReady");
    record("roomRequested");

    EventDispatcher& hub = Hub::events();
    // Both listeners are set before the request is announced, so a quick answer or disconnect is
    // caught.
    listenOnce(hub, ROOM_JOIN, [this](const RoomJoin& join) { onRoomJoin(join); });
    listen(hub, DISCONNECT, &BattleLauncher::abandon);
    BattleEntryTraffic::instance().announceTutorialRequest(
        readTutorialSection(Save::readTutorialSteps(), name).gameMode, name);
}

void BattleLauncher::onRoomJoin(const RoomJoin& join) {
    if (!join.success) {
        recordFailure({.reason = "roomJoinFailed", .joinError = join.error});
        GameLog::print("Failed to join tutorial battle room.");
        abandon();
        return;
    }
    GameLog::print("Joined the room: ", join.roomName);
    record("roomJoined");
    // Listened for once the room is joined; the scene change waits for this data and carries it
    // along.
    listenOnce(Hub::events(), RECEIVE_BATTLE_DATA, [this](const std::shared_ptr<BattleData>& data) {
        GameLog::print("onReceiveTutorialBattleData:", data->source());
        record("battleDataReceived");
        _view.bubble(CHANGE_SCENE, {.sceneName = SceneName::BattleTutorial, .sceneData = data});
    });
}

void BattleLauncher::abandon() {
    cancelAll();
    _underWay = false;
}

void BattleLauncher::record(std::string_view checkpoint) const {
    RecordTraffic::instance().requestRecordEvent(tutorialCheckpointEvent(_tutorialBattle, checkpoint));
}

void BattleLauncher::recordFailure(const TutorialFailure& failure) const {
    RecordTraffic::instance().requestTutorialFailure(_tutorialBattle, failure);
}

}  // namespace brannoc
