#pragma once

#include "battle/interfaces/IFieldViews.h"
#include "battle/model/WeaponProperties.h"
#include "platform/display/Sprite.h"

namespace brannoc {

/// How far an arc reaches, in whole degrees. One that ends below its start goes round through 0.
int degreesSpannedBy(const battle::ShieldSegment& segment);

/// The arcs of a shield around its origin, cut from a round picture.
class ShieldView : public Sprite, public battle::IShieldView {
public:
    ShieldView(const battle::WeaponElementPropShield& shield, double aimAngle, std::string textureName);

    void onReleased() override { dispose(); }
    void showAt(battle::FieldPoint centre) override { setPosition(centre.x, centre.y); }

protected:
    void initialize() override;

    std::vector<battle::ShieldSegment> _segments;
    int _radius;
    double _aimAngle;

private:
    std::string _textureName;
};

/// A shield that shatters into sparks, fades and disposes itself.
class ShieldDestruction final : public ShieldView {
public:
    ShieldDestruction(const battle::WeaponElementPropShield& shield, double aimAngle);

protected:
    void initialize() override;
};

}  // namespace brannoc
