#pragma once

#include "platform/display/Sprite.h"

namespace brannoc {

/// Belongs to a tank or a turret but lies in another layer of the field, so that the labels of all units are drawn
/// together and over all of them. It takes the unit's place and alpha, and ends with it.
class UnitTag : public Sprite {
public:
    explicit UnitTag(DisplayObject& unit) : _unit(&unit) {}

protected:
    void initialize() override;

private:
    void follow();

    Weak<DisplayObject> _unit;
};

}  // namespace brannoc
