/*
 * Carries out each change of battle state: it closes the old state, resets what input is accepted,
 * runs the entry steps of the new one and then tells the session's listeners. Player input arrives
 * through the listeners set up in connect and is checked against _accepted and the control channel
 * before it reaches driving, aiming, firing or weapon choice. The volley is filled in from outside
 * beforehand and used up on entering Shooting. The timer works alongside, closing the input when
 * the time runs out.
 */
#include "client/battle/controller/TurnMachine.h"

#include <algorithm>

#include "battle/controller/BotDirector.h"
#include "battle/controller/HeroDirector.h"
#include "battle/controller/LocalPlayer.h"
#include "battle/controller/ShootingPhase.h"
#include "battle/controller/TankCommands.h"
#include "battle/controller/TracerControl.h"
#include "battle/manager/TankManager.h"
#include "battle/model/BattleState.h"
#include "client/battle/controller/BattleHooks.h"
#include "client/battle/controller/BattleSession.h"
#include "client/battle/controller/BattleWorld.h"
#include "client/battle/controller/ControlChannel.h"
#include "client/battle/controller/Driving.h"
#include "client/battle/controller/FireControl.h"
#include "client/battle/controller/InputManager.h"
#include "client/battle/controller/SnapshotApplier.h"
#include "client/battle/controller/StateTimer.h"
#include "client/battle/controller/SyncHealth.h"
#include "client/battle/controller/WeaponPicker.h"
#include "client/battle/view/console/CommandConsole.h"
#include "client/battle/view/hud/StateIndicator.h"
#include "client/log/GameLog.h"
#include "client/server/battle/BattleData.h"
#include "client/server/battle/BattleTraffic.h"

