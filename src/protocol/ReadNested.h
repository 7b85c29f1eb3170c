#pragma once

// Reading what lies under a key of an answer into records, and writing a list of records back.

#include "platform/net/TypedObject.h"

namespace brannoc {

/// The text under a key; nothing where the field holds none, as a field of another wire type reads as absent.
inline std::optional<std::string> readText(const TypedObject& params, std::string_view key) {
    const WireType type = params[key].type();
    return type == WireType::String || type == WireType::Text ? std::optional(params.getString(key)) : std::nullopt;
}

/// Reads the object under a key into a record; nothing when the key is absent.
template <class Read>
auto readNested(const TypedObject& params, std::string_view key, Read read) {
    return params.has(key) ? std::optional(read(params.getObject(key))) : std::nullopt;
}

namespace detail {
template <class Read>
auto readElements(const TypedObject& params, std::string_view key, Read read, bool keepOthers) {
    const TypedObject empty;
    std::vector<std::invoke_result_t<Read, const TypedObject&>> records;
    for (const TypedValue& element : params.getArray(key)) {
        if (element.isObject() || keepOthers)
            records.push_back(read(element.isObject() ? element.asObject() : empty));
    }
    return records;
}
}  // namespace detail

/// Reads each element of an array into a record, in its place: one that is no object reads as an empty record.
template <class Read>
auto readList(const TypedObject& params, std::string_view key, Read read) {
    return detail::readElements(params, key, std::move(read), true);
}
/// The same for the lists whose elements that are no object are left out.
template <class Read>
auto readObjectsOnly(const TypedObject& params, std::string_view key, Read read) {
    return detail::readElements(params, key, std::move(read), false);
}

/// Each record's fields, in order.
template <class Record, class Write>
TypedArray fieldsOfEach(const std::vector<Record>& records, Write write) {
    TypedArray written;
    for (const Record& record : records)
        written.push_back(write(record));
    return written;
}

}  // namespace brannoc
