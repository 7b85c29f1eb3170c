/*
 * Tells when an effect made of several parts is over, by counting those still running. emit and
 * holdUntil add one to the count, each part's end takes one off, and COMPLETE is dispatched when
 * it reaches zero. Subclasses should therefore start their parts together, since a gap in which
 * none runs would end the effect early.
 */
#include "client/battle/view/effects/ParticleEffect.h"

#include <algorithm>

#include "client/battle/view/ViewKit.h"
#include "platform/core/MathUtil.h"
#include "platform/display/Tween.h"

namespace brannoc {
namespace {

constexpr double UPWARD_VELOCITY = -10;
constexpr double SPEED_FACTOR = 5;

}  // namespace

Ref<ParticleSystem> ParticleEffect::addSystem(std::string_view configName, int capacity, Texture texture) {
    ParticleConfig config = particleConfig(configName);
    config.maxParticles = capacity;
    auto system = addChild(make<ParticleSystem>(config, std::move(texture)));
    listen(*system, COMPLETE, &ParticleEffect::onPartComplete);
    return system;
}

void ParticleEffect::emit(ParticleSystem& system, double particlesPerSecond, double seconds) {
    // The part is counted before it starts, so its end can't be missed.
    ++_runningParts;
    system.setEmissionRate(particlesPerSecond);
    system.start(seconds);
}

void ParticleEffect::holdUntil(const Tween& tween) {
    ++_runningParts;
    tween.onComplete([this] { onPartComplete(); });
}

void ParticleEffect::onPartComplete() {
    if (--_runningParts == 0)
        dispatch(COMPLETE);
}

void ParticleEffect::stop() {
    // Clearing the count without a dispatch is what keeps a stopped effect silent.
    _runningParts = 0;
    stopAnimations(*this);
}

void ParticleEffect::paint(Painter& painter) {
    // One small flare would otherwise slow down all the smoke that shares its draw call.
    painter.state().usesMipmaps = false;
    Sprite::paint(painter);
}

void ParticleEffect::throwAlong(ParticleConfig& config, int range, double velocityX) {
    // The upward part is fixed, so the speed is at least 5 * 10 = 50. A sideways velocity of 24
    // gives a length of 26 and a speed of 130.
    const battle::FieldPoint velocity{velocityX, UPWARD_VELOCITY};
    // A range of 40 spreads the particles by 20 on either axis, and a negative range counts as 0.
    const double spread = std::max(0, range) / 2.0;
    config.spread = {spread, spread};
    config.angle.value = MathUtil::radToDeg(battle::bearing(velocity));
    config.speed.value = SPEED_FACTOR * battle::length(velocity);
}

}  // namespace brannoc
