#pragma once

// What travels between client and server: key-value objects and arrays whose every value has a wire type.
//
//     TypedObject{{KEY_INDEX, 2}, {KEY_DECK, ids}}.put(KEY_TIMESTAMP, nowMs).putText(KEY_BODY, body)
//     int gems = answer.getInt(KEY_GEM);  std::optional<std::string> why = answer.optString(KEY_MESSAGE_ID);
//
// The C++ type picks the wire type. Reads never fail: any number reads as any other, both kinds of text as a string,
// and what is absent or of another kind as the fallback. All three types are plain values: a copy is deep.

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace brannoc {

class TypedValue;
class Value;
struct TypedField;

/// The numbers are the type's byte on the wire.
enum class WireType : std::uint8_t {
    Null,
    Bool,
    Byte,
    Short,
    Int,
    Long,
    Float,
    Double,
    String,
    Text,
    ByteArray,
    IntArray,
    FloatArray,
    DoubleArray,
    StringArray,
    Array,
    Object,
};

using ByteArray = std::vector<std::uint8_t>;
using StringArray = std::vector<std::string>;
using TypedArray = std::vector<TypedValue>;

/// A long text, which is a wire type of its own.
struct LongText {
    std::string text;
    bool operator==(const LongText&) const = default;
};

/// Keys with typed values, in the order in which they were first put.
class TypedObject {
public:
    TypedObject();
    TypedObject(std::initializer_list<TypedField> fields);
    TypedObject(const TypedObject&);
    TypedObject(TypedObject&&) noexcept;
    TypedObject& operator=(const TypedObject&);
    TypedObject& operator=(TypedObject&&) noexcept;
    ~TypedObject();

    /// Whole numbers that fit become ints, other numbers doubles, lists typed arrays. A non-object gives an empty one.
    static TypedObject fromValue(const Value& object);
    Value toValue() const;

    TypedObject& put(std::string_view key, TypedValue value);
    TypedObject& putLong(std::string_view key, std::int64_t value);
    TypedObject& putText(std::string_view key, std::string text);
    /// Puts the value if there is one.
    template <typename T>
    TypedObject& putIf(std::string_view key, const std::optional<T>& value) {
        return value ? put(key, *value) : *this;
    }
    TypedObject& merge(const TypedObject& other);
    void remove(std::string_view key);

    bool has(std::string_view key) const { return find(key) != nullptr; }
    const TypedValue* find(std::string_view key) const;
    /// Null when absent.
    const TypedValue& operator[](std::string_view key) const;
    StringArray keys() const;
    /// Those of `required` that are absent, in their order.
    StringArray missing(std::initializer_list<std::string_view> required) const;

    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    std::int64_t getLong(std::string_view key, std::int64_t fallback = 0) const;
    double getDouble(std::string_view key, double fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    const TypedObject& getObject(std::string_view key) const;
    const TypedArray& getArray(std::string_view key) const;
    const ByteArray& getBytes(std::string_view key) const;
    StringArray getStrings(std::string_view key) const;
    std::vector<int> getInts(std::string_view key) const;
    std::vector<double> getDoubles(std::string_view key) const;
    /// Parses a text that holds JSON; absent when it does not.
    Value getJson(std::string_view key) const;

    // Nothing when the key is absent or null.
    std::optional<bool> optBool(std::string_view key) const;
    std::optional<int> optInt(std::string_view key) const;
    std::optional<std::int64_t> optLong(std::string_view key) const;
    std::optional<double> optDouble(std::string_view key) const;
    std::optional<std::string> optString(std::string_view key) const;

    std::size_t size() const;
    bool empty() const;
    const TypedField* begin() const;
    const TypedField* end() const;
    bool operator==(const TypedObject& other) const;

private:
    std::vector<TypedField> _fields;
};

/// One value of any wire type.
class TypedValue {
public:
    using Storage = std::variant<std::monostate, bool, std::int8_t, std::int16_t, std::int32_t, std::int64_t, float,
                                 double, std::string, LongText, ByteArray, std::vector<int>, std::vector<float>,
                                 std::vector<double>, StringArray, TypedArray, TypedObject>;

    TypedValue();
    TypedValue(std::nullptr_t);
    template <std::same_as<bool> Bool>  // so that no pointer passes for a flag
    TypedValue(Bool value) : TypedValue() {
        setBool(value);
    }
    TypedValue(std::int8_t value);
    TypedValue(std::int16_t value);
    TypedValue(std::int32_t value);
    TypedValue(std::int64_t value);
    TypedValue(float value);
    TypedValue(double value);
    TypedValue(const char* value);
    TypedValue(std::string_view value);
    TypedValue(std::string value);
    TypedValue(LongText value);
    TypedValue(ByteArray value);
    TypedValue(std::vector<int> value);
    TypedValue(std::vector<float> value);
    TypedValue(std::vector<double> value);
    TypedValue(StringArray value);
    TypedValue(TypedArray value);
    TypedValue(TypedObject value);
    TypedValue(const TypedValue&);
    TypedValue(TypedValue&&) noexcept;
    TypedValue& operator=(const TypedValue&);
    TypedValue& operator=(TypedValue&&) noexcept;
    ~TypedValue();

    static TypedValue fromValue(const Value& value);
    Value toValue() const;

    WireType type() const { return static_cast<WireType>(_storage.index()); }
    bool isNull() const { return type() == WireType::Null; }
    bool isNumber() const { return type() >= WireType::Byte && type() <= WireType::Double; }
    bool isArray() const { return type() == WireType::Array; }
    bool isObject() const { return type() == WireType::Object; }

    bool asBool(bool fallback = false) const;
    int asInt(int fallback = 0) const;
    std::int64_t asLong(std::int64_t fallback = 0) const;
    double asDouble(double fallback = 0) const;
    std::string asString(std::string_view fallback = {}) const;
    const TypedObject& asObject() const;
    const TypedArray& asArray() const;
    const ByteArray& asBytes() const;
    // These three read a packed array and a typed array alike.
    StringArray asStrings() const;
    std::vector<int> asInts() const;
    std::vector<double> asDoubles() const;

    const Storage& storage() const { return _storage; }
    bool operator==(const TypedValue& other) const;

private:
    void setBool(bool value);

    Storage _storage;
};

struct TypedField {
    TypedField(std::string_view key, TypedValue value);
    bool operator==(const TypedField& other) const;

    std::string key;
    TypedValue value;
};

}  // namespace brannoc
