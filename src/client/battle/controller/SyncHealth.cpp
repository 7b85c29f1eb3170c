/*
 * Times how long a weapon pick waits for its answer and raises a warning when that takes too long.
 * WeaponPicker opens and closes the wait, update checks it, and the change of the warning goes out
 * as a hub event. At most one pick is timed at once, and a pause in the background stops its
 * clock.
 */
#include "client/battle/controller/SyncHealth.h"

#include "client/battle/controller/BattleSession.h"
#include "client/server/hub/LivenessWatch.h"
#include "client/telemetry/TelemetryManager.h"
#include "platform/core/Runtime.h"

namespace brannoc {

void SyncHealth::update() {
    const bool isOverdue = _requestedAtMs && !_pausedAtMs && uptimeMs() - *_requestedAtMs >= SELECTION_OVERDUE_MS;
    if (isOverdue && !_isWarning && Hub::isConnected()) {
        TelemetryManager::instance().clientIssue(ClientIssue::WeaponAckTimeout, IssueStatus::Started);
        setWarning(true);
    }
}

void SyncHealth::noteSelectionRequested() {
    _requestedAtMs = uptimeMs();
}

void SyncHealth::acknowledgeSelection(bool accepted) {
    // An answer that comes during a pause is measured up to the start of the pause.
    if (accepted && _requestedAtMs)
        TelemetryManager::instance().ack(static_cast<double>(_pausedAtMs.value_or(uptimeMs()) - *_requestedAtMs));
    closeSelection(accepted);
}

void SyncHealth::forgetSelection() {
    closeSelection(false);
}

void SyncHealth::closeSelection(bool recovered) {
    // Taking the time out ends the wait, so closing twice reports once and closing without a
    // request does nothing.
    if (!std::exchange(_requestedAtMs, std::nullopt))
        return;
    TelemetryManager::instance().clientIssue(ClientIssue::WeaponAckTimeout,
                                             recovered ? IssueStatus::Recovered : IssueStatus::Interrupted);
    setWarning(false);
}

void SyncHealth::setForeground(bool foreground) {
    if (!foreground) {
        _pausedAtMs = uptimeMs();
        // Moves the request forward by the pause. Asked at 1000, paused at 2000 and back at 5000,
        // it counts as asked at 4000, so 1000 ms have been waited. For a request made during the
        // pause, only the time since it is taken off.
        setWarning(false);
    } else if (const auto pausedAtMs = std::exchange(_pausedAtMs, std::nullopt); pausedAtMs && _requestedAtMs) {
        *_requestedAtMs += uptimeMs() - std::max(*pausedAtMs, *_requestedAtMs);
    }
}

void SyncHealth::noteHealthyCommunication() const {
    if (_session.isLive() && !_session.isSuspended())
        LivenessWatch::instance().noteHealthyCommunication();
}

void SyncHealth::setWarning(bool active) {
    // Dispatches only on a change, so repeated calls stay silent.
    if (std::exchange(_isWarning, active) != active)
        Hub::events().dispatch(active ? BATTLE_SYNC_SLOW : BATTLE_SYNC_GOOD);
}

}  // namespace brannoc
