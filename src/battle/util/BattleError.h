#pragma once

#include <stdexcept>

namespace brannoc::battle {

/// What the simulation throws for input that it cannot use: an unknown id, a broken terrain, a point off the field.
class BattleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace brannoc::battle
