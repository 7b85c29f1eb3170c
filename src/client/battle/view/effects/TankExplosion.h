#pragma once

#include <array>

#include "battle/interfaces/IBattlePresenter.h"
#include "client/battle/view/effects/ParticleEffect.h"

namespace brannoc {

class AnimatedSkeleton;

/// The end of a unit: a blast, fire, sparks, and shards that fly out trailing smoke. It tells the player something, so
/// it is shown even with particle effects off.
class TankExplosion final : public ParticleEffect {
public:
    void explode(battle::UnitExplosionSize size);
    /// Moves the shards on by a tick.
    void update();
    void stop() override;

protected:
    void initialize() override;

private:
    struct Shard {
        Ref<ParticleSystem> smoke;
        Point velocity;
    };

    void ignite(double strength);

    std::vector<Ref<ParticleSystem>> _plumes;
    std::array<Shard, 5> _shards;
    Ref<AnimatedSkeleton> _blast;
    Timer _ignition;
};

}  // namespace brannoc
