#pragma once

#include "client/battle/view/effects/ParticleEffect.h"

namespace brannoc {

/// The puff that a shot leaves at the muzzle.
class CannonSmoke final : public ParticleEffect {
public:
    void start(double angle, bool overcharged);

protected:
    void initialize() override;

private:
    Ref<ParticleSystem> _smoke;
};

}  // namespace brannoc
