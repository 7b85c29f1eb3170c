/*
 * Turns the simulation's calls into a tank's picture. Postures, aim turns and statuses arrive as
 * targets or flags; onTick eases the drawn posture toward its target, and render hands the result
 * to the art, the aim circle and the effects. Death is a chain across several methods: showDead
 * sets a countdown, stepDeathShake runs it down and then shrinks the art, and a timer leads to
 * dropTombstone, whose landing raises RIP_LAND. resetDeath undoes that chain from wherever it has
 * got to, and both showDead and restoreReplayPose go through it first.
 */
#include "client/battle/view/TankView.h"

#include <algorithm>
#include <cmath>

#include "client/battle/view/AimUI.h"
#include "client/battle/view/BattleView.h"
#include "client/battle/view/HealthBar.h"
#include "client/battle/view/ViewKit.h"
#include "client/battle/view/tank/TankArt.h"
#include "client/battle/view/tank/TankEffects.h"
#include "client/battle/view/tank/TankHero.h"
#include "client/battle/view/tank/TankReadout.h"
#include "client/manager/AudioManager.h"
#include "client/stage/BattleReplayContext.h"
#include "client/util/PlatformUtil.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"

namespace brannoc {
namespace {

constexpr double AIM_UI_FADE_SECONDS = 0.25;
constexpr double VANISH_SECONDS = 0.35;

// Counted in calls of onTick, not in seconds: 59 of them jolt the art, and the 60th puts it back
// in place and starts the shrinking.
constexpr int DEATH_SHAKE_TICKS = 60;
constexpr double DEATH_SHAKE_REACH = 2;
constexpr double SHRINK_SECONDS = 0.5;
// Runs from the end of the shake, alongside the shrinking, so the shrunken art stays for about a
// second before the stone replaces it.
constexpr double TOMBSTONE_DELAY = 1.5;
constexpr double TOMBSTONE_DROP = 200;
constexpr double TOMBSTONE_FALL_SECONDS = 0.5;
constexpr double TOMBSTONE_IMPACT_HEIGHT = 20;
// Fractions of the picture's size: the pivot lies four fifths of the way down, so the lowest fifth
// of the stone reaches below the tank's origin.
constexpr Point TOMBSTONE_PIVOT{0.5, 0.8};

// From the top of the name to the tracks, and across the plate: the health's number and the level's badge stand out
// beside the bar.
constexpr Rect READING_AREA(-80, TankReadout::NAME_Y - 15, 160, 15 - (TankReadout::NAME_Y - 15));

// Called once a tick with its last result as `from`, so it halves whatever gap remains: a rotation
// of 0 on its way to 8 is drawn at 4, then 6, then 7.
battle::TankPosture halfway(const battle::TankPosture& from, const battle::TankPosture& to) {
    return {(from.rotation + to.rotation) / 2, (from.cannonJoint + to.cannonJoint) * 0.5,
            (from.colliderJoint + to.colliderJoint) * 0.5};
}

bool isShowable(std::string_view weaponID) {
    return weaponID != battle::NO_WEAPON_ID && !BattleReplayContext::silent();
}

}  // namespace

TankView::TankView(BattleView& field, battle::TankViewSetup setup) : _field(field), _setup(std::move(setup)) {}

// Children are added from back to front: the art covers the readout, and the tombstone covers them
// both.
void TankView::initialize() {
    _effects = make<TankEffects>(_setup.isAtTheRight);
    addChild(&_effects->behind());
    _aimUI = addChild(make<AimUI>());
    _readout = addChild(make<TankReadout>(*this, _field, _setup));
    _art = addChild(make<TankArt>(_setup));
    addChild(_effects);
    _tombstone = addChild(fieldImage("tank_rip", TOMBSTONE_PIVOT));
    // The hero hangs in a layer of the field instead of under this tank, so it does not inherit
    // the tank's position or alpha and is given the tank to refer to.
    _hero = _field.layer(FieldLayer::Badges).addChild(make<TankHero>(*this, _field, _setup.scheme->heroScheme));
    if (PlatformUtil::isDebugger())
        _debugCollider = addChild(makeDebugCollider(_setup.scheme->radius()));
    resetDeath(false);
}

void TankView::onTick() {
    _posture = halfway(_posture, _targetPosture);
    stepDeathShake();
    _aim.update();
    render();
}

// The art is posed first because the aim circle then reads its angle back from the art, which
// keeps it in line with the barrel as drawn.
void TankView::render() {
    _art->pose(_posture, _aim.sample());
    _aimUI->setPosition(toPoint(_posture.cannonJoint));
    _aimUI->setAimAngle(_art->aimAngle());
    _effects->lean(_posture.rotation);
    _tombstone->setRotation(_posture.rotation);
    // Uses the target, not the eased posture, so the outline shows where the simulation last put
    // the collider.
    if (_debugCollider)
        _debugCollider->setPosition(toPoint(_targetPosture.colliderJoint));
}

void TankView::restoreReplayPose(const battle::TankModel& model) {
    _isFrozen = model.isFrozen;
    _isAimScrambled = model.isAimScrambled;
    resetDeath(model.isShownDead);
    // resetDeath leaves the art visible and the stone hidden even for a dead tank, so the end
    // state of a death is set here without playing it.
    _art->setVisible(!_isDead);
    _tombstone->setVisible(_isDead);
    if (_isDead)
        _readout->lowerName(stoneTop(), false);

    removeTweens(*this);
    removeTweens(*_aimUI);
    _hero->comeToRest();
    _readout->comeToRest();
    _readout->healthBar().jumpTo(model.health, model.healthChange);
    _effects->jumpTo(_isFrozen && !_isDead, _isAimScrambled && !_isDead);

    showAt(model.position);
    // With both postures equal, the next tick has no gap to ease across and the tank does not
    // slide in from its old pose.
    _posture = _targetPosture = model.posture;
    showAimPower(model.aim.power);
    // Comes after the posture is set, because it ends in a render.
    showAimAngle(model.aim.angle);
}

// What the scene asks for

void TankView::showAimUI(bool shown) {
    if (!_setup.inControl)
        return;
    removeTweens(*_aimUI);
    tween(*_aimUI, AIM_UI_FADE_SECONDS).fadeTo(shown ? 1 : 0);
    showTankIndicator(shown);
}

void TankView::showTankIndicator(bool shown) {
    if (_setup.inControl)
        _readout->showMarker(shown);
}

void TankView::addMemoryWeaponRow(Ref<DisplayObject> row) {
    _readout->addMemoryWeaponRow(std::move(row));
}

void TankView::changeDisplayName(std::string name) {
    _readout->setPlayerName(std::move(name));
}

void TankView::showSurrenderIcon() {
    _effects->waveWhiteFlag();
}

void TankView::setLevelRange(const CartridgeLevelRange& range) {
    _readout->setLevelRange(range);
}

// Moving

void TankView::showPosture(const battle::TankPosture& posture) {
    _targetPosture = posture;
}

void TankView::onMove() {
    _effects->raiseDust();
}

void TankView::playKnockbackStartJelly() {
    if (!_isDead && !BattleReplayContext::silent())
        _art->squash(0.06, 0.08, 0.12);
}

void TankView::playKnockbackLandJelly() {
    if (!_isDead && !BattleReplayContext::silent())
        _art->squash(0.1, 0.06, 0.14);
}

// Aiming and firing

double TankView::shownAimAngle() const {
    return _art->aimAngle();
}

Rect TankView::readingArea() const {
    if (_isDead || !isShown())
        return {};
    // Only two opposite corners are mapped, which gives the right box as long as nothing between
    // the tank and the stage turns or mirrors it.
    const Matrix toStage = transformTo(nullptr);
    const Point topLeft = toStage.apply(READING_AREA.topLeft());
    const Point bottomRight = toStage.apply({READING_AREA.right(), READING_AREA.bottom()});
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

void TankView::showAimAngle(double angle) {
    _aim.jumpTo(angle);
    render();
}

void TankView::showAimPower(double power) {
    _aimUI->setAimPower(power);
}

void TankView::rotateAimWithin(const battle::AimRotation& rotation) {
    _aim.rotateWithin(rotation);
    render();
}

void TankView::finishTimedAimRotation() {
    _aim.finishRotation();
    render();
}

void TankView::beginBotAimPresentation(const battle::BotAimWindow& window) {
    if (!_isDead)
        _aim.beginBotPresentation(_setup.playerID, window);
}

void TankView::stopBotAimPresentation() {
    _aim.stopBotPresentation();
    render();
}

void TankView::showSelectedWeapon(std::string_view weaponID, int level, bool holdVisible) {
    if (isShowable(weaponID))
        _readout->showWeapon(weaponID, level, holdVisible);
}

void TankView::hideSelectedWeapon() {
    _readout->hideWeapon();
}

void TankView::recoil(std::string_view weaponID) {
    if (isShowable(weaponID))
        _art->recoil();
}

// Health and death

void TankView::showHealth(int health) {
    _readout->healthBar().showHealth(health);
    // Health above zero calls off the doomed look that showHealthChange or previewIceDamage may
    // have started; at zero the look stays as it is.
    if (health > 0)
        _effects->showDoomed(false);
}

void TankView::showHealthChange(double change) {
    _effects->showDoomed(_readout->healthBar().showChange(change) <= 0);
}

void TankView::showDead(bool dead) {
    // Sets _isDead, which refreshStatusLooks reads next. A repeated call for a dead tank starts
    // the shake over.
    resetDeath(dead);
    refreshStatusLooks();
    if (!dead)
        return;
    _aim.stopBotPresentation();
    _hero->hideEnergyGain();
    _shakeTicks = DEATH_SHAKE_TICKS;
    playSound("sfx_tank_rattle1");
}

void TankView::resetDeath(bool dead) {
    _isDead = dead;
    _shakeTicks = 0;
    // A timer left running would drop a stone on a tank that is alive again.
    _tombstoneDelay.cancel();
    removeTweens(*_tombstone);
    _tombstone->setVisible(false);
    _tombstone->setY(0);
    _tombstone->setAlpha(1);
    _tombstone->setScale(1);
    _art->comeToRest();
    _art->setVisible(true);
    _aimUI->setVisible(!dead && _setup.inControl);
    _readout->showAlive(!dead);
    // Removed before it is added, so two deaths in a row leave one listener and a living tank
    // leaves none.
    unlisten(stage(), PRE_RENDER, &TankView::giveWayToTheLiving);
    if (dead)
        listen(stage(), PRE_RENDER, &TankView::giveWayToTheLiving);
    // Takes a revived tank back out of the layer that moveBehindTerrain put it in.
    if (!dead && parent() == &_field.layer(FieldLayer::Sunken))
        _field.layer(FieldLayer::Tanks).addChild(this);
}

void TankView::giveWayToTheLiving() {
    // Compared in the field's coordinates, since the wreck may hang in the Sunken layer while the
    // living tanks hang in Tanks. With a radius of 30, a wreck at 200 loses its name to a tank at
    // 225 but not to one at 230.
    const double x = transformTo(&_field).apply({0, 0}).x;
    // A tank that has vanished stands nowhere that the player may see.
    const bool stoodOn = std::ranges::any_of(_field.layer(FieldLayer::Tanks).children(), [&](DisplayObject* each) {
        const auto* living = dynamic_cast<const TankView*>(each);
        return living && living != this && !living->_isDead && living->isShown() && living->alpha() > 0 &&
               std::abs(living->transformTo(&_field).apply({0, 0}).x - x) < living->_setup.scheme->baseScheme.radius;
    });
    _readout->showName(!stoodOn && !buriedUnder());
}

bool TankView::buriedUnder() const {
    // Wrecks at one spot: the stone drawn last covers the others, and only its name is read there.
    const Rect name = _readout->nameBounds();
    // Turns true once the walk passes this tank, so only wrecks later in the drawing order count.
    // Of three wrecks A, B and C at one spot, in that order, A and B are buried and C keeps its
    // name.
    bool above = false;
    for (const FieldLayer layer : {FieldLayer::Sunken, FieldLayer::Tanks}) {
        for (DisplayObject* each : _field.layer(layer).children()) {
            const auto* dead = dynamic_cast<const TankView*>(each);
            if (dead == this)
                above = true;
            else if (above && dead && dead->_isDead && dead->isShown() && dead->alpha() > 0 &&
                     dead->_readout->nameBounds().intersects(name))
                return true;
        }
    }
    return false;
}

double TankView::stoneTop() const {
    // Negative because y grows downward: a stone 100 high has its top at -80.
    return -_tombstone->texture().height() * TOMBSTONE_PIVOT.y;
}

void TankView::moveBehindTerrain() {
    // Index 0 puts the tank beneath the wrecks already sunk, so the first to sink is drawn over
    // later ones. buriedUnder depends on this order of children.
    _field.layer(FieldLayer::Sunken).addChildAt(this, 0);
}

void TankView::stepDeathShake() {
    if (_shakeTicks == 0)
        return;
    if (--_shakeTicks > 0) {
        _art->setPosition(randomBetween(-DEATH_SHAKE_REACH, DEATH_SHAKE_REACH),
                          randomBetween(-DEATH_SHAKE_REACH, DEATH_SHAKE_REACH));
        return;
    }
    // The last jolt left the art off its place, and the shrinking must start from the origin.
    _art->setPosition(0, 0);
    tween(*_art, SHRINK_SECONDS).scaleTo(0.1).ease(Ease::InBack);
    _tombstoneDelay = delayCall(TOMBSTONE_DELAY, [this] { dropTombstone(); });
}

void TankView::dropTombstone() {
    _art->setVisible(false);
    _tombstone->setVisible(true);
    _tombstone->setAlpha(0);
    _tombstone->setY(-TOMBSTONE_DROP);
    _tombstone->setScale(0.7, 1.3);
    // A tween of its own, because the stone is fully visible after 0.15 seconds while its fall and
    // the return from its stretched shape take 0.5.
    tween(*_tombstone, 0.15).fadeTo(1).ease(Ease::Out);
    tween(*_tombstone, TOMBSTONE_FALL_SECONDS).yTo(0).scaleTo(1).ease(Ease::SharpIn).onComplete([this] {
        _effects->stopFire();
        _readout->lowerName(stoneTop(), true);
        bubble(RIP_LAND, battle::FieldPoint{x(), y() - TOMBSTONE_IMPACT_HEIGHT});
    });
}

// Heroes

void TankView::previewHero(double delaySeconds) {
    _hero->preview(delaySeconds);
}

void TankView::previewHeroEnergyGain(int energyDelta) {
    if (!_isDead)
        _hero->previewEnergyGain(energyDelta);
}

void TankView::previewIceDamage(double damage, double healthBefore) {
    // The finite checks are needed beside `damage <= 0`, because every ordering comparison with
    // NaN is false and would let it through.
    if (BattleReplayContext::silent() || !std::isfinite(damage) || damage <= 0 || !std::isfinite(healthBefore))
        return;
    _effects->splashIce();
    _readout->healthBar().showLossFrom(healthBefore);
    _readout->showIceDamage(damage);
    // Only ever turns the doomed look on; showHealth and showHealthChange can turn it off.
    if (_readout->healthBar().health() <= 0)
        _effects->showDoomed(true);
}

void TankView::applyStealthVisual(const battle::StealthLook& look) {
    // A fade still running would overwrite the alpha set below.
    removeTweens(*this);
    if (look.animate && look.vanished) {
        if (look.playCue)
            _hero->playVanishCue(position(), toPoint(look.homingOffset));
        tween(*this, VANISH_SECONDS).fadeTo(look.alpha).ease(Ease::In);
        return;
    }
    // Reached with `animate` set only when the tank comes back into sight, which happens at once
    // and without a fade.
    if (look.animate)
        _hero->removeVanishCue();
    setAlpha(look.alpha);
}

void TankView::showFrozen(bool frozen) {
    _isFrozen = frozen;
    refreshStatusLooks();
}

void TankView::showAimScrambled(bool scrambled) {
    _isAimScrambled = scrambled;
    refreshStatusLooks();
}

// The flags outlast a death while their looks do not, so a tank revived while still frozen shows
// it again.
void TankView::refreshStatusLooks() {
    _effects->showStatus(_isFrozen && !_isDead, _isAimScrambled && !_isDead);
}

}  // namespace brannoc