namespace brannoc {
namespace {

using battle::BattleState;

/// Lets the last blast be seen before the server is told.
constexpr double EXPLOSION_REPORT_DELAY = 0.2;

}  // namespace

// The listeners stay for all states; each looks at _accepted when its event comes, so changing
// those flags is enough to open or shut an input.
void TurnMachine::connect() {
    InputManager& input = _session.input();
    _session.listen(input, REQUEST_AIM_DATA, [this] {
        _session.input().setInitAimData({_session.me().myAimAngle(), _session.me().myAimPowerRatio()});
    });
    _session.listen(input, AIM_UPDATE, [this](battle::Aim aim) { onAimMyTank(aim); });
    _session.listen(input, MOVE_TANK, [this](int direction) {
        if (_accepted.move)
            _session.driving().onMoveMyTank(direction);
    });
    // A press of fire stops the player's input whether or not the state takes the shot.
    _session.listen(_session.console(), LOCKED_TARGET, [this] {
        // Comes before the check, or a press in a state that refuses the shot would leave the
        // input locked.
        _session.input().restoreFireLock();
        if (_accepted.lock)
            _session.fire().onLockedTarget();
    });
    _session.listen(input, SELECT_WEAPON, [this](const std::string& weaponID) {
        if (_accepted.weapon)
            _session.weapons().request(weaponID);
    });
    _session.listen(input, SEND_EMOTE,
                    [](const std::string& emoteID) { BattleTraffic::instance().requestBattleEmote(emoteID); });
    _session.listen(_session.world(), ALL_EXPLODED, [this] { onAllBulletsExploded(); });
}

// Goes before changeState. Announcing 5 for Moving makes the next Moving turn 5; unannounced, it
// would be one more than the last. For other states the number is simply taken over, and the next
// Moving counts on from it. A negative turn becomes 0.
void TurnMachine::announceTurn(int turn, BattleState nextState) {
    _numTurns = std::max(0, turn);
    _isTurnAnnounced = nextState == BattleState::Moving;
    _session.controller().setBattleTurn(_numTurns);
}

// Sets the two values alone: no timer, input or listener hears of it.
void TurnMachine::rewind(BattleState state, int turn) {
    _state = state;
    _numTurns = turn;
}

void TurnMachine::setRandomNumbers(std::vector<double> numbers) {
    // Makes a new sequence instead of refilling the old one, so whoever still shares the old
    // pointer keeps its numbers. The shot plan is not touched.
    _volley.randoms = std::make_shared<battle::SyncedRandoms>(std::move(numbers));
}

// The order matters. The timer and driving must take leave while _state still holds the old state,
// the entry steps need the new one, and listeners hear of it only when both are done. Entering the
// same state again runs through all of this too.
void TurnMachine::changeState(BattleState state) {
    GameLog::print("Change Battle State To:", wireName(state));
    battle::BattleController& controller = _session.controller();
    const StateChange change{_state, state};

    _session.timer().retire(state);
    // A report still waiting belongs to the state that ends here, and must not go out in the next.
    _explosionReport.cancel();
    controller.destroyAllWeaponElements();
    // The flag is taken on the left of the condition, so any state uses up an announcement, and
    // only an unannounced Moving counts on.
    if (!std::exchange(_isTurnAnnounced, false) && state == BattleState::Moving)
        ++_numTurns;
    controller.setBattleTurn(_numTurns);
    _session.driving().leaveState(change);
    _state = state;
    controller.setBattleState(state);
    if (GameLog::verbose() && (state == BattleState::Moving || state == BattleState::Aiming)) {
        GameLog::print("[BOT_FIRE_DIAG][CLIENT]", "state_enter", wireName(state), _numTurns, _session.driving().epoch(),
                       _session.driving().lastSentSequence() + 1, controller.bots().getBotMovementDiagnostic());
    }

    // Everything is shut first, and each entry step opens what its state takes. Shooting, Finished
    // and a battle that is not live open nothing here.
    _accepted = {};
    // When a state is entered again, a player who is driving is not interrupted.
    if (change.from != state)
        _session.input().setMoveEnabled(false);
    controller.tracer().setBulletTracerVisible(isAimingState(state));
    _session.indicator().showState(state);
    switch (state) {
        case BattleState::Moving: enterMoving(change.from == BattleState::None); break;
        case BattleState::Aiming: enterAiming(); break;
        case BattleState::Shooting: enterShooting(); break;
        case BattleState::Scoring: enterScoring(); break;
        case BattleState::Finished: enterFinished(); break;
        case BattleState::None: break;
    }

    _session.driving().enterState();
    _session.weapons().refreshInteractivity();
    // Shooting has previewed the heroes by itself, before its shots.
    if (state != BattleState::Shooting)
        controller.heroes().previewHeroActions(state, _numTurns);
    _session.dispatch(STATE_ENTERED, change);
    // A resumed state may have no time left.
    _session.timer().update();
}

void TurnMachine::enterMoving(bool isFirstState) {
    WeaponPicker& weapons = _session.weapons();
    // Only a battle rejoined in its first state keeps the weapon that was confirmed before;
    // otherwise each Moving starts without one.
    const bool keepsWeapon =
        isFirstState && _session.data().isReconnectData && weapons.confirmedID() != battle::NO_WEAPON_ID;
    _session.fire().unlock();
    // A pick from the turn before must not be settled by an answer in this one, nor keep the
    // buttons shut.
    weapons.forgetRequest();
    if (!keepsWeapon)
        weapons.confirm(battle::NO_WEAPON_ID);

    _session.world().debugDrawer().clear();
    _session.world().showAimUI(_session.isLive());
    _session.world().showTankIndicator(true);
    _session.controller().heroes().proceedHeroesMoveAction(_numTurns);
    _session.hooks().startStateTimer();
    // Without live play nothing is accepted, since changeState has cleared the flags.
    if (!_session.isLive())
        return;

    const bool isAlive = _session.me().isAlive();
    _accepted = {true, true, true, true};
    weapons.applyDeckOrder();
    // The energy of the first turn is shown without a gain, as there was no turn before it.
    weapons.showEnergy(!std::exchange(_isFirstTurn, false));
    openInput();
    // Picks a weapon for the player only when the tank lives, controls may be sent and the hook
    // agrees, which is told whether a weapon was kept.
    if (isAlive && _session.controls().canSend() && _session.hooks().shouldAutoSelectWeaponOnMoving(keepsWeapon))
        _session.console().hand().selectAnAvailableWeapon();
    _session.console().showFireControls(isAlive);
    _session.console().showWeaponControls(isAlive);
}

void TurnMachine::enterAiming() {
    _accepted = {true, true, true, true};
    _session.world().showTankIndicator(false);
    _session.driving().setFrozenTankIds({});
    _session.controller().heroes().proceedHeroesAimAction();
    _session.hooks().startStateTimer();
    // After the timer has started, because openInput asks it whether the time is up: a resumed
    // state with none left then stays shut.
    openInput();
}

void TurnMachine::enterShooting() {
    battle::BattleController& controller = _session.controller();
    // Ends the waiting for an answer, but the picker keeps the requested weapon until an answer, a
    // snapshot or the scoring state clears it.
    _session.syncHealth().forgetSelection();
    // The preview has to come before the shots, so it is made here and not at the end of
    // changeState.
    controller.heroes().previewHeroActions(_state, _numTurns);
    fireAll();
    _session.world().showAimUI(false);
    controller.tracer().resetBulletTracer();
    controller.heroes().proceedHeroesShootAction(_numTurns);
    if (!_session.isLive())
        return;

    openInput();
    _session.console().hand().onShoot();
    _session.weapons().showEnergy(false);
}

void TurnMachine::enterScoring() {
    // Driving and aiming count while scoring, but firing and picking a weapon do not.
    _accepted = {.move = true, .aim = true};
    _session.weapons().forgetRequest();
    _session.world().showAimUI(false);
    _session.controller().heroes().proceedHeroesScoreAction(_numTurns);
    // Frozen tanks are read after the heroes' score actions, and the list is emptied again on
    // entering Aiming.
    _session.driving().setFrozenTankIds(_session.controller().units().getFrozenTankIDs());
    _session.hooks().startStateTimer();
    openInput();
}

void TurnMachine::enterFinished() {
    _session.syncHealth().forgetSelection();
    _session.world().showAimUI(false);
    openInput();
}

void TurnMachine::openInput() {
    // Moving does not ask for the time: when it runs out there, only driving ends, and the player
    // may still aim and fire.
    const bool mayAct =
        _session.controls().canSend() && (_state == BattleState::Moving || !_session.timer().hasExpired());
    _session.input().setAimEnabled(mayAct && isMovementPreviewState(_state));
    _session.input().setShootEnabled(mayAct && isAimingState(_state));
}

void TurnMachine::closeInput() {
    _accepted.move = false;
    _session.input().setMoveEnabled(false);
    // In Aiming the shot is lost as well. In Moving the aim, lock and weapon flags stay open.
    if (_state == BattleState::Aiming) {
        _accepted.aim = _accepted.lock = false;
        _session.input().disableAll();
        _session.weapons().refreshInteractivity();
    }
}

void TurnMachine::fireAll() {
    battle::ShootingPhase& shooting = _session.controller().shooting();
    // A plan that is present but empty takes this branch and fires nothing; only a missing plan
    // lets every unit fire.
    if (_volley.shotPlan) {
        shooting.fireShotPlan(_volley.randoms, _numTurns, *_volley.shotPlan);
    } else {
        shooting.fireAll(_volley.randoms, _numTurns);
    }
    if (_session.isLive() && _session.me().isAlive())
        _session.scene().bubble(MISSION_REPORT, {MissionCategory::FireWeapon, _session.me().myCurrentWeaponID()});
}

void TurnMachine::onAimMyTank(battle::Aim aim) {
    // Both are needed: the state must take aim, and the channel must be able to send.
    if (!_accepted.aim || !_session.controls().canSend())
        return;
    battle::TankCommands& commands = _session.controller().commands();
    commands.setTankAimAngle(_session.myID(), aim.angle);
    commands.setTankAimPower(_session.myID(), aim.power);
}

void TurnMachine::onAllBulletsExploded() {
    // The blasts may have changed turrets and mines here, so the next lists must be applied even
    // when they equal the last. This holds for replays too, hence before the check.
    _session.snapshots().forgetLists();
    if (!_session.isLive() || _session.isSuspended())
        return;
    // Kept in a member so that changeState can cancel it if the state ends within the delay.
    _explosionReport = _session.delayCall(EXPLOSION_REPORT_DELAY,
                                          [] { BattleTraffic::instance().broadcastAllWeaponElementsExploded(); });
}

}  // namespace brannoc
