/*
 * Takes a logged-in player into the lobby's room and on to what the route asks for. Both joins go
 * through waitForLobbyJoin, with a listener owned by the start-up flow's waits, so ending the
 * attempt there also drops the join. The watchdog phase "join_lobby" runs from the request until
 * either outcome clears it. A fresh start then goes to the tutorial battle or through
 * initializeGame to the menu, while a resumed one asks for the server data again and keeps the
 * lobby scene if it can.
 */
#include "client/main/startup/LobbyEntry.h"

#include "client/lang/TextManager.h"
#include "client/log/GameLog.h"
#include "client/main/LobbyDataHandlers.h"
#include "client/main/Root.h"
#include "client/main/SceneSwitcher.h"
#include "client/main/startup/BattleResumption.h"
#include "client/main/startup/ConnectionAlerts.h"
#include "client/main/startup/StartupFlow.h"
#include "client/main/startup/StartupWatchdog.h"
#include "client/manager/missions/MissionManager.h"
#include "client/scene/MenuSceneData.h"
#include "client/server/model/UserData.h"
#include "client/server/traffic/AccountTraffic.h"
#include "client/server/traffic/CartridgeTraffic.h"
#include "client/server/traffic/ChestTraffic.h"
#include "client/server/traffic/EmoteTraffic.h"
#include "client/server/traffic/LoadoutTraffic.h"
#include "client/server/traffic/RoomTraffic.h"
#include "client/server/traffic/ShopTraffic.h"
#include "client/server/traffic/StatsTraffic.h"
#include "client/ui/prompt/InterstitialAdManager.h"
#include "client/util/LocalStore.h"
#include "client/util/PlatformUtil.h"
#include "client/util/SaveAuth.h"
#include "client/util/SaveRoomLog.h"
#include "platform/core/Text.h"
#include "protocol/Rooms.h"

