#pragma once

#include <string_view>

#include "battle/model/Battlefield.h"
#include "platform/core/Text.h"
#include "platform/core/Value.h"

namespace brannoc::battle {

/// The point that a record holds as "<name>X" and "<name>Y".
inline FieldPoint readPoint(const Value& record, std::string_view name, FieldPoint fallback = {UNSET, UNSET}) {
    return {record[concat(name, "X")].numberOr(fallback.x), record[concat(name, "Y")].numberOr(fallback.y)};
}

}  // namespace brannoc::battle
