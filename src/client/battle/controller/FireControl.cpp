/*
 * Takes the player's shot at the press of the button and holds it until it may be sent.
 * onLockedTarget records aim, weapon and turn, stops the tank and notes which movement sample has
 * to be accepted. sendIfWaiting is then called again from Driving as answers arrive or states
 * change, and sends the shot once or drops it when its turn is over. The lock outlasts the shot
 * itself and stays until unlock.
 */
#include "client/battle/controller/FireControl.h"

#include "battle/controller/BotDirector.h"
#include "battle/controller/LocalPlayer.h"
#include "battle/model/BattleState.h"
#include "client/battle/controller/BattleSession.h"
#include "client/battle/controller/BattleWorld.h"
#include "client/battle/controller/BotAimSchedule.h"
#include "client/battle/controller/ControlChannel.h"
#include "client/battle/controller/Driving.h"
#include "client/battle/controller/InputManager.h"
#include "client/battle/controller/WeaponPicker.h"
#include "client/log/GameLog.h"
#include "client/server/battle/BattleTraffic.h"

#include <cmath>

namespace brannoc {
namespace {

constexpr const char* LOG_TAG = "[BOT_FIRE_DIAG][CLIENT]";

}  // namespace

void FireControl::onLockedTarget() {
    if (_isLocked || !_session.controls().canSend())
        return;
    const battle::LocalPlayer& me = _session.me();
    Driving& driving = _session.driving();
    _isLocked = true;
    _shot = {{me.myAimAngle(), me.myAimPowerRatio()}, _session.weapons().confirmedID(), _session.turn()};
    _session.botAim().settle();
    // Stopping comes before the number is read, so that the shot waits for the stop sample itself.
    // If that one goes out as 15, _awaitedSequence becomes 15.
    driving.stop();
    _awaitedSequence = driving.lastSentSequence();
    if (GameLog::verbose()) {
        GameLog::print(LOG_TAG, "lock_pressed", wireName(_session.state()), _session.turn(), driving.epoch(),
                       _awaitedSequence, _session.controller().bots().getBotMovementDiagnostic());
    }
    // When no movement has to be confirmed, the shot leaves right here.
    sendIfWaiting();
    _session.world().showAimUI(false);
    _session.weapons().refreshInteractivity();
}

// Sets no shot, so sendIfWaiting has nothing to send a second time.
void FireControl::restoreLock() {
    _isLocked = true;
    _session.input().restoreFireLock();
    _session.world().showAimUI(false);
    _session.driving().refreshInput();
    _session.weapons().refreshInteractivity();
}

void FireControl::unlock() {
    _isLocked = false;
    dropShot();
    _session.input().separateTarget();
}

void FireControl::sendIfWaiting() {
    if (!_shot || !_session.controls().canSend())
        return;
    // Only a wrong state or turn discards the shot. The checks below leave it waiting for a later
    // call.
    if (!isAimingState(_session.state()) || _shot->turn != _session.turn())
        return dropShot();
    const Driving& driving = _session.driving();
    if (driving.holdsFireBack(_awaitedSequence))
        return;
    if (_session.weapons().isPending()) {
        GameLog::print(LOG_TAG, "fire_not_sent", "weapon_pending", wireName(_session.state()));
        return;
    }
    if (!std::isfinite(_shot->aim.angle) || !std::isfinite(_shot->aim.power))
        return;

    // Emptied before sending, so that no later call can send the same shot again.
    const Shot shot = *std::exchange(_shot, std::nullopt);
    const int revision = _session.controls().send({.angle = shot.aim.angle,
                                                   .power = shot.aim.power,
                                                   .fire = true,
                                                   .weapon = shot.weaponID,
                                                   .turn = shot.turn,
                                                   .movementEpoch = driving.epoch(),
                                                   .movementSequence = driving.lastAcceptedSequence(),
                                                   .movementGeneration = driving.generation()});
    GameLog::print(LOG_TAG, "fire_sent", wireName(_session.state()), shot.turn, driving.epoch(),
                   driving.lastAcceptedSequence(), revision);
}

}  // namespace brannoc
