#pragma once

#include <cmath>

#include "battle/model/Battlefield.h"
#include "platform/core/Numbers.h"
#include "platform/core/Value.h"

namespace brannoc::battle {

/// Reads each entry of a map that is keyed by ids as text. Those that are empty or have no usable key are left out.
template <class Read>
auto readByID(const Value& map, Read read) {
    ByID<decltype(read(map))> values;
    for (const auto& [key, entry] : map.members()) {
        const double id = parseNumber(key);
        if (std::isfinite(id) && entry.hasValue())
            values[toInt32(id)] = read(entry);
    }
    return values;
}

}  // namespace brannoc::battle
