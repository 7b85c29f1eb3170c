#pragma once

#include "battle/interfaces/ITankView.h"
#include "platform/display/Sprite.h"

namespace brannoc {

class FrameClip;
class Image;

/// A tank's body and gun, put together from its parts in their skins.
class TankArt final : public Sprite {
public:
    explicit TankArt(const battle::TankViewSetup& setup) : _setup(setup) {}

    double aimAngle() const { return _aimAngle; }
    void pose(const battle::TankPosture& posture, double aimAngle);

    /// Throws the gun back, and flashes at its muzzle.
    void recoil();
    /// Gives way by a share of its size, and springs back.
    void squash(double share, double inSeconds, double outSeconds);
    /// Ends all of that at once, and a death's shaking and shrinking too.
    void comeToRest();

protected:
    void initialize() override;

private:
    const battle::TankViewSetup& _setup;
    double _aimAngle = 0;
    Point _cannonKick;
    Point _bodyKick;

    std::vector<Ref<Image>> _leaningParts;
    Ref<Image> _bodyBack;
    Ref<Image> _cannon;
    Ref<FrameClip> _muzzleFlash;
    Ref<Image> _bodyFront;
};

}  // namespace brannoc
