/*
 * Carries the player from the splash into a due tutorial battle through three waits: for the
 * lobby, for a room and for the battle's data, after which the game is initialised with the
 * tutorial scene. Each step is set off by the event that ends the one before it, and runs under a
 * watchdog phase of its own. The name given at the start is kept throughout, and failures and log
 * lines are tied to it. Choosing the battle is separate from this and reads only the saved
 * progress.
 */
#include "client/main/startup/TutorialEntry.h"

#include <algorithm>

#include "client/lang/TextManager.h"
#include "client/log/GameLog.h"
#include "client/main/Root.h"
#include "client/main/startup/ConnectionAlerts.h"
#include "client/main/startup/LobbyEntry.h"
#include "client/main/startup/StartupFlow.h"
#include "client/main/startup/StartupWatchdog.h"
#include "client/scene/tutorial/TutorialSection.h"
#include "client/server/battle/BattleData.h"
#include "client/server/battle/BattleEntryTraffic.h"
#include "client/server/hub/Hub.h"
#include "client/server/hub/RecordTraffic.h"
#include "client/server/traffic/RoomTraffic.h"
#include "client/ui/general/GateAlert.h"
#include "client/util/SaveTutorial.h"
#include "platform/core/Text.h"
#include "protocol/TutorialRecords.h"

