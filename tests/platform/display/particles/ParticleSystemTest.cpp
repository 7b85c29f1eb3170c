/*
 * Runs particle systems on the test clock and checks how many particles live, when completion is
 * raised and where a single particle flies. Systems from `makeSystem` hold up to 20 particles and
 * report to one `completions` count, so a test with two systems reads their sum. `flight` leaves
 * the system out and moves one particle directly.
 */
#include "platform/display/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include "platform/core/Json.h"
#include "support/TestRuntime.h"

namespace brannoc {
namespace {

class ParticleSystemTest : public testing::Test, public TestRuntime, public Owner {
protected:
    Ref<ParticleSystem> makeSystem() {
        auto system =
            make<ParticleSystem>(ParticleConfig::read(parseJson(R"({"maxParticles": 20, "lifespan": 1})")), Texture());
        listen(*system, COMPLETE, [this] { ++completions; });
        return system;
    }

    /// The middle of a particle after a second.
    Point flight(std::string_view json) {
        const ParticleConfig config = ParticleConfig::read(parseJson(json));
        Particle particle(config, {5, 5}, runtime().random());
        for (int frame = 0; frame < TICKS_PER_SECOND; ++frame) {
            particle.advance(TICK_SECONDS, config, {5, 5});
        }
        const std::array<Vertex, 4> quad = particle.quad(1);
        // Corners 0 and 3 lie opposite each other, so their mean is the centre.
        return Point(quad[0].x + quad[3].x, quad[0].y + quad[3].y) * 0.5;
    }

    int completions = 0;
};

TEST_F(ParticleSystemTest, EmitsAtItsRateUpToItsCapacityAndCompletesOnce) {
    const Ref<ParticleSystem> system = makeSystem();
    system->setEmissionRate(60);
    system->start(0.5);
    tick(10);
    EXPECT_NEAR(system->numParticles(), 10, 1);
    // By tick 40 the rate alone would have given 30 particles, but the capacity holds them at 20.
    // None has lived its full second yet, so completion must wait although emission ended at tick
    // 30.
    tick(30);
    EXPECT_EQ(system->numParticles(), 20);
    EXPECT_EQ(completions, 0);
    advance(2000);
    EXPECT_EQ(system->numParticles(), 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(ParticleSystemTest, StopLetsParticlesLiveOutAndClearIsSilent) {
    const Ref<ParticleSystem> stopped = makeSystem();
    const Ref<ParticleSystem> cleared = makeSystem();
    for (ParticleSystem* system : {stopped.get(), cleared.get()}) {
        system->populate();
        system->start();
    }
    stopped->stop();
    cleared->clear();
    EXPECT_EQ(stopped->numParticles(), 20);
    EXPECT_EQ(cleared->numParticles(), 0);
    advance(1100);
    EXPECT_EQ(completions, 1);
}

TEST_F(ParticleSystemTest, CompletesWithoutParticlesWhileThePreferenceIsOff) {
    service<ParticlePreference>().enabled = false;
    const Ref<ParticleSystem> decoration = makeSystem();
    const Ref<ParticleSystem> essential = makeSystem();
    essential->setIgnoresPreference(true);
    decoration->start(0.3);
    essential->start(0.3);
    advance(250);
    EXPECT_EQ(decoration->numParticles(), 0);
    EXPECT_GT(essential->numParticles(), 0);
    // Emission for 0.3 seconds and a life of one are over by 1.3 seconds; the clock now reaches
    // 1.45.
    advance(1200);
    EXPECT_EQ(completions, 2);
}

TEST_F(ParticleSystemTest, ParticlesFlyOrOrbit) {
    // After one second x is 5 + 40 / 2 = 25 and y is 5 - 100 = -95. Adding each tick's whole gain
    // in speed before moving would miss x by a third of a pixel, far over the tolerance.
    EXPECT_LT(flight(R"({"lifespan": 2, "angle": 270, "speed": 100, "gravity": [40, 0]})").distanceTo({25, -95}), 0.01);
    // Half of the two-second life has passed, so the radius is down from 100 to 50.
    EXPECT_LT(flight(R"({"lifespan": 2, "emitter": "radial", "startRadius": 100, "spin": 90})").distanceTo({5, 55}),
              0.01);
    EXPECT_THROW(flight(R"({"sped": 1})"), std::runtime_error);
}

}  // namespace
}  // namespace brannoc
