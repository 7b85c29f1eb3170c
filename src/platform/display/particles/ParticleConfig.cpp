/*
 * Turns the JSON description of an emitter into a ParticleConfig, starting from the defaults in
 * the struct. Keys are checked first, then each field is read. Some fields fall back on ones read
 * earlier, the end size on the start size and the end colour on the start colour, so the order of
 * reading matters.
 */
#include "platform/display/particles/ParticleConfig.h"

#include "platform/core/Value.h"
#include "platform/display/AnimationJson.h"

namespace brannoc {
namespace {

using namespace animationjson;

// A pair gives value and variance, so [2, 0.5] later draws from 1.5 to 2.5, while a single number
// has no variance. An absent entry takes the fallback along with its variance.
Varied readVaried(const Value& json, Varied fallback = {}) {
    if (json.isArray()) {
        const Point pair = readPoint(json);
        return {pair.x, pair.y};
    }
    return json.isAbsent() ? fallback : Varied{readNumber(json, 0)};
}

ParticleColor readColor(const Value& json, Tint fallback) {
    const Tint tint = readTint(json, fallback);
    return ParticleColor::of(tint.color, tint.alpha);
}

ParticleConfig::Emitter readEmitter(const Value& json) {
    const std::string name = json.textOr("gravity");
    // The check has to come first, since the return below would take any other name for gravity.
    if (name != "gravity" && name != "radial") {
        reject("Unknown emitter", json);
    }
    return name == "radial" ? ParticleConfig::Emitter::Radial : ParticleConfig::Emitter::Gravity;
}

}  // namespace

ParticleColor ParticleColor::of(Color color, double alpha) {
    // Channel bytes are scaled to the unit range, so 51 becomes 0.2. Alpha is already a fraction
    // and passes through.
    return {redOf(color) / 255.0, greenOf(color) / 255.0, blueOf(color) / 255.0, alpha};
}

void ParticleColor::setRgb(Color color) {
    *this = of(color, alpha);
}

ParticleConfig ParticleConfig::read(const Value& json) {
    // A new setting needs its key in this list as well as a line that reads it below.
    checkKeys(json, {"emitter",
                     "maxParticles",
                     "rate",
                     "blend",
                     "lifespan",
                     "spread",
                     "angle",
                     "startSize",
                     "endSize",
                     "startRotation",
                     "endRotation",
                     "startColor",
                     "startColorVariance",
                     "endColor",
                     "endColorVariance",
                     "speed",
                     "gravity",
                     "radialAcceleration",
                     "tangentialAcceleration",
                     "startRadius",
                     "endRadius",
                     "spin"});
    ParticleConfig config;
    config.emitter = readEmitter(json["emitter"]);
    config.maxParticles = json["maxParticles"].intOr(config.maxParticles);
    config.rate = json["rate"].optionalNumber();
    config.blendMode = readBlendMode(json["blend"], config.blendMode);
    config.lifespan = readVaried(json["lifespan"], config.lifespan);
    config.spread = readPoint(json["spread"]);
    config.angle = readVaried(json["angle"]);
    config.startSize = readVaried(json["startSize"], config.startSize);
    // The variance is inherited too, but start and end are drawn separately: with startSize [16,
    // 4] alone, a particle may still go from 13 to 19.
    config.endSize = readVaried(json["endSize"], config.startSize);
    config.startRotation = readVaried(json["startRotation"]);
    config.endRotation = readVaried(json["endRotation"]);

    const Tint start = readTint(json["startColor"], {});
    config.startColor = ParticleColor::of(start.color, start.alpha);
    // Without an endColor the particle keeps its starting colour and fades to alpha 0. With one,
    // the fallback alpha is 1, so a colour given without alpha does not fade by accident.
    config.endColor = readColor(json["endColor"], {start.color, json.has("endColor") ? 1.0 : 0.0});
    // Black with alpha 0 is zero in each channel, which means no variation.
    config.startColorVariance = readColor(json["startColorVariance"], {COLOR_BLACK, 0});
    config.endColorVariance = readColor(json["endColorVariance"], {COLOR_BLACK, 0});

    config.speed = readVaried(json["speed"]);
    config.gravity = readPoint(json["gravity"]);
    config.radialAcceleration = readVaried(json["radialAcceleration"]);
    config.tangentialAcceleration = readVaried(json["tangentialAcceleration"]);
    config.startRadius = readVaried(json["startRadius"]);
    config.endRadius = readVaried(json["endRadius"]);
    config.spin = readVaried(json["spin"]);
    return config;
}

}  // namespace brannoc
