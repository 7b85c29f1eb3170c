/*
 * Runs the wait before the first turn: it asks the server to start, shows the countdown that the
 * server sends, and logs how the wait goes. The remaining count is the state that ties this
 * together, since isCountingDown looks at nothing else. It begins at -1, so the wait does not
 * count as running until applyCountdown has taken a positive number. finish ends both the
 * countdown and the watchdog.
 */
#include "client/battle/controller/BattleStart.h"

#include <algorithm>

#include "client/battle/controller/BattleSession.h"
#include "client/battle/view/hud/StartCountdownOverlay.h"
#include "client/lang/TextManager.h"
#include "client/log/GameLog.h"
#include "client/server/battle/BattleDiagnosticsTraffic.h"
#include "client/server/battle/BattleSnapshot.h"
#include "client/server/battle/BattleTraffic.h"
#include "client/telemetry/TelemetryManager.h"
#include "platform/controls/Toast.h"
#include "platform/core/Text.h"
#include "protocol/GameMode.h"

namespace brannoc {
namespace {

constexpr double WATCHDOG_TICK_MS = 3000;
// Six ticks of 3000 ms let the watchdog follow a wait for 18 seconds.
constexpr int WATCHDOG_TICKS = 6;
constexpr double ZERO_SHOWN_SECONDS = 0.6;
constexpr double SURRENDER_TOAST_SECONDS = 0.7;

}  // namespace

void BattleStart::announceReady() {
    const BattleData& data = _session.data();
    logFlow("client_broadcast_ready");
    TelemetryManager::instance().battleReady(
        data.battleId, data.tutorialBattleName.empty() ? data.telemetryBattleKind : "tutorial", data.gameMode.word());
    BattleTraffic::instance().requestBattleStart();

    _watchdog = _session.every(WATCHDOG_TICK_MS, [this] { onWatchdogTick(); });
    logFlow("client_start_watchdog", "started");
    if (data.gameMode != GameMode::Challenge)
        _session.scene().bubble(MISSION_REPORT, {MissionCategory::PlayBattle, std::string(data.gameMode.word())});
}

void BattleStart::applyCountdown(StartCountdown countdown) {
    logFlow("client_countdown_event");
    // A negative figure is ignored whole, and the countdown before it stands.
    if (countdown.timeout < 0 || countdown.remaining < 0)
        return;
    // The remainder is held to the timeout: a timeout of 5 with 8 remaining is shown as 5.
    _countdown = {countdown.timeout, std::min(countdown.remaining, countdown.timeout)};
    if (!_overlay)
        _overlay = _session.scene().addChild(make<StartCountdownOverlay>());
    _overlay->showSeconds(_countdown.remaining);

    // An earlier zero may have a removal pending, which would otherwise take this newer number off
    // the screen.
    _overlayRemoval.cancel();
    // At zero the overlay stays for 0.6 seconds, so that the 0 can be seen.
    if (!isCountingDown())
        _overlayRemoval = _session.delayCall(ZERO_SHOWN_SECONDS, [this] { _overlay.disposeAndReset(); });
}

void BattleStart::onUserSurrender(int playerID) const {
    const int team = _session.data().teamIndexOf(playerID);
    if (!isCountingDown() || team < 0)
        return;
    // The result of the search is used unchecked, relying on teamIndexOf having found the player
    // in this very team.
    const std::string& name =
        std::ranges::find(_session.data().teamsData[team], playerID, &BattlePlayer::playerID)->playerName;
    // A player without a name is shown by id, such as "Player 7".
    Toast::show(replaceFirst(TextManager::getString("player_surrendered"), "###",
                             name.empty() ? concat("Player ", playerID) : name),
                SURRENDER_TOAST_SECONDS);
}

void BattleStart::finish(std::string_view reason) {
    stopWatchdog(reason);
    // If the count has already reached zero, the overlay is left to its own delayed removal.
    if (isCountingDown()) {
        _countdown.remaining = 0;
        _overlay.disposeAndReset();
    }
}

void BattleStart::stopWatchdog(std::string_view reason) {
    // Logs just when a running watchdog is stopped, so finish followed by the session's disposal
    // writes one entry.
    if (_watchdog.active()) {
        _watchdog.cancel();
        logFlow("client_start_watchdog", concat("stopped_", reason));
    }
}

void BattleStart::logStatePayload(const StateParts& parts, battle::BattleState state) const {
    GameLog::print("BATTLE START FLOW :::", "client_state_payload_event",
                   Value::object({{"dataKeys", parts.names()},
                                  {"state", wireName(state)},
                                  {"currentState", wireName(_session.state())},
                                  {"startCountdownActive", isCountingDown()}}));
}

void BattleStart::onWatchdogTick() {
    ++_watchdogTicks;
    logFlow("client_start_watchdog", "tick");
    // A countdown that has not begun by the first tick, or has ended since, stops the watchdog
    // here.
    if (!isCountingDown()) {
        stopWatchdog("state_or_countdown_finished");
    } else if (_watchdogTicks == WATCHDOG_TICKS) {
        logFlow("client_start_watchdog", "complete_waiting");
        // Cancelled directly, since stopWatchdog would add a "stopped_" entry after
        // "complete_waiting".
        _watchdog.cancel();
    }
}

void BattleStart::logFlow(std::string_view event, std::string_view stage) const {
    // Tested first, so that the network diagnostics are not gathered for a log that is off.
    if (!GameLog::verbose())
        return;
    GameLog::print(
        "BATTLE START FLOW :::", event,
        Value::object(
            {{"stage", stage.empty() ? Value() : stage},
             {"ticks", _watchdogTicks},
             {"currentState", wireName(_session.state())},
             {"startCountdownActive", isCountingDown()},
             {"readyTimeout", _countdown.timeout},
             {"readyRemaining", _countdown.remaining},
             {"serverTarget", Hub::serverTargetName()},
             {"connected", Hub::isConnected()},
             {"network", networkDiagnosticsDocument(BattleDiagnosticsTraffic::instance().getNetworkDiagnostics())}}));
}

}  // namespace brannoc
