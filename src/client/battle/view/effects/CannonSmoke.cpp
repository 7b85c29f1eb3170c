/*
 * Emits one short burst of smoke in the direction of a shot. Two constant presets hold what
 * differs between a plain and an overcharged shot, and start copies the chosen one into the single
 * particle system before emitting.
 */
#include "client/battle/view/effects/CannonSmoke.h"

#include "client/battle/view/ViewKit.h"
#include "platform/core/MathUtil.h"

namespace brannoc {
namespace {

struct Puff {
    double angleVariance;
    Varied lifespan;
    ParticleColor startColor;
    ParticleColor endColor;
    double rate;
    double seconds;
};

constexpr int CAPACITY = 28;
constexpr Puff PLAIN{40, {7.0 / 6, 1.0 / 3}, {0, 0, 0, 0.5}, {0, 0, 0, 0}, 70, 0.4};
constexpr Puff OVERCHARGED{24, {0.75, 0.2}, {0.72, 0.96, 1, 0.9}, {0.18, 0.75, 1, 0}, 100, 0.3};

}  // namespace

void CannonSmoke::initialize() {
    _smoke = addSystem("cannon_smoke", CAPACITY, {});
}

void CannonSmoke::start(double angle, bool overcharged) {
    const Puff& puff = overcharged ? OVERCHARGED : PLAIN;
    ParticleConfig& config = _smoke->config();
    // The angle arrives in radians, and the particle settings take degrees.
    config.angle = {MathUtil::radToDeg(angle), puff.angleVariance};
    config.lifespan = puff.lifespan;
    config.startColor = puff.startColor;
    config.endColor = puff.endColor;
    // The system was made with an empty texture, so it needs a real one before it emits.
    _smoke->setTexture(smokeTexture());
    emit(*_smoke, puff.rate, puff.seconds);
}

}  // namespace brannoc
