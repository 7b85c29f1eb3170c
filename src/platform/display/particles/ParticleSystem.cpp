/*
 * Emits particles, ages them and paints them as one batch of quads. start() sets how long to emit
 * and joins the animation clock, which then calls advanceTime() for each step: the living move,
 * the dead go, new ones are born. Once emission is over and no particle is left, it leaves the
 * clock and dispatches COMPLETE. Both populate() and emit() add particles through keepIfAlive().
 */
#include "platform/display/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Runtime.h"

namespace brannoc {

ParticleSystem::ParticleSystem(const ParticleConfig& config, Texture texture)
    : _config(config), _texture(std::move(texture)), _random(Runtime::current().random().next()) {}

void ParticleSystem::setTexture(Texture texture) {
    _texture = std::move(texture);
}

void ParticleSystem::setEmissionRate(double particlesPerSecond) {
    _config.rate = particlesPerSecond;
}

void ParticleSystem::setEmitter(Point position) {
    _emitter = position;
}

void ParticleSystem::setIgnoresPreference(bool ignores) {
    _ignoresPreference = ignores;
}

void ParticleSystem::start(double seconds) {
    // An emitter moved while idle must not leave a trail from its old place; a restart during
    // emission keeps the trail unbroken.
    if (!isEmitting()) {
        _previousEmitter.reset();
    }
    _emissionLeft = seconds;
    joinClock();
}

void ParticleSystem::populate() {
    // The room is counted once, so particles that are dead at birth cannot keep the loop going.
    for (int room = mayEmit() ? _config.maxParticles - numParticles() : 0; room > 0; --room) {
        const Particle particle(_config, _emitter, _random);
        // A variance wider than the value can draw a negative lifespan, hence the floor at zero.
        keepIfAlive(particle, _random.unit() * std::max(0.0, particle.lifespan()));
    }
    joinClock();
}

void ParticleSystem::stop() {
    _emissionLeft = 0;
}

void ParticleSystem::clear() {
    stop();
    _particles.clear();
    _clock.cancel();
}

void ParticleSystem::advanceTime(double seconds) {
    // The living move before emit() runs, because newborns are given their own share of this step
    // there.
    for (Particle& particle : _particles) {
        particle.advance(seconds, _config, _emitter);
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.isDead(); });
    if (isEmitting()) {
        emit(std::min(seconds, _emissionLeft));
        _emissionLeft -= seconds;
    }
    if (!isEmitting() && _particles.empty() && _clock.active()) {
        // Cancelling before the dispatch lets a listener call start() again, as joinClock() adds
        // nothing while the clock is active.
        _clock.cancel();
        dispatch(COMPLETE);
    }
}

void ParticleSystem::paint(Painter& painter) {
    if (!_texture || _particles.empty()) {
        return;
    }
    _vertices.clear();
    for (const Particle& particle : _particles) {
        const std::array<Vertex, 4> quad = particle.quad(_texture.height() / _texture.width());
        _vertices.insert(_vertices.end(), quad.begin(), quad.end());
    }
    if (_config.blendMode != BlendMode::Normal) {
        painter.state().blendMode = _config.blendMode;
    }
    painter.state().usesMipmaps = false;
    painter.drawQuads(_texture, _vertices);
}

void ParticleSystem::joinClock() {
    if (!_clock.active()) {
        _clock = loop().animations().add(*this, [this](double seconds) { advanceTime(seconds); });
    }
}

bool ParticleSystem::mayEmit() const {
    return _ignoresPreference || service<ParticlePreference>().enabled;
}

void ParticleSystem::emit(double seconds) {
    const Point from = _previousEmitter.value_or(_emitter);
    _previousEmitter = _emitter;
    // With 100 particles at most and a lifespan of 2, this is 50 a second. The tick keeps a zero
    // lifespan from dividing by zero.
    const double rate = _config.rate.value_or(_config.maxParticles / std::max(_config.lifespan.value, TICK_SECONDS));
    if (!mayEmit() || !(rate > 0)) {
        return;
    }
    // At 50 a second, 0.03 seconds owe 1.5: one is born and 0.5 carries over. Births beyond the
    // capacity are dropped, not owed.
    _owed += rate * seconds;
    const double due = std::floor(_owed);
    _owed -= due;
    const double births = std::min<double>(due, _config.maxParticles - numParticles());
    for (int i = 1; i <= births; ++i) {
        // Four births fall at 0.25, 0.5, 0.75 and 1 of the way, the last at the emitter's present
        // place with age 0.
        const double moment = i / births;
        keepIfAlive(Particle(_config, from + (_emitter - from) * moment, _random), (1 - moment) * seconds);
    }
}

void ParticleSystem::keepIfAlive(Particle particle, double age) {
    particle.advance(age, _config, _emitter);
    if (!particle.isDead()) {
        _particles.push_back(particle);
    }
}

}  // namespace brannoc