namespace brannoc {
namespace {

/// "join_lobby" gives "JoinLobby".
std::string toEventNameSuffix(std::string_view phase) {
    // Empty words are dropped, so doubled or outer underscores leave no trace: "_join__lobby" also
    // gives "JoinLobby".
    std::string suffix;
    for (const std::string& word : split(phase, "_")) {
        if (!word.empty())
            suffix += toUpper(word.substr(0, 1)) + word.substr(1);
    }
    return suffix;
}

/// The order in which the start-up takes the player through the tutorial.
constexpr std::string_view ROUTED_SECTIONS[] = {TUTORIAL_BATTLE_1, TUTORIAL_MENU_1, TUTORIAL_BATTLE_2, TUTORIAL_MENU_2,
                                                TUTORIAL_BATTLE_4};

// Has the same "success" key as the value logged for a join that worked, so one log event serves
// both outcomes.
Value failedJoin(const std::string& error) {
    return Value::object({{"success", false}, {"error", error}});
}

/// The start records nothing of a tutorial that it did not name, nor while it is not connected.
bool canRecord(std::string_view name) {
    return !name.empty() && Hub::isConnected();
}

void record(std::string_view name, std::string_view checkpoint) {
    if (canRecord(name))
        RecordTraffic::instance().requestRecordEvent(tutorialCheckpointEvent(name, checkpoint));
}

}  // namespace

std::string TutorialEntry::dueBattle() {
    for (const std::string_view section : ROUTED_SECTIONS) {
        // The first pending section decides and later ones are not looked at: with battle 1 passed
        // and menu 1 pending the result is empty, even if battle 2 is pending too.
        if (Save::isTutorialPending(section))
            return section.starts_with("tutorialBattle") ? std::string(section) : "";
    }
    return "";
}

bool TutorialEntry::isUnderway() {
    // Counts the menu sections as well, so this can be true while dueBattle() is empty.
    return std::ranges::any_of(ROUTED_SECTIONS,
                               [](std::string_view section) { return Save::isTutorialPending(section); });
}

// Needs a name that is not empty: the failure path calls substr(1) on it, which throws
// std::out_of_range for an empty string.
void TutorialEntry::start(std::string name) {
    _name = std::move(name);
    _root.watchdog().setSplashLoadingText("startup_joining_lobby");
    _root.watchdog().start("join_lobby");
    const auto onFailed = [this](const std::string& error) {
        recordFailure({.reason = "lobbyJoinFailed", .joinError = error});
        // "tutorialBattle2" waits in "onLobbyReadyForTutorialBattle2".
        _root.lobbyEntry().handleLobbyJoinFailure(
            error, concat("onLobbyReadyFor", toUpper(_name.substr(0, 1)), std::string_view(_name).substr(1)));
    };
    waitForLobbyJoin(
        _root.startup().waits(), [this] { requestBattle(); }, onFailed);
}

void TutorialEntry::requestBattle() {
    EventDispatcher& hub = Hub::events();
    recordCheckpoint(_name, "lobbyReady");
    _root.lobbyEntry().sendCrucialServerRequests();

    // The request carries the section's game mode beside its name, and the mode has to be looked
    // up in the tutorial's steps.
    const std::string gameMode = readTutorialSection(Save::readTutorialSteps(), _name).gameMode;
    _root.watchdog().setSplashLoadingText("startup_starting_tutorial");
    _root.watchdog().start("join_tutorial_room");
    log("client_send_request", Value::object({{"gameMode", gameMode}, {"serverTarget", Hub::serverTargetName()}}));
    recordCheckpoint(_name, "roomRequested");
    BattleEntryTraffic::instance().announceTutorialRequest(gameMode, _name);
    _root.startup().waits().listenOnce(hub, ROOM_JOIN, [this](const RoomJoin& join) { onRoomJoin(join); });
    log("client_room_join_listener_added");
}

void TutorialEntry::onRoomJoin(const RoomJoin& join) {
    StartupWatchdog& watchdog = _root.watchdog();
    const Value joined =
        join.success ? Value::object({{"success", true}, {"roomName", join.roomName}}) : failedJoin(join.error);
    log("client_room_join_event", Value::object({{"data", joined}}));
    // The answer ends the "join_tutorial_room" phase whether the join worked or not; left running,
    // the phase could still time out behind the failure alert.
    watchdog.clear();
    if (!join.success) {
        watchdog.trace("join_tutorial_room_failed", Value::object({{"error", join.error}}));
        recordFailure({.reason = "roomJoinFailed", .joinError = join.error});
        GameLog::print("Failed to join tutorial battle room.");
        _root.alerts().showStartupAlert(TextManager::getString("error"), TextManager::getString("server_full_message"),
                                        {exitButton()});
        return;
    }

    watchdog.trace("join_tutorial_room_success", Value::object({{"room", join.roomName}}));
    recordCheckpoint(_name, "roomJoined");
    watchdog.setSplashLoadingText("startup_joining_tutorial");
    // This phase is given the long limit explicitly, unlike the two before it, which take the
    // watchdog's default.
    watchdog.start("receive_tutorial_battle_data", STARTUP_TIMEOUT_LONG_MS);
    _root.startup().waits().listenOnce(Hub::events(), RECEIVE_BATTLE_DATA, [this](const BattleDataPtr& data) {
        log("client_receive_tutorial_battle_data",
            Value::object({{"hasData", data != nullptr}, {"tutorialBattleName", data->tutorialBattleName}}));
        _root.watchdog().clear();
        // The name in the battle's data wins over the one asked for, which stands in when the data
        // has none: after a start with "tutorialBattle2" and a blank name in the data, the
        // checkpoint goes under "tutorialBattle2".
        recordCheckpoint(data->tutorialBattleName.empty() ? _name : data->tutorialBattleName, "battleDataReceived");
        _root.lobbyEntry().initializeGame({.sceneName = SceneName::BattleTutorial, .sceneData = data});
    });
}

void TutorialEntry::recordCheckpoint(std::string_view name, std::string_view checkpoint) {
    record(name, checkpoint);
}

void TutorialEntry::recordTimeout(std::string_view phase, int timeoutMs) const {
    // The phase becomes part of the reason: "join_lobby" is reported as "timeoutJoinLobby".
    recordFailure({.reason = "timeout" + toEventNameSuffix(phase), .timeoutMs = timeoutMs});
}

void TutorialEntry::recordFailure(const TutorialFailure& failure) const {
    // With no name yet, as before start(), or without a connection, the failure is dropped and not
    // kept for later.
    if (canRecord(_name))
        RecordTraffic::instance().requestTutorialFailure(_name, failure);
}

void TutorialEntry::log(std::string_view event, Value fields) const {
    // The two shared fields are added here, so callers pass just what is particular to their step.
    GameLog::print("TUTORIAL FLOW :::", event,
                   fields.set("tutorialName", _name).set("startupAttemptId", _root.watchdog().attemptId()));
}

}  // namespace brannoc
