#pragma once

#include <array>

#include "battle/interfaces/IBattlePresenter.h"
#include "client/battle/view/effects/ParticleEffect.h"

namespace brannoc {

/// Crosses that rise where a shield took a hit or a unit was healed: green for the player's side, red for the others.
class Absorption final : public ParticleEffect {
public:
    void start(const battle::HitEffect& hit, bool isOurs);

protected:
    void initialize() override;

private:
    std::array<Ref<ParticleSystem>, 2> _bursts;
};

}  // namespace brannoc
