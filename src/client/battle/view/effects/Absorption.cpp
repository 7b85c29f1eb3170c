/*
 * Plays two particle bursts together that differ only in their texture. The systems are built once
 * in initialize, and start rewrites their settings on every play, because a reused effect still
 * holds those of its last hit. Each emit counts as a running part, so COMPLETE comes after both
 * bursts are over.
 */
#include "client/battle/view/effects/Absorption.h"

#include "client/battle/view/ViewKit.h"
#include "client/stage/Assets.h"

namespace brannoc {
namespace {

constexpr int CAPACITY = 12;
constexpr double RATE = 10;
constexpr double OVERCHARGED_RATE = 16;
constexpr double SECONDS = 0.5;
constexpr Color OUR_COLOR = 0x00FF00;
constexpr Color THEIR_COLOR = 0xFF0000;

}  // namespace

void Absorption::initialize() {
    _bursts = {addSystem("hit_explosion", CAPACITY, coreTexture("plus_health_particle_01")),
               addSystem("hit_explosion", CAPACITY, coreTexture("plus_health_particle_02"))};
}

void Absorption::start(const battle::HitEffect& hit, bool isOurs) {
    const bool overcharged = isOvercharged(hit.effectKey);
    // Overcharge is tested first and hides whose side was hit.
    const Color color = overcharged ? OVERCHARGE_COLOR : isOurs ? OUR_COLOR : THEIR_COLOR;
    for (const auto& burst : _bursts) {
        ParticleConfig& config = burst->config();
        throwAlong(config, hit.range, hit.velocityX);
        config.startRotation = config.endRotation = {0, 20};
        config.blendMode = overcharged ? BlendMode::Add : BlendMode::Normal;
        config.startColor = ParticleColor::of(color);
        config.endColor = ParticleColor::of(color, 0);
        // Each burst emits about 10 * 0.5 = 5 particles, or 16 * 0.5 = 8 when overcharged, which
        // fits CAPACITY.
        emit(*burst, overcharged ? OVERCHARGED_RATE : RATE, SECONDS);
    }
}

}  // namespace brannoc
