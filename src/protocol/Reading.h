#pragma once

// What every reader of a document does with a list of records and with the name of a closed set.

#include "platform/core/Value.h"
#include "protocol/WireNames.h"

#include <optional>
#include <type_traits>
#include <vector>

namespace brannoc {

/// Each item of a list read into a record, in order; none for what is no list.
template <class Read>
auto readAll(const Value& list, Read read) {
    std::vector<std::decay_t<std::invoke_result_t<Read&, const Value&>>> records;
    for (const Value& item : list.items())
        records.push_back(read(item));
    return records;
}

/// The value of a closed set that a field names; nothing where it names none.
template <typename Enum>
std::optional<Enum> readWireName(const Value& field) {
    return fromWireName<Enum>(field.asText());
}

}  // namespace brannoc
