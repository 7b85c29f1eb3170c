#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/particles/ParticleSystem.h"

namespace brannoc {

class Tween;

/// A reusable effect made of particle systems. It raises COMPLETE when all that it started have finished.
class ParticleEffect : public Sprite {
public:
    /// Ends it at once, without COMPLETE.
    virtual void stop();

    void paint(Painter& painter) override;

protected:
    Ref<ParticleSystem> addSystem(std::string_view configName, int capacity, Texture texture);
    void emit(ParticleSystem& system, double particlesPerSecond, double seconds);
    /// The effect is not over before this tween is.
    void holdUntil(const Tween& tween);

    /// Throws particles upward and along a bullet's way, from all over the area that it hit.
    static void throwAlong(ParticleConfig& config, int range, double velocityX);

private:
    void onPartComplete();

    int _runningParts = 0;
};

}  // namespace brannoc
