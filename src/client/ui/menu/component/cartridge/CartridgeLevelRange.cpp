/*
 * Keeps a range of levels in order and maps a level onto evenly spread steps within it.
 */
#include "client/ui/menu/component/cartridge/CartridgeLevelRange.h"

#include "battle/config/GameConfig.h"
#include "client/config/LoginConfigs.h"
#include "platform/core/Numbers.h"

#include <algorithm>

namespace brannoc {

// The maximum is checked against the raised _minimum, so _minimum must stay declared before
// _maximum.
CartridgeLevelRange::CartridgeLevelRange(int minimum, int maximum, bool contextual)
    : _minimum(std::max(1, minimum)), _maximum(std::max(_minimum, maximum)), _contextual(contextual) {}

CartridgeLevelRange CartridgeLevelRange::globalRange() {
    return {1, loginConfigs().game ? gameConfig().upgrades().maxCartridgeLevel() : 1};
}

CartridgeLevelRange CartridgeLevelRange::forBattle(std::optional<int> minimum, std::optional<int> maximum) {
    if (minimum && maximum && *minimum > 0 && *maximum >= *minimum) {
        return {*minimum, *maximum, true};
    }
    return {1, globalRange().maximum(), true};
}

int CartridgeLevelRange::backgroundIndex(double level, int count) const {
    // In a range of 1 to 11 with 5 steps, level 4 gives 0.3 * 4 = 1.2, so step 1. A range of one
    // level would divide by zero, and takes the middle.
    const double position = _minimum == _maximum ? 0.5 : (level - _minimum) / (_maximum - _minimum);
    return roundToInt(std::clamp(position, 0.0, 1.0) * std::max(0, count - 1));
}

}  // namespace brannoc
