#pragma once

// What every reader of a document does with a list of records, with the name of a closed set and with a count, and
// what every writer does with a list and with a text that reads back as absent.

#include "platform/core/Value.h"
#include "protocol/WireNames.h"

#include <limits>
#include <memory>
#include <optional>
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
