#pragma once

// What every reader of a document does with a list of records, with the name of a closed set and with a count, and
// what every writer does with a list and with a text that reads back as absent.

#include "platform/core/Numbers.h"
#include "platform/core/Value.h"
#include "platform/net/TypedObject.h"
#include "protocol/WireNames.h"

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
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

/// Records by the id that keys them, as text on the wire, in the order in which the map holds them.
template <class T>
using RecordsById = std::vector<std::pair<int, T>>;

/// Each entry of a map keyed by ids read into a record, in order; those that are empty or have no usable key are
/// left out.
template <class Read>
auto readById(const Value& map, Read read) {
    RecordsById<std::decay_t<std::invoke_result_t<Read&, const Value&>>> records;
    for (const auto& [key, entry] : map.members()) {
        const double id = parseNumber(key);
        if (std::isfinite(id) && entry.hasValue())
            records.emplace_back(toInt32(id), read(entry));
    }
    return records;
}

/// Each record written under its id, in order.
template <class T, class Write = std::identity>
TypedObject byIdDocument(const RecordsById<T>& records, Write write = {}) {
    TypedObject map;
    for (const auto& [id, record] : records)
        map.put(std::to_string(id), write(record));
    return map;
}

/// The value of a closed set that a field names; nothing where it names none.
template <typename Enum>
std::optional<Enum> readWireName(const Value& field) {
    return fromWireName<Enum>(field.asText());
}

/// A whole number, not below 0, that an int holds; nothing for any other field.
inline std::optional<int> readCount(const Value& field) {
    const bool count =
        field.isInteger() && field.asNumber() >= 0 && field.asNumber() <= std::numeric_limits<int>::max();
    return count ? std::optional(field.asInt()) : std::nullopt;
}

/// A record read that its holder keeps apart, so that the holder's words need not name the record's; none for nothing.
template <class Record>
std::shared_ptr<const Record> sharedIfAny(std::optional<Record> record) {
    return record ? std::make_shared<const Record>(std::move(*record)) : nullptr;
}

/// Each record written, in order.
template <class Record, class Write>
Value documentsOf(const std::vector<Record>& records, Write write) {
    Value list = Value::array();
    for (const Record& record : records)
        list.push(write(record));
    return list;
}

/// What reads back as the text, leaving out the empty text that an absent field reads as.
inline std::optional<std::string_view> textUnlessEmpty(std::string_view text) {
    return text.empty() ? std::nullopt : std::optional(text);
}

}  // namespace brannoc
