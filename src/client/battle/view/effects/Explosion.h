#pragma once

#include "battle/interfaces/IBattlePresenter.h"
#include "client/battle/view/effects/ParticleEffect.h"

namespace brannoc {

class Image;

/// A hit: a flash as large as the crater, smoke, sparks, and a coloured burst thrown along the bullet's way.
class Explosion final : public ParticleEffect {
public:
    /// `color` is the burst's, as 0xAARRGGBB. A `density` below 1 thins it and the smoke.
    void start(const battle::HitEffect& hit, std::uint32_t color, double density);

protected:
    void initialize() override;

private:
    void dressPlain(std::uint32_t color);
    void dressOvercharged(int range);
    void flash(int range);

    Ref<ParticleSystem> _smoke;
    Ref<ParticleSystem> _sparks;
    Ref<ParticleSystem> _burst;
    Ref<Image> _disc;
};

}  // namespace brannoc
