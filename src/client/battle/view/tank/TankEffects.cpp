/*
 * Draws the passing and lasting effects on a tank in two layers: this sprite, and a separate one
 * that the tank places beneath its body for the dust and the rear flames. The two status marks
 * live as long as the sprite and are only shown or hidden, while the other effects are made on
 * demand and held weakly, so an empty reference means that there is none at the moment. Status
 * changes either pop in through showStatus or are set without motion through jumpTo, which also
 * clears the rest. Dust and ice splashes are skipped while a replay is silent.
 */
#include "client/battle/view/tank/TankEffects.h"

#include "client/battle/view/ViewKit.h"
#include "client/stage/Assets.h"
#include "client/stage/BattleReplayContext.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Text.h"
#include "platform/display/Tween.h"

namespace brannoc {
namespace {

constexpr Point DUST_OFFSET{20, -12};
constexpr double DUST_SECONDS = 0.5;
constexpr Point ICE_SPLASH_ORIGIN{0, -20};
constexpr double STATUS_POP_SECONDS = 0.25;
constexpr double SKULL_RISE = 50;
constexpr double FLAG_Y = -150;
constexpr double FLAG_SWING = 0.5;

/// True when the mark was not there before.
bool showMark(Image& mark, bool shown) {
    // An unchanged mark is left alone, so a status that is reported again neither restarts the pop
    // nor splashes more ice.
    if (mark.isVisible() == shown)
        return false;
    removeTweens(mark);
    mark.setVisible(shown);
    mark.setAlpha(0);
    mark.setScale(0.5);
    if (shown)
        tween(mark, STATUS_POP_SECONDS).fadeTo(1).scaleTo(1).ease(Ease::OutBack);
    // Hiding a mark gives false as well, so showStatus splashes ice only when the cube appears.
    return shown;
}

void setMark(Image& mark, bool shown) {
    // A pop that is still running would go on changing the scale and alpha set below.
    removeTweens(mark);
    mark.setVisible(shown);
    mark.setAlpha(1);
    mark.setScale(1);
}

}  // namespace

void TankEffects::initialize() {
    // Not added as a child here: the tank takes it through behind(), which must not be called
    // before this has run.
    _behind = make<Sprite>();
    _iceCube = addChild(fieldImage("tank_ice_cube", {0.5, 0.8}));
    _jammedMark = addChild(fieldImage("tank_status_jammed"));
    jumpTo(false, false);
}

void TankEffects::lean(double rotation) {
    _iceCube->setRotation(rotation);
    _jammedMark->setRotation(rotation);
}

void TankEffects::raiseDust() {
    if (BattleReplayContext::silent())
        return;
    // One system serves each later puff until jumpTo disposes of it; starting it again is enough.
    if (!_dust)
        _dust = _behind->addChild(makeDust());
    _dust->start(DUST_SECONDS);
}

Ref<ParticleSystem> TankEffects::makeDust() const {
    ParticleConfig config = particleConfig("tank_dust");
    config.rate = 60;
    config.spread = {1, 1};
    config.lifespan = {1.0 / 3, 1.0 / 6};
    // Dust trails behind the tank: one that faces left emits at x = 20 towards the right, one that
    // faces right at x = -20 towards the left.
    config.angle = {_facesLeft ? 0.0 : 180.0, 15};
    auto dust = make<ParticleSystem>(config, smokeTexture());
    dust->setEmitter({_facesLeft ? DUST_OFFSET.x : -DUST_OFFSET.x, DUST_OFFSET.y});
    return dust;
}

void TankEffects::splashIce() {
    if (BattleReplayContext::silent())
        return;
    ParticleConfig config = particleConfig("sparkle_burst");
    config.maxParticles = 320;
    config.startColor = {0.8, 0.95, 1, 1};
    config.endColor = {0.55, 0.82, 1, 0};
    config.lifespan = {0.9, 0.3};
    config.startSize = {34, 12};
    config.endSize = {10, 4};
    config.spread = {34, 24};
    config.speed = {180, 60};
    const Texture sparkle = keshTexture(concat("particle_sparkle_0", MathUtil::randomInt(1, 4)));

    _iceSplash.disposeAndReset();
    // Inserted at the cube's own index, the splash is drawn beneath the cube.
    _iceSplash = addChildAt(make<ParticleSystem>(config, sparkle), childIndex(_iceCube));
    _iceSplash->setEmitter(ICE_SPLASH_ORIGIN);
    burstOnce(*_iceSplash, 360, 0.18);
}

void TankEffects::showStatus(bool frozen, bool jammed) {
    if (showMark(*_iceCube, frozen))
        splashIce();
    showMark(*_jammedMark, jammed);
}

void TankEffects::waveWhiteFlag() {
    _flag.disposeAndReset();
    _flag = addChild(fieldImage("icon_surrender", {0, 1}));
    _flag->setY(FLAG_Y);
    _flag->setRotation(FLAG_SWING);
    tween(*_flag, 0.5).rotateTo(-FLAG_SWING).ease(Ease::InOut).repeat(8).reverse();
    // The fade waits 3 seconds, takes 1 and then disposes of the flag, so nobody has to take it
    // down.
    tween(*_flag, 1).fadeTo(0).ease(Ease::In).delay(3).thenDispose();
}

void TankEffects::showDoomed(bool doomed) {
    if (!doomed) {
        // Disposing of the skull too lets a later doom raise a new one.
        _backFire.disposeAndReset();
        _frontFire.disposeAndReset();
        _skull.disposeAndReset();
        return;
    }
    lightFire();
    // The skull stays on, unseen, so that further hits do not raise it again.
    if (!_skull) {
        _skull = addChild(fieldImage("icon_tank_skull", {0.5, 1}));
        tween(*_skull, 1.5).yTo(-SKULL_RISE).fadeTo(0).ease(Ease::Out).delay(1);
    }
}

void TankEffects::lightFire() {
    // The two fires are made and disposed of together, so testing one answers for both. After
    // stopFire they still exist and are merely started again.
    if (!_backFire) {
        ParticleConfig config = particleConfig("tank_fire");
        config.rate = 120;
        _backFire = _behind->addChild(make<ParticleSystem>(config, smokeTexture()));
        config.rate = 60;
        config.lifespan = {1, 0.5};
        _frontFire = addChildAt(make<ParticleSystem>(config, smokeTexture()), 0);
    }
    _backFire->start();
    _frontFire->start();
}

void TankEffects::stopFire() {
    if (_backFire) {
        _backFire->stop();
        _frontFire->stop();
    }
}

void TankEffects::jumpTo(bool frozen, bool jammed) {
    showDoomed(false);
    _dust.disposeAndReset();
    _iceSplash.disposeAndReset();
    _flag.disposeAndReset();
    setMark(*_iceCube, frozen);
    setMark(*_jammedMark, jammed);
}

}  // namespace brannoc
