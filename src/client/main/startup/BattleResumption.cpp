/*
 * Brings the player back into an unfinished battle and settles where a rejected request leaves
 * them. A stored room name leads through a lobby join and a short delay to startBattleReconnect,
 * which asks for the battle's data and opens the scene once they arrive. _pendingRoom ties the
 * steps together: it names the battle being sought and is emptied on success or on giving up.
 * Rejections reach the same object through the hub and can restart the search, repeat the request
 * from inside the room, or give the battle up.
 */
#include "client/main/startup/BattleResumption.h"

#include "client/main/Root.h"
#include "client/main/SceneSwitcher.h"
#include "client/main/startup/LobbyEntry.h"
#include "client/main/startup/StartupFlow.h"
#include "client/main/startup/StartupWatchdog.h"
#include "client/server/battle/BattleData.h"
#include "client/server/battle/BattleEntryTraffic.h"
#include "client/server/hub/ResponseRouter.h"
#include "client/server/traffic/RoomTraffic.h"
#include "client/util/LocalStore.h"
#include "protocol/Matchmaking.h"
#include "protocol/Rooms.h"

namespace brannoc {
namespace {

/// Lets the lobby's data arrive first.
constexpr double RECONNECT_DELAY_SECONDS = 1;

// The battle room wins over the room last joined. The lobby's name does not count as a battle, so
// once resetBattleReconnectState has written it to LastJoinedRoom, that key no longer leads back
// to the refused battle.
std::string storedBattleRoom() {
    for (const StoreKey key : {StoreKey::LastBattleRoom, StoreKey::LastJoinedRoom}) {
        if (std::string room = LocalStore::readValue(key).asText(); !room.empty() && room != VAL_LOBBY_ROOM_NAME)
            return room;
    }
    return "";
}

}  // namespace

BattleResumption::BattleResumption(Root& root) : _root(root) {
    listen(_hub, REQUEST_REJECTED, &BattleResumption::onRequestRejected);
}

bool BattleResumption::rejoinBattleProcess() {
    _pendingRoom = storedBattleRoom();
    _retried = false;
    if (_pendingRoom.empty())
        return false;

    _root.watchdog().setSplashLoadingText("startup_joining_lobby");
    _root.watchdog().start("join_lobby");
    const auto onJoined = [this] {
        _root.watchdog().clear();
        _root.lobbyEntry().sendCrucialServerRequests();
        // A scene change drops the delayed call. The battle that an earlier attempt was still opening would otherwise
        // show without anyone asking the server for it, and stand still while the server plays on.
        Owner& waits = _root.startup().waits();
        const auto resume = [this] { startBattleReconnect(); };
        waits.delayCall(RECONNECT_DELAY_SECONDS, resume,
                        [&waits, resume] { waits.after(RECONNECT_DELAY_SECONDS * 1000, resume); });
    };
    waitForLobbyJoin(_root.startup().waits(), onJoined, [this](const std::string& error) {
        _root.lobbyEntry().handleLobbyJoinFailure(error, "onJoinLobbyForRejoiningBattle");
    });
    return true;
}

void BattleResumption::startBattleReconnect() {
    if (_pendingRoom.empty())
        return _root.lobbyEntry().followRoute();

    // A copy, because _pendingRoom can be emptied by the rejection handler, while the request
    // below must still name this room.
    const std::string room = _pendingRoom;
    SceneSwitcher& scenes = _root.scenes();
    if (scenes.isShowing(SceneName::Battle) || scenes.isShowing(SceneName::BattleTutorial))
        scenes.currentScene()->suspendForReconnect();
    // The listeners are in place before the request goes out, so that a quick answer is not
    // missed.
    _dataWait.cancel();
    _dataWait =
        _root.startup().waits().listen(_hub, RECEIVE_BATTLE_DATA_ON_RECONNECT,
                                       [this](const BattleDataPtr& data) { onReceiveBattleReconnectData(data); });
    waitForBattleRoomJoin();
    _root.watchdog().start("receive_reconnect_data", STARTUP_TIMEOUT_LONG_MS);
    BattleEntryTraffic::instance().requestBattleReconnect(room);
}

void BattleResumption::waitForBattleRoomJoin() {
    _roomWait.cancel();
    if (RoomTraffic::instance().lastJoinedRoom() == _pendingRoom)
        return BattleEntryTraffic::instance().requestBattleReconnectInRoom();

    _roomWait = _root.startup().waits().listen(_hub, ROOM_JOIN, [this, room = _pendingRoom](const RoomJoin& join) {
        // Joining another room, such as the lobby, does not end the wait, but a failed join does,
        // whatever room it names. The room is captured by value, so a later change of _pendingRoom
        // does not alter what this wait looks for.
        if (join.success && join.roomName != room)
            return;
        _roomWait.cancel();
        if (join.success) {
            BattleEntryTraffic::instance().requestBattleReconnectInRoom();
        } else {
            _root.lobbyEntry().handleLobbyJoinFailure(join.error, "waitForBattleRoomJoin");
        }
    });
}

void BattleResumption::onReceiveBattleReconnectData(const BattleDataPtr& data) {
    _dataWait.cancel();
    _root.watchdog().clear();
    _pendingRoom.clear();
    const SceneName scene = data->tutorialBattleName.empty() ? SceneName::Battle : SceneName::BattleTutorial;
    _root.lobbyEntry().initializeGame({.sceneName = scene, .sceneData = data});
}

void BattleResumption::onRequestRejected(const RequestRejection& rejection) {
    const auto& [request, reason, roomName, access] = rejection;
    _root.watchdog().recordError(Value::object(
        {{"error", "request_rejected"}, {"request", request}, {"reason", reason}, {"roomName", roomName}}));

    // An empty result equals none of the refusals below; then only the request's name and
    // namesRunningBattle can decide.
    const std::optional<RoomRefusal> refusal = fromWireName<RoomRefusal>(reason);
    // Tested first, so that a battle named as still running is taken up even when the rejected
    // request was a battle start. Its room replaces the pending one and gets a fresh retry.
    if (namesRunningBattle(rejection)) {
        _pendingRoom = roomName;
        _retried = false;
        LocalStore::saveValue(StoreKey::LastBattleRoom, roomName);
        startBattleReconnect();
    } else if (request == REQ_START_BATTLE) {
        // A battle that an earlier attempt opened speaks before the room of the attempt under way is joined. That
        // attempt brings the battle back; giving the battle up here would leave it to the server alone.
        if (refusal == RoomRefusal::Required && !_pendingRoom.empty())
            return;
        resetBattleReconnectState();
        returnToMenu();
    } else if (refusal == RoomRefusal::Required && retryInsideRoom()) {
        return;
    } else if (request == REQ_BATTLE_RECONNECT) {
        // A Required refusal ends here too once the retry is spent: the first repeats the request
        // from inside the room, the second gives the battle up.
        resetBattleReconnectState();
        if (_root.scenes().splash()) {
            _root.lobbyEntry().followRoute();
        } else {
            returnToMenu();
        }
    } else if (refusal == RoomRefusal::Required) {
        ensureLobbyJoined();
    } else if (refusal == RoomRefusal::NotFound || refusal == RoomRefusal::JoinFailed) {
        resetBattleReconnectState();
        // The route to the first scene is stale once the game is under way.
        if (_root.scenes().splash() || _root.lobbyEntry().route() == Route::Resume) {
            _root.lobbyEntry().followRoute();
        } else {
            returnToMenu();
        }
    }
}

bool BattleResumption::retryInsideRoom() {
    // With no pending room the exchange does not run, so the retry is not used up. Otherwise it
    // sets the flag and yields the old value: the first call goes on, the second returns false.
    if (_pendingRoom.empty() || std::exchange(_retried, true))
        return false;
    waitForBattleRoomJoin();
    return true;
}

// Overwrites the stored rooms as well as the state in memory; otherwise the next start would find
// the refused battle again.
void BattleResumption::resetBattleReconnectState() {
    LocalStore::saveValue(StoreKey::LastJoinedRoom, VAL_LOBBY_ROOM_NAME);
    LocalStore::saveValue(StoreKey::LastBattleRoom, nullptr);
    _pendingRoom.clear();
    _retried = false;
    _dataWait.cancel();
    _roomWait.cancel();
}

void BattleResumption::ensureLobbyJoined() const {
    if (RoomTraffic::instance().lastJoinedRoom() != VAL_LOBBY_ROOM_NAME)
        RoomTraffic::instance().joinRoom(VAL_LOBBY_ROOM_NAME);
}

void BattleResumption::returnToMenu() {
    ensureLobbyJoined();
    _root.scenes().request({.sceneName = SceneName::Menu});
}

}  // namespace brannoc
