// The challenge manager's search for a match, and its hand-over to the battle.

#include "client/manager/challenge/ChallengeManager.h"
#include "client/server/battle/BattleData.h"
#include "platform/core/Runtime.h"
#include "protocol/Challenge.h"
#include "protocol/GameMode.h"

namespace brannoc {
namespace {

using enum ChallengeAction;

constexpr int LONGEST_SEARCH_MS = 60'000;
constexpr int HEARTBEAT_INTERVAL_MS = 5000;

}  // namespace

// An invalid start is dropped silently. The old reason is cleared and a new ticket id made before
// sending, so acceptTicket() turns away answers to an earlier search. A failed send leaves the
// manager idle.
void ChallengeManager::search() {
    if (!canQueue())
        return;
    _account.reason.clear();
    _link.searchingSince = _link.heartbeatAt = uptimeMs();
    _link.queueExpiresAt = 0;
    _link.ticketId = _channel.makeToken();
    _link.searching =
        send(Queue, {.occurrenceId = state()->occurrenceId, .runId = run()->id, .ticketId = _link.ticketId});
    if (searching())
        _link.queueToken = _channel.tokenOf(Queue);
    notify();
}

void ChallengeManager::cancel() {
    // The exchange lets one call through per search: a second cancel, or one after startBattle(),
    // sends nothing.
    if (!std::exchange(_link.searching, false))
        return;
    send(Cancel, {.ticketId = _link.ticketId});
    notify();
}

void ChallengeManager::tendSearch() {
    if (!searching())
        return;
    // Two limits on two clocks: uptime for the local one, now() for the server's, where 0 means
    // none is known yet. A search begun at uptime 10,000 ends at 70,000.
    if (uptimeMs() - _link.searchingSince >= LONGEST_SEARCH_MS ||
        (_link.queueExpiresAt != 0 && now() >= _link.queueExpiresAt)) {
        cancel();
        // Set after cancel(), which has already notified without it, hence the second
        // notification.
        _account.reason = "no_proper_opponent_found";
        notify();
    } else if (uptimeMs() - _link.heartbeatAt >= HEARTBEAT_INTERVAL_MS && !busy(Heartbeat)) {
        _link.heartbeatAt = uptimeMs();
        send(Heartbeat, {.ticketId = _link.ticketId});
    }
}

bool ChallengeManager::acceptTicket(ChallengeAction action, const ChallengeTicket& ticket) {
    if (ticket.id != _link.ticketId || (action != Heartbeat && !ticket.matched))
        return false;
    if (action == Heartbeat)
        return true;
    // A match outranks the action that was answered, so even the answer to a Cancel can start the
    // battle.
    if (*ticket.matched) {
        startBattle();
    } else if (action == Cancel) {
        _link.queueToken.clear();
        _channel.forget(Queue);
        _channel.forget(Heartbeat);
    } else if (searching()) {
        _link.queueExpiresAt = ticket.queueExpiresAt;
    }
    return true;
}

void ChallengeManager::onBattleData(const std::shared_ptr<BattleData>& data) {
    bindAccount();
    if (data->gameMode == GameMode::Challenge) {
        startBattle();
    } else {
        cancel();
    }
    notify();
}

void ChallengeManager::startBattle() {
    // Cleared so that tendSearch() and cancel() have nothing more to do once the battle is
    // starting.
    _link.searching = false;
    _link.starting = true;
    _channel.forget(Heartbeat);
    setReturnToChallenge();
}

bool ChallengeManager::returnedToMenu() {
    bindAccount();
    // The flag is taken, so one return to the menu yields true once.
    if (!std::exchange(_account.returnToChallenge, false))
        return false;
    _link.starting = false;
    _account.rescanWhenSettled = true;
    return true;
}

}  // namespace brannoc
