/*
 * Watches the player's drags, and locks the aim once one comes near enough to a hit. `open` starts
 * catching touches; each aim update then goes through `onAim`, which has the solver judge it and
 * the previous aim by their predicted impacts. A snap sets `_isLocked`, forces the aim and
 * dispatches `LOCKED`; another `open` is needed to aim again. `_isLocked` also governs the marker
 * and the hand.
 */
#include "client/scene/tutorial/battle/AimAssistance.h"

#include "battle/controller/BattleController.h"
#include "battle/controller/LocalPlayer.h"
#include "battle/controller/TankController.h"
#include "battle/controller/TracerControl.h"
#include "client/battle/controller/BattleSession.h"
#include "client/battle/controller/BattleWorld.h"
#include "client/battle/controller/InputManager.h"
#include "client/battle/view/BulletTracer.h"
#include "client/manager/AudioManager.h"
#include "client/scene/tutorial/battle/TutorialAimSolver.h"
#include "platform/display/Tween.h"

namespace brannoc {
namespace {

constexpr int TRACER_TICKS = 300;
/// A shell that is aimed a little past the enemy's middle meets its body on the way down.
constexpr double OVERSHOOT = 10;
constexpr double AIM_HAND_FADE_SECONDS = 0.2;

}  // namespace

// Touches stop first, so that a drag under way cannot overwrite the forced aim.
void lockAim(BattleSession& session, battle::Aim aim) {
    session.input().stopCatchingTouch();
    session.input().forceSetAimData(aim);
    playSound("sfx_lock_on");
}

AimAssistance::AimAssistance(BattleSession& session) : _session(&session) {
    session.controller().tracer().forceSetTracerLen(TRACER_TICKS);
    session.controller().tracer().requestShowTracer();
    listen(session.input(), AIM_UPDATE, &AimAssistance::onAim);
    // A new drag is compared with the tank's own aim, not with where the last drag ended.
    listen(session.input(), AIM_TOUCH_BEGIN, &AimAssistance::rememberTankAim);
    listen(session.input(), AIM_TOUCH_BEGIN, &AimAssistance::refreshHand);
    listen(session.input(), AIM_TOUCH_END, &AimAssistance::refreshHand);
    open();
}

// The marker belongs to the world's tracer, and would stay behind when this object goes.
void AimAssistance::onDispose() {
    if (BulletTracer* tracer = _session->world().tracer())
        tracer->hideTutorialAimTarget();
}

void AimAssistance::setHand(DisplayObject& hand) {
    _hand = &hand;
    refreshHand();
}

void AimAssistance::open() {
    // Cleared first, because `update` and `refreshHand` read it.
    _isLocked = false;
    rememberTankAim();
    _session->input().startCatchingTouch();
    update();
    refreshHand();
}

void AimAssistance::update() {
    BulletTracer* const tracer = _session->world().tracer();
    if (const auto x = targetX(); x && tracer && !_isLocked)
        tracer->showTutorialAimTarget(*x);
}

std::optional<double> AimAssistance::targetX() const {
    const battle::TankController* enemy = _session->me().getMyFirstEnemyTank();
    if (!enemy)
        return std::nullopt;
    // With the player at 300, an enemy at 700 gives 710, and one at 200 gives 190.
    return enemy->x() + (enemy->x() >= _session->me().myPosition() ? OVERSHOOT : -OVERSHOOT);
}

void AimAssistance::onAim(battle::Aim aim) {
    BulletTracer* const tracer = _session->world().tracer();
    const std::optional<double> x = targetX();
    if (_isLocked || !x || !tracer)
        return;
    // A shell that comes down on the enemy is on target, wherever on its body it lands.
    const battle::TankController* const enemy = _session->me().getMyFirstEnemyTank();
    const auto predict = [tracer, enemy, target = *x](battle::Aim tried) -> std::optional<double> {
        const std::optional<PredictedImpact> impact = tracer->predictTutorialImpact(tried.angle, tried.power);
        if (!impact)
            return std::nullopt;
        // A hit anywhere on the body counts as no miss at all: with the target at 710, a hit at
        // 695 is reported as 710.
        return impact->tank == enemy ? target : impact->at.x;
    };
    // `exchange` hands the solver the aim before this one, and keeps this one for the next update.
    const auto snap = TutorialAimSolver::findSnap(std::exchange(_previous, aim), aim, *x, predict);
    if (!snap)
        return;

    // The lock raises the locked aim to every listener of the input anew; this update is left as it came.
    const battle::Aim locked = *snap;
    // Must precede `lockAim`, whose new AIM_UPDATE would otherwise run the solver again from
    // inside this call.
    _isLocked = true;
    refreshHand();
    tracer->hideTutorialAimTarget();
    lockAim(*_session, locked);
    tracer->showTracer();
    tracer->effectBeatenZone();
    dispatch(LOCKED, locked);
}

void AimAssistance::rememberTankAim() {
    _previous = {_session->me().myAimAngle(), _session->me().myAimPowerRatio()};
}

void AimAssistance::refreshHand() {
    if (!_hand)
        return;
    // An unfinished fade would pull the alpha against the new one.
    removeTweens(*_hand);
    tween(*_hand, AIM_HAND_FADE_SECONDS).fadeTo(_isLocked || _session->input().isAimTouchActive() ? 0 : 1);
}

}  // namespace brannoc
