/*
 * Draws a particle's random properties when it is constructed, then moves it and turns it into
 * four vertices. Quantities that change evenly over a life are kept as start and end pairs, which
 * now() interpolates from the one shared age. A radial particle's position is worked out afresh
 * from its bearing and radius, while a gravity particle's builds up step by step. The radial
 * branch sets no position at birth, so advance() has to run before quad().
 */
#include "platform/display/particles/Particle.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Numbers.h"
#include "platform/core/Random.h"

namespace brannoc {
namespace {

constexpr double RADIANS_PER_DEGREE = PI / 180;

Point heading(double degrees) {
    return {std::cos(degrees * RADIANS_PER_DEGREE), std::sin(degrees * RADIANS_PER_DEGREE)};
}

}  // namespace

Particle::Particle(const ParticleConfig& config, Point emitter, Random& random) : _origin(emitter) {
    // A range without variance takes nothing from the random stream, so the order of these draws
    // and which variances are zero decide what number each property gets.
    const auto draw = [&](Varied range) {
        return range.variance == 0 ? range.value : range.value + range.variance * random.between(-1, 1);
    };
    const auto channel = [&](double ParticleColor::*member) {
        return Course{draw({config.startColor.*member, config.startColorVariance.*member}),
                      draw({config.endColor.*member, config.endColorVariance.*member})};
    };
    _lifespan = draw(config.lifespan);
    _size = {std::max(0.0, draw(config.startSize)), std::max(0.0, draw(config.endSize))};
    _rotation = {draw(config.startRotation), draw(config.endRotation)};
    _red = channel(&ParticleColor::red);
    _green = channel(&ParticleColor::green);
    _blue = channel(&ParticleColor::blue);
    _alpha = channel(&ParticleColor::alpha);

    const double angle = draw(config.angle);
    if (config.emitter == ParticleConfig::Emitter::Radial) {
        _radius = {draw(config.startRadius), draw(config.endRadius)};
        // Spin is degrees a second: an angle of 90, a spin of 45 and a lifespan of 2 take the
        // bearing from 90 to 180.
        _bearing = {angle, angle + draw(config.spin) * _lifespan};
        return;
    }
    _position.x = draw({emitter.x, config.spread.x});
    _position.y = draw({emitter.y, config.spread.y});
    _velocity = heading(angle) * draw(config.speed);
    _radialAcceleration = draw(config.radialAcceleration);
    _tangentialAcceleration = draw(config.tangentialAcceleration);
}

void Particle::advance(double seconds, const ParticleConfig& config, Point emitter) {
    _age += seconds;
    if (config.emitter == ParticleConfig::Emitter::Radial) {
        _position = emitter + heading(now(_bearing)) * now(_radius);
        return;
    }
    Point acceleration = config.gravity;
    // Both accelerations are relative to the emitter's place at birth, not to where it is now. A
    // particle exactly there has no direction, and normalising would divide by zero.
    if (const Point away = _position - _origin;
        (_radialAcceleration != 0 || _tangentialAcceleration != 0) && away != Point()) {
        const Point radial = away * (1 / away.length());
        acceleration =
            acceleration + radial * _radialAcceleration + Point(-radial.y, radial.x) * _tangentialAcceleration;
    }
    // Half the step's acceleration is exact while the acceleration is constant: from rest, 10 over
    // 2 seconds moves 20. The position must come first, as it needs the old velocity.
    _position = _position + (_velocity + acceleration * (seconds / 2)) * seconds;
    _velocity = _velocity + acceleration * seconds;
}

std::array<Vertex, 4> Particle::quad(double aspect) const {
    const Point across = heading(now(_rotation)) * (now(_size) / 2);
    const Point down = Point(-across.y, across.x) * aspect;
    const Color color = colorFromUnit(now(_red), now(_green), now(_blue));
    const auto alpha = static_cast<float>(std::clamp(now(_alpha), 0.0, 1.0));
    const auto corner = [&](float u, float v) {
        const Point at = _position + across * (2 * u - 1) + down * (2 * v - 1);
        return Vertex{static_cast<float>(at.x), static_cast<float>(at.y), u, v, color, alpha};
    };
    return {corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)};
}

double Particle::now(Course course) const {
    // From 16 to 0 over 2 seconds, an age of 0.5 gives 12.
    return course.start + (course.end - course.start) * _age / _lifespan;
}

}  // namespace brannoc