namespace brannoc {
namespace {

// Both words must occur, in either order and any case: "Lobby is FULL" matches, "Room full" does
// not.
bool isLobbyFullError(const std::string& error) {
    return contains(toLower(error), "lobby") && contains(toLower(error), "full");
}

}  // namespace

void waitForLobbyJoin(Owner& owner, std::function<void()> onJoined, std::function<void(const std::string&)> onFailed) {
    EventDispatcher& hub = Hub::events();
    // Both conditions are needed, as the name of the last room does not say that the connection is
    // still up.
    if (Hub::isConnected() && RoomTraffic::instance().lastJoinedRoom() == VAL_LOBBY_ROOM_NAME) {
        onJoined();
        return;
    }
    // The listener copies this pointer before listen() has returned the subscription, so both
    // share one slot that is filled afterwards and through which the listener can cancel itself.
    const auto wait = std::make_shared<Subscription>();
    *wait = owner.listen(hub, ROOM_JOIN, [=](const RoomJoin& join) {
        // A failure ends the wait whichever room it was for; a success in another room leaves it
        // standing.
        if (!join.success) {
            wait->cancel();
            onFailed(join.error);
        } else if (join.roomName == VAL_LOBBY_ROOM_NAME) {
            wait->cancel();
            onJoined();
        }
    });
    // Asked for only once the listener stands, so that even an answer within this call is heard.
    RoomTraffic::instance().joinRoom(VAL_LOBBY_ROOM_NAME);
}

void LobbyEntry::joinProperRoom() {
    if (!_root.battleResumption().rejoinBattleProcess()) {
        joinLobby();
    }
}

void LobbyEntry::joinLobby() {
    StartupWatchdog& watchdog = _root.watchdog();
    watchdog.setSplashLoadingText("startup_joining_lobby");
    watchdog.trace("join_lobby_requested");
    // Begun before the wait: if the player is in the lobby already, the answer comes within the
    // call, and its clear() must find the phase running.
    watchdog.start("join_lobby");
    const auto onJoinLobby = [this, &watchdog] {
        // Cleared before the route is followed, because the route may begin a "join_lobby" phase
        // of its own, which a later clear() would stop.
        watchdog.clear();
        watchdog.trace("join_lobby_success", Value::object({{"room", VAL_LOBBY_ROOM_NAME}}));
        followRoute();
    };
    waitForLobbyJoin(_root.startup().waits(), onJoinLobby, [this](const std::string& error) {
        GameLog::print("Failed to join lobby.");
        handleLobbyJoinFailure(error, "onJoinLobby");
    });
}

// Common end of both joins; the handler's name tells them apart in the trace and the error record.
void LobbyEntry::handleLobbyJoinFailure(const std::string& error, std::string_view handler) {
    _root.watchdog().clear();
    _root.watchdog().trace("lobby_join_failed", Value::object({{"handler", handler}, {"error", error}}));
    _root.watchdog().recordError(
        Value::object({{"error", "lobby_join_failed"}, {"handler", handler}, {"message", error}}));

    ConnectionAlerts& alerts = _root.alerts();
    const bool inGame = !_root.scenes().splash();
    // Only on the splash does a full lobby get its own message. In the game the same error is
    // treated as a lost connection, with the status set and the disconnection alert shown.
    if (!inGame && isLobbyFullError(error)) {
        // Not a connection problem: the status of the connection stays as it was.
        alerts.showStartupRecoveryAlert(TextManager::getString("lobby_full_message"),
                                        TextManager::getString("lobby_full_title"));
        return;
    }
    alerts.setConnectionStatus(ConnectionFailure::of({.error = error}, inGame, true));
    if (inGame) {
        alerts.addDisconnectionAlert();
    } else {
        alerts.showCurrentConnectionRecoveryAlert();
    }
}

// Resume is settled first and ignores the tutorial. With FirstScene, a battle that is due and an
// unanswered recovery, the route turns into Recovery, so the tutorial is passed over, the menu
// opens with startRecoverAccount true and mandatoryAccountRecovery false, and the route falls back
// to FirstScene. MandatoryRecovery is not reset here, so following it again locks the lobby again.
void LobbyEntry::followRoute() {
    if (_route == Route::Resume) {
        resumeAfterReconnect();
        return;
    }
    std::string battle = TutorialEntry::dueBattle();
    if (const auto account = Save::readAuthObject();
        _route == Route::FirstScene && !battle.empty() && account && account->unansweredRecovery) {
        // A newcomer who asked for an account back and never heard the answer waits for it in the lobby, where it is
        // asked again, rather than in the first battle.
        _route = Route::Recovery;
    }
    if (_route == Route::FirstScene && !battle.empty()) {
        _tutorial.start(std::move(battle));
        return;
    }
    const auto data = std::make_shared<MenuSceneData>();
    // Both flags are read from the route before it is reset below.
    data->startRecoverAccount = _route == Route::MandatoryRecovery || _route == Route::Recovery;
    data->mandatoryAccountRecovery = _route == Route::MandatoryRecovery;
    if (_route == Route::Recovery) {
        // Once in the lobby, a later start (after a recovery, say) is an ordinary one.
        _route = Route::FirstScene;
    }
    initializeGameAndGotoMenu(data);
}

void LobbyEntry::resumeAfterReconnect() {
    sendCrucialServerRequests();
    const LobbyScene* const lobby = _root.scenes().lobby();
    // A lobby scene that needs no rebuild stays, and only its shop is asked for in addition.
    // Without a lobby scene, or with one that must be rebuilt, the menu is opened anew.
    const bool lobbyStays = lobby && !lobby->needsReconnectRebuild();
    _root.alerts().removeReconnectionAlert(lobbyStays);
    if (lobbyStays) {
        ShopTraffic::instance().requestUserShop();
    } else {
        _root.scenes().request({.sceneName = SceneName::Menu, .instantly = true});
    }
}

void LobbyEntry::sendCrucialServerRequests() {
    _root.lobbyData().clearUserEmotesRetry();
    StatsTraffic::instance().requestUserStats();
    CartridgeTraffic::instance().requestUserCartridges();
    EmoteTraffic::instance().requestUserEmotes();
    LoadoutTraffic::instance().requestUserDecks();
    AccountTraffic::instance().requestCurrentTimestamp();
    ChestTraffic::instance().requestUserChests();
}

void LobbyEntry::initializeGameAndGotoMenu(std::shared_ptr<SceneData> sceneData) {
    _root.watchdog().setSplashLoadingText("startup_joining_lobby");
    // Reached from followRoute, the player usually stands in the lobby already, so the wait below
    // may answer at once; the phase must begin before it to be cleared by it.
    _root.watchdog().start("join_lobby");
    // The lambda shares ownership of the scene data, which keeps it alive until the room is
    // joined.
    const auto onJoined = [this, sceneData] {
        _root.watchdog().clear();
        sendCrucialServerRequests();
        initializeGame({.sceneName = SceneName::Menu, .sceneData = sceneData, .instantly = true});
    };
    waitForLobbyJoin(_root.startup().waits(), onJoined,
                     [this](const std::string& error) { handleLobbyJoinFailure(error, "initializeGameAndGotoMenu"); });
}

void LobbyEntry::initializeGame(const SceneRequest& firstScene) {
    // A saved account is a precondition here: value() throws without one.
    const AccountRecord account = Save::readAuthObject().value();
    UserData::instance().enter({.userID = account.userID,
                                .username = account.username,
                                .playerTag = account.playerTag,
                                .isAdmin = account.isAdmin,
                                .isTestUser = account.isTestUser,
                                .language = LocalStore::readValue(StoreKey::Language).asText(),
                                .vibrate = LocalStore::readValue(StoreKey::Vibrate).asBool(),
                                .ownedEmotes = LocalStore::readValue(StoreKey::OwnedEmotes).asTexts()});
    InterstitialAdManager::instance().clearEligibility();
    MissionManager::instance().checkMissions();
    // Set on each entry, to false as well, so the choice made for an earlier account does not
    // carry over.
    Save::setRoomLoggingEnabled(PlatformUtil::isDebugger() && account.isAdmin);

    // The listeners are set up before the first scene is requested, so that its events are not
    // missed.
    _root.listenToScenes();
    _root.scenes().request(firstScene);
}

}  // namespace brannoc
