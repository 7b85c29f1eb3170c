/*
 * Draws a turret as three images and a muzzle flash inside a body sprite, while its health bar
 * lies in layers of the field and follows it through tags. The outer sprite carries the place on
 * the field and the last sweep, the body carries the bobbing and the parts carry the recoil, so
 * these motions add up instead of overwriting each other. The parts are made on initialization,
 * and the other calls rely on them.
 */
#include "client/battle/view/TurretView.h"

#include "client/battle/view/HealthBar.h"
#include "client/battle/view/UnitTag.h"
#include "client/battle/view/ViewKit.h"
#include "platform/display/Tween.h"

namespace brannoc {
namespace {

constexpr double BAR_Y = -40;
constexpr double BOB_DEPTH = 10;
constexpr double BOB_SECONDS = 1;
constexpr double FLASH_SECONDS = 0.1;
constexpr Point SWEEP{80, -60};
constexpr double SWEEP_SECONDS = 0.6;

Ref<Image> makePart(const battle::TurretScheme::Image& part) {
    auto image = fieldImage(part.graphicName);
    image->setPivot(part.pivot.x, part.pivot.y);
    return image;
}

void kick(Image& part, double aimAngle, double power) {
    kickBack(part, aimAngle, power, [&part](Point offset) { part.setPosition(offset); });
}

}  // namespace

TurretView::TurretView(battle::TurretScheme scheme, bool isTeammate, Sprite& bars, Sprite& labels)
    : _scheme(std::move(scheme)), _isTeammate(isTeammate), _bars(bars), _labels(labels) {}

void TurretView::initialize() {
    // Two tags follow this turret, one in each layer: the first holds the bar, the second is
    // handed to the bar for its number.
    const HealthBar::Style style{_isTeammate ? "health_bar_green" : "health_bar_red", BAR_Y, true};
    _healthBar = _bars.addChild(make<UnitTag>(*this))
                     ->addChild(make<HealthBar>(_scheme.health, style, *_labels.addChild(make<UnitTag>(*this))));
    _body = addChild(make<Sprite>());
    _back = _body->addChild(makePart(_scheme.backImage));
    _cannon = _body->addChild(makePart(_scheme.cannonImage));
    _front = _body->addChild(makePart(_scheme.frontImage));
    // Its pivot is the middle of its left edge, so that edge stays on the muzzle while the flash
    // turns and grows.
    _muzzleFlash = _body->addChild(fieldImage("tank_cannon_fire", {0, 0.5}));
}

void TurretView::restoreReplayPose(const battle::TurretModel& model) {
    stopAnimations(*this);
    _body->setY(0);
    // A recoil cut short would leave the parts away from their rest at zero. The flash is moved
    // too, until showAimAngle() below puts it back on the muzzle.
    for (DisplayObject* part : _body->children())
        part->setPosition(0, 0);
    if (_scheme.category == "air")
        tween(*_body, BOB_SECONDS).yTo(BOB_DEPTH).ease(Ease::InOut).forever().reverse();
    _muzzleFlash->setVisible(false);
    showAt(model.position);
    showAimAngle(model.aim.angle);
    _healthBar->jumpTo(model.health, model.healthChange);
}

void TurretView::showAimAngle(double angle) {
    _cannon->setRotation(angle);
    _muzzleFlash->setRotation(angle);
    _muzzleFlash->setPosition(directionOf(angle) * _scheme.cannonLength);
}

void TurretView::recoil(std::string_view weaponID) {
    if (weaponID == battle::NO_WEAPON_ID)
        return;
    // The cannon's own rotation gives the direction for all three, and the mounts take half the
    // kick.
    kick(*_cannon, _cannon->rotation(), 1);
    kick(*_front, _cannon->rotation(), 0.5);
    kick(*_back, _cannon->rotation(), 0.5);

    removeTweens(*_muzzleFlash);
    _muzzleFlash->setVisible(true);
    _muzzleFlash->setScale(0.25);
    tween(*_muzzleFlash, FLASH_SECONDS).scaleTo(1).ease(Ease::Out).onComplete([this] {
        _muzzleFlash->setVisible(false);
    });
}

void TurretView::showHealth(int health) {
    _healthBar->showHealth(health);
}

void TurretView::showHealthChange(double change) {
    _healthBar->showChange(change);
}

void TurretView::playDeathSweepAway() {
    removeTweens(*_body);
    // Only the sideways part follows the aim: a cannon whose direction has x = -1 sweeps the
    // turret by (-80, -60).
    const Point away(SWEEP.x * directionOf(_cannon->rotation()).x, SWEEP.y);
    tween(*this, SWEEP_SECONDS).moveTo(position() + away).fadeTo(0).ease(Ease::In).thenDispose();
}

}  // namespace brannoc
