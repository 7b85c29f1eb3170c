#pragma once

/// A card's level on a shield whose colour tells how high it stands within a range.

#include "client/ui/general/WeaponIcon.h"
#include "client/ui/menu/component/cartridge/CartridgeLevelRange.h"

namespace brannoc {

class LevelNumber;

/// A level below 1 hides it; one that is no whole number shows as undetermined.
class CartridgeLevelBadge : public WeaponIcon {
public:
    /// No range is the global one. With `allowMax`, the top level has a look of its own outside battles.
    explicit CartridgeLevelBadge(double level = 1, std::optional<CartridgeLevelRange> range = {},
                                 bool allowMax = false);

    void updateLevel(double level);
    /// Leaves it as visible or hidden as it is.
    void setRange(std::optional<CartridgeLevelRange> range);

private:
    double _level = 0;
    CartridgeLevelRange _range;
    bool _allowMax;
    Ref<LevelNumber> _number;
};

}  // namespace brannoc
