/*
 * Reports changes of the player's aim on a timer and applies the aims that the server sends back.
 * Outgoing messages all pass through send, which takes their revision from the sequence kept in
 * BattleTraffic under _scope. Incoming ones pass through onControlUpdate, which drops old
 * revisions before applyAim hands the rest to the tank commands or to the bots' schedule. open has
 * to run first, because it sets the scope that the sequence is asked about.
 */
#include "client/battle/controller/ControlChannel.h"

#include <algorithm>

#include "battle/controller/BattleController.h"
#include "battle/controller/LocalPlayer.h"
#include "battle/controller/TankCommands.h"
#include "battle/model/BattleState.h"
#include "client/battle/controller/BattleSession.h"
#include "client/battle/controller/BotAimSchedule.h"
#include "client/battle/controller/Driving.h"
#include "client/battle/controller/FireControl.h"
#include "client/battle/controller/SnapshotApplier.h"
#include "client/battle/controller/SyncHealth.h"
#include "client/battle/controller/TurnMachine.h"
#include "client/battle/controller/WeaponPicker.h"
#include "client/log/GameLog.h"
#include "client/server/battle/BattleEvents.h"
#include "client/server/battle/BattleSnapshot.h"
#include "client/server/battle/BattleTraffic.h"

namespace brannoc {
namespace {

constexpr double AIM_BROADCAST_INTERVAL_MS = 100;

BattleControlSequence& sequence() {
    return BattleTraffic::instance().battleControlSequence();
}

}  // namespace

void ControlChannel::open() {
    const BattleData& data = _session.data();
    _scope = BattleTraffic::instance().beginBattleControlSequence(_session.myID(), data.battleId, data.isReconnectData);
    // Goes on from the last number allocated in this scope, so that after a resume an echo of an
    // earlier aim still counts as old in onControlUpdate.
    _lastSentRevision = sequence().lastAllocated(_scope);
    if (data.world().controlRevisions)
        applyRevisions(*data.world().controlRevisions);
    _session.every(AIM_BROADCAST_INTERVAL_MS, [this] { broadcastAim(); });
}

bool ControlChannel::canSend() const {
    return !_isSilenced && Hub::isConnected() && sequence().isReady(_scope);
}

void ControlChannel::release() {
    sequence().clear(_scope);
}

int ControlChannel::send(BattleControl control) {
    // A value that the message leaves out keeps what was sent before, so broadcastAim does not
    // repeat an aim that a shot has just carried.
    _lastSentAim = {control.angle.value_or(_lastSentAim.angle), control.power.value_or(_lastSentAim.power)};
    control.revision = _lastSentRevision = sequence().allocate(_scope);
    BattleTraffic::instance().broadcastControl(control);
    return _lastSentRevision;
}

void ControlChannel::broadcastAim() {
    // While a locked shot is in its aiming state, the timer reports nothing that could change the
    // aim.
    if (!canSend() || (_session.fire().isLocked() && isAimingState(_session.state())))
        return;
    BattleControl control;
    if (const double angle = _session.me().myAimAngle(); angle != _lastSentAim.angle)
        control.angle = angle;
    if (const double power = _session.me().myAimPowerRatio(); power != _lastSentAim.power)
        control.power = power;
    if (control.angle || control.power)
        send(control);
}

void ControlChannel::applyRevisions(const battle::ByID<int>& revisions) {
    for (const auto& [playerID, revision] : revisions)
        _lastAppliedRevisions[playerID] = std::max(_lastAppliedRevisions[playerID], revision);
    const auto mine = revisions.find(_session.myID());
    // A player who is missing from the list is observed at revision 0, so the sequence hears of
    // the list either way.
    observeMyRevision(mine == revisions.end() ? 0 : mine->second);
}

void ControlChannel::observeMyRevision(int revision) {
    const bool couldSend = canSend();
    sequence().observe(_scope, revision);
    // Controls are refreshed only on the step from unable to able to send, not at each later
    // revision.
    if (!couldSend && canSend()) {
        _session.turns().openInput();
        _session.weapons().refreshInteractivity();
        _session.driving().refreshInput();
    }
}

void ControlChannel::onControlUpdate(const ControlUpdate& update) {
    const bool isMine = update.playerID == _session.myID();
    // The outcome of the player's own shot ends here. It advances no revision and moves no barrel.
    if (isMine && update.fire) {
        if (update.fire->turn == _session.turn() && update.revision == _lastSentRevision) {
            GameLog::print("Battle Fire outcome", update.fire->accepted, update.fire->reason, update.fire->turn,
                           update.revision, update.angle, update.power, update.weapon);
        }
        return;
    }
    if (isMine && update.revision > 0)
        observeMyRevision(update.revision);

    int& lastApplied = _lastAppliedRevisions[update.playerID];
    // With 7 applied, another 7 is dropped and 8 is taken. For the player's own tank, 8 is dropped
    // as well if 9 has been sent, since it would turn the barrel back to an older aim.
    if (update.revision <= lastApplied || (isMine && update.revision < _lastSentRevision))
        return;
    lastApplied = update.revision;
    if ((isMine && _session.snapshots().preservesLocalControlValues(_session.state())) || applyAim(update))
        _session.syncHealth().noteHealthyCommunication();
}

bool ControlChannel::applyAim(const ControlUpdate& update) {
    battle::TankCommands& commands = _session.controller().commands();
    if (update.rotation) {
        BotAimRotation entry = *update.rotation;
        entry.rotation.targetAngle = update.angle.value_or(entry.rotation.targetAngle);
        // A refused rotation also drops the power in the same update, and the caller then notes no
        // healthy communication.
        if (!_session.botAim().rotate(update.playerID, entry))
            return false;
    } else if (update.angle) {
        commands.setTankAimAngleGradually(update.playerID, *update.angle);
    }
    if (update.power)
        commands.setTankAimPower(update.playerID, *update.power);
    return true;
}

}  // namespace brannoc
