#pragma once

// Turns structs into JSON values and back. A struct names its members once:
//
//     struct Streak {
//         int days = 0;
//         std::vector<std::string> prizes;
//         STORED_FIELDS(days, prizes)
//     };
//
// Members may be flags, numbers, enums (kept as numbers), strings, words of a closed set (kept as the word), Values,
// other such structs, records of the protocol that name their pair in a `StoredDocument`, and optionals, vectors, sets
// and maps (by string or number) of these. A member that the JSON lacks keeps its default, so adding one is safe.

#include <concepts>
#include <map>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "platform/core/Text.h"
#include "platform/core/Value.h"

#define STORED_FIELDS(...)                                        \
    static constexpr std::string_view FIELD_NAMES = #__VA_ARGS__; \
    auto fields() {                                               \
        return std::tie(__VA_ARGS__);                             \
    }                                                             \
    auto fields() const {                                         \
        return std::tie(__VA_ARGS__);                             \
    }

namespace brannoc::localserver {

/// A record of the protocol that a store keeps as the document that the protocol's pair writes and reads, for one whose
/// file has always held that document: a specialisation gives `static Value write(const T&)` and
/// `static T read(const Value&)`.
template <typename T>
struct StoredDocument;

namespace stored {

template <typename T>
concept Record = requires {
    T::FIELD_NAMES;
};
template <typename T>
concept Optional = requires(T value) {
    value.has_value();
};
template <typename T>
concept Map = requires {
    typename T::mapped_type;
};
/// A `WireWord`, which is kept as the word that it reads from, so that a file holds what a string in its place held.
template <typename T>
concept Word = requires(const T value, std::string_view word) {
    { value.word() } -> std::convertible_to<std::string_view>;
    { T::read(word) } -> std::same_as<T>;
};
template <typename T>
concept Document = requires(const T value, const Value& source) {
    { StoredDocument<T>::write(value) } -> std::same_as<Value>;
    { StoredDocument<T>::read(source) } -> std::same_as<T>;
};
template <typename T>
concept List = !Map<T> && !std::is_same_v<T, std::string> && requires(T value) {
    value.begin();
};

/// Takes the first name off "a, b, c".
std::string_view takeName(std::string_view& names);

}  // namespace stored

template <typename T>
Value toValue(const T& source) {
    if constexpr (stored::Record<T>) {
        Value object = Value::object();
        std::string_view names = T::FIELD_NAMES;
        std::apply([&](const auto&... field) { (object.set(stored::takeName(names), toValue(field)), ...); },
                   source.fields());
        return object;
    } else if constexpr (stored::Document<T>) {
        return StoredDocument<T>::write(source);
    } else if constexpr (stored::Optional<T>) {
        return source ? toValue(*source) : Value();
    } else if constexpr (stored::Map<T>) {
        Value object = Value::object();
        for (const auto& [key, item] : source)
            object.set(concat(key), toValue(item));
        return object;
    } else if constexpr (stored::List<T>) {
        Value array = Value::array();
        for (const typename T::value_type& item : source)
            array.push(toValue(item));
        return array;
    } else if constexpr (stored::Word<T>) {
        return Value(source.word());
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(source);
    } else {
        return source;
    }
}

template <typename T>
T fromValue(const Value& source) {
    T result{};
    if constexpr (stored::Record<T>) {
        std::string_view names = T::FIELD_NAMES;
        const auto read = [&]<typename Field>(Field& field) {
            if (const Value& member = source[stored::takeName(names)]; member.hasValue())
                field = fromValue<Field>(member);
        };
        std::apply([&](auto&... field) { (read(field), ...); }, result.fields());
    } else if constexpr (stored::Document<T>) {
        result = StoredDocument<T>::read(source);
    } else if constexpr (stored::Optional<T>) {
        if (source.hasValue())
            result = fromValue<typename T::value_type>(source);
    } else if constexpr (stored::Map<T>) {
        for (const auto& [key, item] : source.members())
            result[fromValue<typename T::key_type>(key)] = fromValue<typename T::mapped_type>(item);
    } else if constexpr (stored::List<T>) {
        for (const Value& item : source.items())
            result.insert(result.end(), fromValue<typename T::value_type>(item));
    } else if constexpr (std::is_same_v<T, Value>) {
        result = source;
    } else if constexpr (std::is_same_v<T, std::string>) {
        result = source.asText();
    } else if constexpr (stored::Word<T>) {
        result = T::read(source.asText());
    } else if constexpr (std::is_floating_point_v<T>) {
        result = static_cast<T>(source.asNumber());
    } else {
        result = static_cast<T>(source.asInt64());
    }
    return result;
}

}  // namespace brannoc::localserver
