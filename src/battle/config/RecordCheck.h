#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "battle/util/BattleError.h"
#include "platform/core/Text.h"

namespace brannoc::battle {

/// Checks the fields of one record of game data, and refuses it with its id and the field named.
struct RecordCheck {
    std::string id;

    [[noreturn]] void refuse(std::string_view field, std::string_view why) const {
        throw BattleError(concat("Game data \"", id, "\": ", field, " ", why));
    }

    void require(bool holds, std::string_view field, std::string_view why) const {
        if (!holds)
            refuse(field, why);
    }

    void requireFinite(double value, std::string_view field) const {
        require(std::isfinite(value), field, "must be a number");
    }

    void requirePositive(double value, std::string_view field) const {
        require(std::isfinite(value) && value > 0, field, "must be a number above 0");
    }
};

}  // namespace brannoc::battle
