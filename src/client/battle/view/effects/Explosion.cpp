/*
 * Shows a hit with three particle systems and a fading disc. For each hit, start first dresses the
 * systems in plain or overcharged colours and sizes, then aims smoke and burst along the bullet's
 * way, and finally emits. The systems are reused, so whatever one variant changes the other must
 * set as well.
 */
#include "client/battle/view/effects/Explosion.h"

#include <algorithm>

#include "client/battle/view/ViewKit.h"
#include "client/stage/Assets.h"
#include "platform/core/Numbers.h"
#include "platform/display/Tween.h"

namespace brannoc {
namespace {

struct Emission {
    double seconds;
    double smokeRate;
    double sparkRate;
    double burstRate;
};

constexpr Emission PLAIN{0.15, 180, 50, 500};
constexpr Emission OVERCHARGED{0.2, 160, 760, 675};

constexpr double FLASH_SECONDS = 0.5;

// Only the middle values of the sizes are replaced; their variances stay as the named
// configuration gave them.
void dress(ParticleSystem& system, ParticleColor from, ParticleColor to, double startSize, double endSize,
           BlendMode blendMode) {
    ParticleConfig& config = system.config();
    config.startColor = from;
    config.endColor = to;
    config.startSize.value = startSize;
    config.endSize.value = endSize;
    config.blendMode = blendMode;
}

}  // namespace

void Explosion::initialize() {
    _smoke = addSystem("explosion_smoke", 48, smokeTexture());
    _sparks = addSystem("explosion_sparkle_far", 64, coreTexture("explosion_sparkle"));
    _burst = addSystem("hit_explosion", 96, smokeTexture());
    _disc = addChild(fieldImage("explosion_flash"));
}

void Explosion::start(const battle::HitEffect& hit, std::uint32_t color, double density) {
    const bool overcharged = isOvercharged(hit.effectKey);
    overcharged ? dressOvercharged(hit.range) : dressPlain(color);
    throwAlong(_smoke->config(), hit.range, hit.velocityX);
    throwAlong(_burst->config(), hit.range, hit.velocityX);
    // throwAlong sets the angle's value but not its variance, so the smoke's wide fan is set here.
    _smoke->config().angle.variance = 60;
    _burst->setTexture(smokeTexture());

    const Emission& emission = overcharged ? OVERCHARGED : PLAIN;
    emit(*_smoke, emission.smokeRate * density, emission.seconds);
    // Sparks ignore the density and last half as long as the rest: overcharged, 760 * 0.1 gives
    // about 76 of them.
    emit(*_sparks, emission.sparkRate, emission.seconds / 2);
    // A plain colour with zero alpha, such as 0x00FF8000, means no burst. The test reads what
    // dressing has just written, so it has to follow it.
    if (_burst->config().startColor.alpha > 0)
        emit(*_burst, emission.burstRate * density, emission.seconds);
    flash(hit.range);
}

void Explosion::dressPlain(std::uint32_t color) {
    dress(*_smoke, {0.4, 0.2, 0.4, 0.5}, _smoke->config().endColor, 30, 60, BlendMode::Normal);
    _smoke->config().lifespan.value = 1.5;
    // The top byte is the opacity: 0x80 gives 128 / 255, about 0.5.
    dress(*_burst, ParticleColor::of(color, (color >> 24) / 255.0), {0.2, 0.14, 0.25, 0}, 50, 20, BlendMode::Normal);
    dress(*_sparks, {1, 0.9, 0, 1}, {1, 0.5, 0, 0}, 28, 6, BlendMode::Normal);
}

void Explosion::dressOvercharged(int range) {
    dress(*_smoke, {0.24, 0.76, 1, 0.35}, _smoke->config().endColor, 18, 42, BlendMode::Normal);
    _smoke->config().lifespan.value = 0.9;
    // Sizes follow the range within limits: a range of 40 gives 22 shrinking to 8.8, while 100 is
    // held to 34 and 14.
    dress(*_burst, {0.78, 0.98, 1, 1}, {0.15, 0.8, 1, 0}, std::clamp(range * 0.55, 10.0, 34.0),
          std::clamp(range * 0.22, 4.0, 14.0), BlendMode::Add);
    dress(*_sparks, {0.82, 0.98, 1, 1}, {0.25, 0.88, 1, 0}, std::clamp(range * 0.5, 12.0, 28.0), 2, BlendMode::Add);
}

void Explosion::flash(int range) {
    // The range is a radius, so a range of 40 makes a disc 80 across. Alpha is put back to 1
    // because the last play faded it to 0.
    _disc->setSize(range * 2, range * 2);
    _disc->setAlpha(1);
    holdUntil(tween(*_disc, FLASH_SECONDS).fadeTo(0));
}

}  // namespace brannoc
