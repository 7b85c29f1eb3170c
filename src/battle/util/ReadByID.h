#pragma once

#include "battle/model/Battlefield.h"
#include "protocol/Reading.h"

namespace brannoc::battle {

/// The records by their ids; of two under one id, the later.
template <class T>
ByID<T> byID(RecordsById<T> records) {
    ByID<T> values;
    for (auto& [id, record] : records)
        values[id] = std::move(record);
    return values;
}

/// Reads each entry of a map that is keyed by ids as text. Those that are empty or have no usable key are left out.
template <class Read>
auto readByID(const Value& map, Read read) {
    return byID(readById(map, read));
}

}  // namespace brannoc::battle
