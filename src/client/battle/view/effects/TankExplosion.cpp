/*
 * Blows up a unit in two steps: explode plays the skeleton animation and sets a short timer, then
 * ignite starts the plumes and the shards' smoke. While it plays, the owner calls update once a
 * tick to move the shards. COMPLETE depends on the particle systems alone, as the animation isn't
 * counted as a part.
 */
#include "client/battle/view/effects/TankExplosion.h"

#include "client/battle/view/ViewKit.h"
#include "client/stage/Assets.h"
#include "client/ui/skeleton/AnimatedSkeleton.h"
#include "platform/core/Numbers.h"

namespace brannoc {
namespace {

struct Plume {
    std::string_view configName;
    int capacity;
    bool isSmoke;
    double rate;
    double seconds;
};

constexpr Plume PLUMES[] = {
    {"explosion_smoke", 40, true, 30, 1},
    {"explosion_sparkle_far", 40, false, 600, 0.05},
    {"tank_explosion1", 96, true, 180, 0.5},
    {"tank_explosion2", 56, true, 180, 0.25},
    {"explosion_sparkle_near", 72, false, 850, 0.08},
};

constexpr double IGNITION_DELAY = 0.05;

constexpr int SHARD_CAPACITY = 96;
constexpr double SHARD_RATE = 50;
constexpr double SHARD_FAN_STEP = PI / 7;
constexpr double SHARD_LIFT = 2;
constexpr double SHARD_GRAVITY = 0.15;
constexpr double SHORTEST_SHARD_SECONDS = 80.0 / 60;

}  // namespace

void TankExplosion::initialize() {
    const auto add = [this](std::string_view configName, int capacity) {
        auto system = addSystem(configName, capacity, coreTexture("explosion_sparkle"));
        system->setIgnoresPreference(true);
        return system;
    };
    // _plumes keeps the order of PLUMES, and ignite pairs the two by index.
    for (const Plume& plume : PLUMES)
        _plumes.push_back(add(plume.configName, plume.capacity));
    for (Shard& shard : _shards)
        shard.smoke = add("explosion_shard", SHARD_CAPACITY);
    _blast = addChild(make<AnimatedSkeleton>("core", "tank_explosion", assetsCore()));
}

void TankExplosion::explode(battle::UnitExplosionSize size) {
    const bool isSmall = size == battle::UnitExplosionSize::Small;
    _blast->setAnimation("animation");
    _blast->play();
    // A small explosion halves the emission rates but not the durations: a rate of 180 becomes 90.
    _ignition = delayCall(IGNITION_DELAY, [this, isSmall] { ignite(isSmall ? 0.5 : 1); });
}

void TankExplosion::ignite(double strength) {
    for (std::size_t i = 0; i < _plumes.size(); ++i) {
        if (PLUMES[i].isSmoke)
            _plumes[i]->setTexture(smokeTexture());
        emit(*_plumes[i], PLUMES[i].rate * strength, PLUMES[i].seconds);
    }
    double angle = 0;
    for (Shard& shard : _shards) {
        // The step comes before its use, so the five shards fan out from about -26 to -129
        // degrees.
        angle -= SHARD_FAN_STEP;
        shard.velocity = directionOf(angle) * randomBetween(1, 6) - Point(0, SHARD_LIFT);
        shard.smoke->setTexture(smokeTexture());
        // The last flight left the emitter far from the centre, so it goes back to the origin.
        shard.smoke->setEmitter({});
        emit(*shard.smoke, SHARD_RATE * strength, SHORTEST_SHARD_SECONDS * randomBetween(1, 2));
    }
}

void TankExplosion::update() {
    for (Shard& shard : _shards) {
        // Velocities are in units per tick, so the flight depends on how often update is called. A
        // shard rising at 3 turns after 3 / 0.15 = 20 ticks.
        shard.velocity.y += SHARD_GRAVITY;
        shard.smoke->setEmitter(shard.smoke->emitter() + shard.velocity);
    }
}

void TankExplosion::stop() {
    ParticleEffect::stop();
    // Without this, a stop within the delay would be followed by ignite, which would start
    // particles on an effect already put away.
    _ignition.cancel();
    _blast->clearTracks();
}

}  // namespace brannoc
