#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace brannoc {

/// Loosely typed data as files and servers send it: absent, null, bool, number, text, array, or object in insertion
/// order. Reads never fail. It has value semantics. Read it once, at the border, into a struct.
class Value {
public:
    enum class Kind : std::uint8_t { Absent, Null, Bool, Number, Text, Array, Object };
    struct Member;

    Value();
    Value(std::nullptr_t);
    Value(bool flag);
    Value(double number);
    /// Whole numbers keep all of their 64 bits.
    Value(std::int64_t number);
    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) Value(Integer number) : Value(static_cast<std::int64_t>(number)) {}
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    /// Any other pointer would silently become a bool.
    Value(const void*) = delete;
    /// An empty optional is absent.
    template <class T>
    Value(const std::optional<T>& optional) : Value(optional ? Value(*optional) : Value()) {}
    template <class T>
    Value(const std::vector<T>& list) : Value(array()) {
        for (const T& item : list) {
            push(Value(item));
        }
    }

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    static Value array(std::initializer_list<Value> items = {});
    /// `Value::object({{"id", 7}, {"name", name}})`; absent members are left out.
    static Value object();
    static Value object(std::initializer_list<Member> members);
    /// The members in their order, as `set` would leave them one after another: a later member of a key already
    /// given replaces its value where the first stood. Large objects are built without comparing every pair of keys.
    static Value object(std::vector<Member> members);

    Kind kind() const { return KINDS[_data.index()]; }
    bool isAbsent() const { return kind() == Kind::Absent; }
    bool isNull() const { return kind() == Kind::Null; }
    /// Neither absent nor null.
    bool hasValue() const { return kind() > Kind::Null; }
    bool isBool() const { return kind() == Kind::Bool; }
    bool isNumber() const { return kind() == Kind::Number; }
    /// A finite number without a fraction: 5.0 is one.
    bool isInteger() const;
    bool isText() const { return kind() == Kind::Text; }
    bool isArray() const { return kind() == Kind::Array; }
    bool isObject() const { return kind() == Kind::Object; }
    /// Exactly the flag, without coercion.
    bool isTrue() const { return isBool() && std::get<bool>(_data); }
    bool isFalse() const { return isBool() && !std::get<bool>(_data); }

    /// False for absent, null, false, 0, NaN and "".
    bool asBool() const;
    /// Null and "" are 0, flags 0 or 1, numeric text its number; anything else is NaN.
    double asNumber() const;
    /// `asNumber`, cut and wrapped to 32 bits; NaN is 0.
    int asInt() const;
    /// `asNumber`, cut and clamped to 64 bits, and exact for whole numbers and digit texts; NaN is 0.
    std::int64_t asInt64() const;
    /// Numbers in their shortest form, flags as "true" or "false"; "" for absent, null, arrays and objects.
    std::string asText() const;

    /// The same coercions, with a fallback for absent and null.
    bool boolOr(bool fallback) const { return hasValue() ? asBool() : fallback; }
    double numberOr(double fallback) const { return hasValue() ? asNumber() : fallback; }
    int intOr(int fallback) const { return hasValue() ? asInt() : fallback; }
    std::int64_t int64Or(std::int64_t fallback) const { return hasValue() ? asInt64() : fallback; }
    std::string textOr(std::string_view fallback) const;
    std::optional<bool> optionalBool() const;
    std::optional<double> optionalNumber() const;
    std::optional<int> optionalInt() const;
    std::optional<std::int64_t> optionalInt64() const;
    std::optional<std::string> optionalText() const;

    /// An array's items, coerced; empty for anything else.
    std::vector<int> asInts() const;
    std::vector<double> asNumbers() const;
    std::vector<std::string> asTexts() const;

    /// A member or item; absent when there is none. Of a temporary, a copy, so that
    /// `for (const Value& each : answer()["list"].items())` never reads a destroyed value.
    const Value& operator[](std::string_view key) const&;
    const Value& operator[](std::size_t index) const&;
    Value operator[](std::string_view key) &&;
    Value operator[](std::size_t index) &&;
    template <std::size_t Length>
    const Value& operator[](const char (&key)[Length]) const& {
        return (*this)[std::string_view(key)];
    }
    template <std::size_t Length>
    Value operator[](const char (&key)[Length]) && {
        return std::move(*this)[std::string_view(key)];
    }
    bool has(std::string_view key) const { return !(*this)[key].isAbsent(); }
    /// The number of items or members.
    std::size_t size() const;
    const std::vector<Value>& items() const&;
    const std::vector<Member>& members() const&;
    std::vector<Value> items() &&;
    std::vector<Member> members() &&;

    /// Writing a member makes this an object, and writing an item an array, if it is not one. Setting absent erases.
    Value& set(std::string_view key, Value value);
    /// Sets each member of another object.
    Value& merge(const Value& other);
    bool erase(std::string_view key);
    Value& push(Value item);
    /// A member to change in place, added as null when missing. Valid until the next member is added or erased.
    Value& edit(std::string_view key);
    std::vector<Value>& editItems();

    /// Deep and without coercion; the order of members does not count, and NaN equals nothing.
    bool operator==(const Value& other) const;

private:
    /// A document holds a great many values, so each keeps only what its kind needs: whole numbers keep their 64 bits
    /// apart from other numbers, and the rest is text, items or members.
    using Data = std::variant<std::monostate, std::nullptr_t, bool, std::int64_t, double, std::string,
                              std::vector<Value>, std::vector<Member>>;
    /// The kind of each alternative, in order.
    static constexpr Kind KINDS[] = {Kind::Absent, Kind::Null, Kind::Bool,  Kind::Number,
                                     Kind::Number, Kind::Text, Kind::Array, Kind::Object};
    static_assert(std::size(KINDS) == std::variant_size_v<Data>);

    /// What this holds, made the given alternative, empty, unless it is one already.
    template <class Held>
    Held& become();
    /// A flag or a whole number, exactly.
    std::optional<std::int64_t> exactInteger() const;

    Data _data;
};

struct Value::Member {
    std::string key;
    Value value;
};

}  // namespace brannoc
