#pragma once

/// One particle: everything about its life is drawn at birth.

#include <array>

#include "platform/display/Painter.h"
#include "platform/display/particles/ParticleConfig.h"

namespace brannoc {

class Random;

class Particle {
public:
    Particle(const ParticleConfig& config, Point emitter, Random& random);

    double lifespan() const { return _lifespan; }
    bool isDead() const { return _age >= _lifespan; }
    void advance(double seconds, const ParticleConfig& config, Point emitter);
    /// For a picture whose height is `aspect` times its width.
    std::array<Vertex, 4> quad(double aspect) const;

private:
    struct Course {
        double start = 0;
        double end = 0;
    };

    double now(Course course) const;

    double _age = 0;
    double _lifespan = 0;
    Point _origin;
    Point _position;
    Point _velocity;
    double _radialAcceleration = 0;
    double _tangentialAcceleration = 0;
    Course _radius;
    Course _bearing;
    Course _size;
    Course _rotation;
    Course _red;
    Course _green;
    Course _blue;
    Course _alpha;
};

}  // namespace brannoc
