#pragma once

#include "battle/interfaces/IFieldViews.h"
#include "battle/model/WeaponProperties.h"
#include "platform/display/Sprite.h"

namespace brannoc {

class ParticleSystem;

/// One bullet or piece of shrapnel in flight. A beam stretches from where it began to its head.
class BulletView final : public Sprite, public battle::IBulletView {
public:
    /// The properties need not outlive the making of the view and of its trail.
    BulletView(const battle::WeaponElementPropBullet& bullet, Point origin, double angle);

    /// Smoke that follows the bullet, for the caller to show beneath it. It outlives the bullet until it has cleared.
    Ref<ParticleSystem> makeTrail(const battle::WeaponElementPropBullet& bullet);

    void onReleased() override { dispose(); }
    void flyTo(battle::FieldPoint position, double angle) override;
    void showInFlight(bool shown) override { setVisible(shown); }

protected:
    void initialize() override;
    void onDispose() override;

private:
    void aimTrail();

    Ref<DisplayObject> _graphic;
    Point _origin;
    double _beamLength = 0;  ///< of the picture; 0 for what is no beam
    Weak<ParticleSystem> _trail;
};

}  // namespace brannoc
