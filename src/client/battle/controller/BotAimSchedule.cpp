/*
 * Works out on the local clock how long bots may move their aim, and starts, turns or settles that
 * aim. accept stores the server's timing, fixDeadline turns it into a deadline for the turn and
 * state, and present hands that deadline to the bots, so they are needed in this order.
 */
#include "client/battle/controller/BotAimSchedule.h"

#include <algorithm>

#include "battle/controller/BattleController.h"
#include "battle/controller/BotDirector.h"
#include "battle/controller/TankCommands.h"
#include "battle/model/BattleState.h"
#include "client/battle/controller/BattleSession.h"
#include "client/battle/controller/FireControl.h"
#include "platform/core/Runtime.h"

namespace brannoc {
namespace {

constexpr int SETTLE_LEAD_MS = 200;

}  // namespace

void BotAimSchedule::accept(const std::optional<BotAimTiming>& timing) {
    _timing = timing;
    // The server's figures are time left, so the moment of arrival is needed to place them on this
    // clock.
    _receivedAtMs = uptimeMs();
}

bool BotAimSchedule::isCurrent(int turn, battle::BattleState state) const {
    return _session.isLive() && turn == _session.turn() && state == _session.state() && isAimingState(state);
}

std::int64_t BotAimSchedule::cutoffOf(const BotAimDeadline& entry, std::int64_t receivedAtMs) const {
    // Arriving at 10000 with 5000 left and a margin of 300 gives 14700. A margin above the time
    // left gives the arrival itself. A deadline already fixed for this turn and state caps the
    // result, so later news can shorten it but not extend it.
    const std::int64_t cutoff = receivedAtMs + std::max(0, entry.remainingMs - entry.deliveryMarginMs);
    return isCurrent(_deadline.turn, _deadline.state) ? std::min(cutoff, _deadline.atMs) : cutoff;
}

std::optional<std::int64_t> BotAimSchedule::fixDeadline() {
    if (!hasCurrentTiming())
        return std::nullopt;
    _deadline = {_timing->turnNum, _timing->state, cutoffOf(*_timing, _receivedAtMs)};
    return _deadline.atMs;
}

void BotAimSchedule::present(const battle::ByID<BotAimRotation>& rotations) {
    const battle::BotDirector& bots = _session.controller().bots();
    if (hasCurrentTiming() && _timing->cosmeticAim) {
        // While aiming, 500 ms of preDeadlineMs makes a lead of 700; in other states it is 200.
        const int lead = SETTLE_LEAD_MS + (_timing->state == battle::BattleState::Aiming ? _timing->preDeadlineMs : 0);
        bots.beginBotAimPresentation(_timing->botIDs, {_timing->turnNum, _timing->state, _deadline.atMs, lead});
        if (_session.fire().isLocked())
            settle();
    } else {
        bots.stopBotAimPresentation();
    }
    for (const auto& [playerID, entry] : rotations)
        rotate(playerID, entry);
}

bool BotAimSchedule::rotate(int playerID, const BotAimRotation& entry) {
    battle::AimRotation rotation = entry.rotation;
    rotation.cutoffMs = cutoffOf(entry, uptimeMs());
    // A rotation for another turn or state, or one whose time is up, is refused.
    if (!isCurrent(entry.turnNum, entry.state) || rotation.cutoffMs <= uptimeMs())
        return false;
    _session.controller().commands().setTankAimRotation(playerID, rotation);
    return true;
}

void BotAimSchedule::settle() const {
    if (!hasCurrentTiming() || !_timing->naturalPreparation)
        _session.controller().bots().settleBotAimPresentation();
}

}  // namespace brannoc
