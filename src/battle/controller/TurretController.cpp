/*
 * Keeps a turret's model and mirrors its changes in the view. Damage gathers as a pending change
 * until setHealth settles it. On leaving the battle the view is either given to its death
 * animation or released, while the controller can still answer questions.
 */
#include "battle/controller/TurretController.h"

#include <algorithm>

#include "platform/core/Numbers.h"

namespace brannoc::battle {
namespace {

constexpr double LAUNCH_GAP = 0.001;

}  // namespace

TurretController::TurretController(TurretModel model, std::shared_ptr<ITurretView> view)
    : _model(std::move(model)), _view(std::move(view)) {
    _view->restoreReplayPose(_model);
}

void TurretController::setPosition(FieldPoint position) {
    _model.position = position;
    _view->showAt(position);
}

void TurretController::setAim(Aim aim) {
    _model.aim = aim;
    _view->showAimAngle(aim.angle);
}

// The longer of barrel and clearance wins. With a body of 10 and a bullet of 3, a barrel of 12
// gives 13.001 and a barrel of 20 gives 20.
double TurretController::getLaunchReach(double bulletRadius) const {
    return std::max<double>(scheme().cannonLength, bodyRadius() + std::max(0.0, bulletRadius) + LAUNCH_GAP);
}

void TurretController::setHealth(double health) {
    _model.health = clampHealth(health);
    _model.healthChange = 0;
    _view->showHealth(ceilToInt(_model.health));
}

void TurretController::addHealthChange(double change) {
    _model.healthChange += change;
    _view->showHealthChange(_model.healthChange);
}

void TurretController::playDeathSweepAway() {
    _view->playDeathSweepAway();
    _view.abandon();
}

// The flag makes isDestroyed() true even if health is left.
void TurretController::destroy() {
    _isRemoved = true;
    _view.release();
}

}  // namespace brannoc::battle
