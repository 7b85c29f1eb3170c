#pragma once

/// The track and grip that the player drags to drive. While driving is not allowed, a tap on the grip says why.

#include "platform/display/Sprite.h"

namespace brannoc {

class Image;
class TextCallout;
struct Touch;

/// The driving that some tanks are allowed while they aim.
struct AimingTravel {
    bool active = false;
    /// The share that is left.
    double ratio = 0;
    bool exhausted = false;
    /// The tank has such an allowance, but not this turn.
    bool inactive = false;
};

class MoveHandle final : public Sprite {
public:
    MoveHandle();

    /// -1 is left, 1 is right. Always 0 while disabled.
    int state() const { return _state; }
    double layoutWidth() const;

    bool isEnabled() const { return _enabled.value_or(false); }
    void setEnabled(bool enabled);
    /// Only the look and the explanation; a drag goes on.
    void setFrozen(bool frozen);
    void setAimingTravel(const AimingTravel& travel);
    void cancelMovement();

    DisplayObject* hitTest(Point point) override;

protected:
    void onRemovedFromStage() override { cancelMovement(); }

private:
    void onTouch(const Touch& touch);
    void dragTo(double x);
    void swellGrip(double scale);
    const char* reasonForStanding() const;
    void updateTextures();

    Ref<Image> _track;
    Ref<Image> _grip;
    /// About the grip's centre; the same whichever picture it wears.
    Rect _gripArea;
    int _state = 0;
    /// Until the battle has said either, there is nothing to explain.
    std::optional<bool> _enabled;
    bool _frozen = false;
    AimingTravel _travel;
    std::optional<int> _touchId;
    double _grabOffset = 0;
    Ref<TextCallout> _tip;
};

}  // namespace brannoc
