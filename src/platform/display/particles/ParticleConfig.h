#pragma once

/// How an emitter's particles are born, move and fade (see docs/animation.md). A plain value, to be copied and changed.

#include <optional>

#include "platform/display/Color.h"
#include "platform/display/Geometry.h"

namespace brannoc {

class Value;

/// Each particle draws its own number from `value - variance` to `value + variance`.
struct Varied {
    double value = 0;
    double variance = 0;
};

/// Channels from 0 to 1.
struct ParticleColor {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 0;

    static ParticleColor of(Color color, double alpha = 1);
    /// Keeps the alpha.
    void setRgb(Color color);
};

/// Angles are in degrees, clockwise from the right.
struct ParticleConfig {
    enum class Emitter { Gravity, Radial };

    /// Throws std::runtime_error for a key or a value that it does not know.
    static ParticleConfig read(const Value& json);

    Emitter emitter = Emitter::Gravity;
    int maxParticles = 100;
    /// Particles a second. Without one, as many as keep the system full.
    std::optional<double> rate;
    BlendMode blendMode = BlendMode::Normal;
    Varied lifespan{1};
    Point spread;
    Varied angle;
    Varied startSize{16};
    Varied endSize{16};
    Varied startRotation;
    Varied endRotation;
    ParticleColor startColor{1, 1, 1, 1};
    ParticleColor startColorVariance;
    ParticleColor endColor{1, 1, 1, 0};
    ParticleColor endColorVariance;

    // The gravity emitter's.
    Varied speed;
    Point gravity;
    Varied radialAcceleration;
    Varied tangentialAcceleration;

    // The radial emitter's.
    Varied startRadius;
    Varied endRadius;
    Varied spin;
};

}  // namespace brannoc
