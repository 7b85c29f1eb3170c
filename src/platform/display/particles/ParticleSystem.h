#pragma once

/// A display object that emits particles. It is on the animation clock from `start` until its last particle has gone.

#include <vector>

#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/particles/Particle.h"

namespace brannoc {

/// The player's choice, reached as a service. While it is off systems emit nothing, but still complete.
struct ParticlePreference {
    bool enabled = true;
};

/// Raises COMPLETE when it has stopped emitting and no particle is left. It takes no room and no touches.
class ParticleSystem : public DisplayObject {
public:
    ParticleSystem(const ParticleConfig& config, Texture texture);

    /// Changes apply to the particles born from now on.
    ParticleConfig& config() { return _config; }
    void setTexture(Texture texture);
    void setEmissionRate(double particlesPerSecond);
    /// In local units. Particles already born stay where they are.
    Point emitter() const { return _emitter; }
    void setEmitter(Point position);
    /// For particles that tell the player something, rather than decorate.
    void setIgnoresPreference(bool ignores);

    void start(double seconds = INFINITE);
    /// Fills the system to its capacity with particles of all ages, as if it had long been running.
    void populate();
    /// Stops emitting; the particles live out.
    void stop();
    /// Stops and removes every particle, without COMPLETE.
    void clear();
    bool isEmitting() const { return _emissionLeft > 0; }
    int numParticles() const { return static_cast<int>(_particles.size()); }
    void advanceTime(double seconds);

    void paint(Painter& painter) override;
    void stopAnimating() override { clear(); }

private:
    void joinClock();
    bool mayEmit() const;
    void emit(double seconds);
    void keepIfAlive(Particle particle, double age);

    ParticleConfig _config;
    Texture _texture;
    Random _random;
    Point _emitter;
    /// Where it stood a frame ago, so that a fast emitter leaves an even trail.
    std::optional<Point> _previousEmitter;
    bool _ignoresPreference = false;
    double _emissionLeft = 0;
    /// The part of a particle that is due but not yet born.
    double _owed = 0;
    std::vector<Particle> _particles;
    std::vector<Vertex> _vertices;
    BindingHandle _clock;
};

}  // namespace brannoc
