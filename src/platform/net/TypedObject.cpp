/*
 * Holds dynamically typed values in a variant, reads them back leniently and converts them to and
 * from JSON values. TypedValue::type() is the variant's index cast to WireType, so the Storage
 * alternatives and the enum must keep the same order. TypedObject keeps its fields in a vector and
 * finds keys by linear search. Its getters go through operator[], which yields a shared Null for
 * an absent key, and then through the matching TypedValue reader, which falls back on a type it
 * does not accept. Objects and arrays nest, so conversion, comparison and copying recurse through
 * both classes.
 */
#include "platform/net/TypedObject.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "platform/core/Json.h"
#include "platform/core/Numbers.h"

namespace brannoc {
namespace {

// The result refers into `storage` or to a static empty T shared by all misses, so it is valid
// only until the value that owns the storage is changed or destroyed.
template <typename T>
const T& heldOrEmpty(const TypedValue::Storage& storage) {
    static const T EMPTY;
    const T* held = std::get_if<T>(&storage);
    return held ? *held : EMPTY;
}

/// The elements of any kind of array, each read by `read`.
template <typename T, typename Read>
std::vector<T> readElements(const TypedValue::Storage& storage, Read read) {
    std::vector<T> result;
    std::visit(
        [&]<typename Held>(const Held& held) {
            // The vectors are found by their allocator. std::string has one too and must be left
            // out, or a text would be read character by character. Scalars, texts and objects
            // leave the result empty.
            if constexpr (requires { held.get_allocator(); } && !std::is_same_v<Held, std::string>) {
                if constexpr (std::is_same_v<typename Held::value_type, T>) {
                    result = held;
                } else {
                    // Elements that are not yet TypedValues become temporary ones for `read`. One
                    // of the wrong kind reads as the default, so positions are kept: {7, "x", 3}
                    // read as ints gives 7, 0, 3.
                    for (const auto& element : held)
                        result.push_back(read(element));
                }
            }
        },
        storage);
    return result;
}

// The generic overload at the end takes the alternatives not named before it, because a
// non-template overload wins over a template that matches equally well.
struct ToValue {
    Value operator()(std::monostate) const { return nullptr; }
    // The distinction between Text and String is lost here: a Text that goes through JSON comes
    // back from fromValue as a String.
    Value operator()(const LongText& text) const { return text.text; }
    Value operator()(const TypedObject& object) const { return object.toValue(); }
    Value operator()(const TypedArray& array) const {
        Value list = Value::array();
        for (const TypedValue& element : array)
            list.push(element.toValue());
        return list;
    }
    Value operator()(const auto& plain) const { return Value(plain); }
};

}  // namespace

// The key is copied into a std::string, so the view need only live for the call.
TypedField::TypedField(std::string_view key, TypedValue value) : key(key), value(std::move(value)) {}
bool TypedField::operator==(const TypedField& other) const = default;

TypedValue::TypedValue() = default;
TypedValue::TypedValue(std::nullptr_t) {}
// The argument's C++ type picks the alternative: 5 makes an Int, std::int64_t{5} a Long, and the
// two do not compare equal. An unsigned int matches several overloads equally well and needs a
// cast to compile.
TypedValue::TypedValue(std::int8_t value) : _storage(value) {}
TypedValue::TypedValue(std::int16_t value) : _storage(value) {}
TypedValue::TypedValue(std::int32_t value) : _storage(value) {}
TypedValue::TypedValue(std::int64_t value) : _storage(value) {}
TypedValue::TypedValue(float value) : _storage(value) {}
TypedValue::TypedValue(double value) : _storage(value) {}
// A literal converts equally well to std::string_view and std::string, so without this overload it
// would be ambiguous. The pointer must not be null.
TypedValue::TypedValue(const char* value) : _storage(std::string(value)) {}
TypedValue::TypedValue(std::string_view value) : _storage(std::string(value)) {}
TypedValue::TypedValue(std::string value) : _storage(std::move(value)) {}
TypedValue::TypedValue(LongText value) : _storage(std::move(value)) {}
TypedValue::TypedValue(ByteArray value) : _storage(std::move(value)) {}
TypedValue::TypedValue(std::vector<int> value) : _storage(std::move(value)) {}
TypedValue::TypedValue(std::vector<float> value) : _storage(std::move(value)) {}
TypedValue::TypedValue(std::vector<double> value) : _storage(std::move(value)) {}
TypedValue::TypedValue(StringArray value) : _storage(std::move(value)) {}
TypedValue::TypedValue(TypedArray value) : _storage(std::move(value)) {}
TypedValue::TypedValue(TypedObject value) : _storage(std::move(value)) {}
TypedValue::TypedValue(const TypedValue&) = default;
TypedValue::TypedValue(TypedValue&&) noexcept = default;
TypedValue& TypedValue::operator=(const TypedValue&) = default;
TypedValue& TypedValue::operator=(TypedValue&&) noexcept = default;
TypedValue::~TypedValue() = default;

// Called by the templated bool constructor once the value is Null. A Bool lies outside the range
// of isNumber(), so asInt() on it gives the fallback, not 0 or 1.
void TypedValue::setBool(bool value) {
    _storage = value;
}

bool TypedValue::operator==(const TypedValue& other) const {
    return _storage == other._storage;
}

TypedValue TypedValue::fromValue(const Value& value) {
    if (value.isBool())
        return value.asBool();
    // Both branches are wrapped because a bare int and double in one conditional would both come
    // out as double. 3.0 becomes an Int, 2.5 a Double.
    if (value.isNumber())
        return value.asInt() == value.asNumber() ? TypedValue(value.asInt()) : TypedValue(value.asNumber());
    if (value.isText())
        return value.asText();
    if (value.isObject())
        return TypedObject::fromValue(value);
    if (!value.isArray())
        return {};
    // Lists are not packed even when their items are alike: [1, 2] becomes an Array of two Ints,
    // not an IntArray, though asInts() reads both.
    TypedArray array;
    for (const Value& item : value.items())
        array.push_back(fromValue(item));
    return array;
}

Value TypedValue::toValue() const {
    return std::visit(ToValue{}, _storage);
}

// Numbers do not pass for flags: an Int 1 gives the fallback.
bool TypedValue::asBool(bool fallback) const {
    return type() == WireType::Bool ? std::get<bool>(_storage) : fallback;
}

// A Long outside the range of int keeps its low 32 bits: 4294967301 reads as 5.
int TypedValue::asInt(int fallback) const {
    return static_cast<int>(asLong(fallback));
}

std::int64_t TypedValue::asLong(std::int64_t fallback) const {
    // A Long is returned directly because a double has only 53 bits of precision: 9007199254740993
    // would come back as 9007199254740992. Bytes, shorts and ints fit a double exactly and can
    // take the way below.
    if (const auto* exact = std::get_if<std::int64_t>(&_storage))
        return *exact;
    return isNumber() ? toInt64(asDouble()) : fallback;
}

double TypedValue::asDouble(double fallback) const {
    // std::get throws on the wrong alternative, so each case must name the type that stands at its
    // WireType's position in Storage.
    switch (type()) {
        case WireType::Byte: return std::get<std::int8_t>(_storage);
        case WireType::Short: return std::get<std::int16_t>(_storage);
        case WireType::Int: return std::get<std::int32_t>(_storage);
        case WireType::Long: return static_cast<double>(std::get<std::int64_t>(_storage));
        case WireType::Float: return std::get<float>(_storage);
        case WireType::Double: return std::get<double>(_storage);
        default: return fallback;
    }
}

std::string TypedValue::asString(std::string_view fallback) const {
    if (const auto* text = std::get_if<std::string>(&_storage))
        return *text;
    if (const auto* text = std::get_if<LongText>(&_storage))
        return text->text;
    return std::string(fallback);
}

const TypedObject& TypedValue::asObject() const {
    return heldOrEmpty<TypedObject>(_storage);
}
const TypedArray& TypedValue::asArray() const {
    return heldOrEmpty<TypedArray>(_storage);
}
// Only a ByteArray counts here; unlike asInts(), this does not gather bytes from a typed array of
// numbers.
const ByteArray& TypedValue::asBytes() const {
    return heldOrEmpty<ByteArray>(_storage);
}

StringArray TypedValue::asStrings() const {
    return readElements<std::string>(_storage, [](const TypedValue& element) { return element.asString(); });
}
// A ByteArray is read too: its unsigned elements promote to int, so the byte 200 reads as 200.
std::vector<int> TypedValue::asInts() const {
    return readElements<int>(_storage, [](const TypedValue& element) { return element.asInt(); });
}
std::vector<double> TypedValue::asDoubles() const {
    return readElements<double>(_storage, [](const TypedValue& element) { return element.asDouble(); });
}

// TypedField is incomplete where the header defines TypedObject, and a vector of it can only be
// copied or destroyed once it is complete, as it is here.
TypedObject::TypedObject() = default;
TypedObject::TypedObject(const TypedObject&) = default;
TypedObject::TypedObject(TypedObject&&) noexcept = default;
TypedObject& TypedObject::operator=(const TypedObject&) = default;
TypedObject& TypedObject::operator=(TypedObject&&) noexcept = default;
TypedObject::~TypedObject() = default;

// Going through put() lets a later duplicate win while the key keeps its first place: {a: 1, b: 2,
// a: 3} gives a = 3, b = 2.
TypedObject::TypedObject(std::initializer_list<TypedField> fields) {
    for (const auto& [key, value] : fields)
        put(key, value);
}

TypedObject TypedObject::fromValue(const Value& object) {
    TypedObject result;
    // Appends without put()'s search, so the time stays linear, but repeated keys would not be
    // merged here.
    for (const auto& [key, value] : object.members())
        result._fields.emplace_back(key, TypedValue::fromValue(value));
    return result;
}

Value TypedObject::toValue() const {
    Value object = Value::object();
    for (const auto& [key, value] : _fields)
        object.set(key, value.toValue());
    return object;
}

// Replaces in place or appends, which keeps keys unique and in their first order. Appending may
// reallocate, so pointers from find() do not outlive it.
TypedObject& TypedObject::put(std::string_view key, TypedValue value) {
    for (TypedField& field : _fields) {
        if (field.key != key)
            continue;
        field.value = std::move(value);
        return *this;
    }
    _fields.emplace_back(key, std::move(value));
    return *this;
}

// The parameter type widens the number before put() sees it, so putLong(key, 5) stores a Long
// where put(key, 5) stores an Int.
TypedObject& TypedObject::putLong(std::string_view key, std::int64_t value) {
    return put(key, value);
}

TypedObject& TypedObject::putText(std::string_view key, std::string text) {
    return put(key, LongText{std::move(text)});
}

// Values of `other` win. A nested object is replaced whole, not merged field by field.
TypedObject& TypedObject::merge(const TypedObject& other) {
    for (const auto& [key, value] : other)
        put(key, value);
    return *this;
}

void TypedObject::remove(std::string_view key) {
    std::erase_if(_fields, [&](const TypedField& field) { return field.key == key; });
}

// The pointer is null only for an absent key; a key that holds Null is found, and has() is true
// for it.
const TypedValue* TypedObject::find(std::string_view key) const {
    for (const TypedField& field : *this) {
        if (field.key == key)
            return &field.value;
    }
    return nullptr;
}

// Never inserts, unlike std::map. An absent key and a stored Null look the same to the caller.
const TypedValue& TypedObject::operator[](std::string_view key) const {
    static const TypedValue ABSENT;
    const TypedValue* value = find(key);
    return value ? *value : ABSENT;
}

StringArray TypedObject::keys() const {
    StringArray keys;
    for (const TypedField& field : _fields)
        keys.push_back(field.key);
    return keys;
}

// Uses has(), so a key that is present with a Null value does not count as missing.
StringArray TypedObject::missing(std::initializer_list<std::string_view> required) const {
    StringArray absent;
    for (const std::string_view key : required) {
        if (!has(key))
            absent.emplace_back(key);
    }
    return absent;
}

bool TypedObject::getBool(std::string_view key, bool fallback) const {
    return (*this)[key].asBool(fallback);
}
int TypedObject::getInt(std::string_view key, int fallback) const {
    return (*this)[key].asInt(fallback);
}
std::int64_t TypedObject::getLong(std::string_view key, std::int64_t fallback) const {
    return (*this)[key].asLong(fallback);
}
double TypedObject::getDouble(std::string_view key, double fallback) const {
    return (*this)[key].asDouble(fallback);
}
std::string TypedObject::getString(std::string_view key, std::string_view fallback) const {
    return (*this)[key].asString(fallback);
}
// An absent key gives an empty object, so calls can be chained without checks:
// getObject(a).getInt(b) ends in the fallback 0.
const TypedObject& TypedObject::getObject(std::string_view key) const {
    return (*this)[key].asObject();
}
const TypedArray& TypedObject::getArray(std::string_view key) const {
    return (*this)[key].asArray();
}
const ByteArray& TypedObject::getBytes(std::string_view key) const {
    return (*this)[key].asBytes();
}
StringArray TypedObject::getStrings(std::string_view key) const {
    return (*this)[key].asStrings();
}
std::vector<int> TypedObject::getInts(std::string_view key) const {
    return (*this)[key].asInts();
}
std::vector<double> TypedObject::getDoubles(std::string_view key) const {
    return (*this)[key].asDoubles();
}
Value TypedObject::getJson(std::string_view key) const {
    return tryParseJson(getString(key));
}

// Only Null gives nothing. A value of another type still gives the plain getter's default, so
// optInt on a text holds 0.
std::optional<bool> TypedObject::optBool(std::string_view key) const {
    return (*this)[key].isNull() ? std::nullopt : std::optional(getBool(key));
}
std::optional<int> TypedObject::optInt(std::string_view key) const {
    return (*this)[key].isNull() ? std::nullopt : std::optional(getInt(key));
}
std::optional<std::int64_t> TypedObject::optLong(std::string_view key) const {
    return (*this)[key].isNull() ? std::nullopt : std::optional(getLong(key));
}
std::optional<double> TypedObject::optDouble(std::string_view key) const {
    return (*this)[key].isNull() ? std::nullopt : std::optional(getDouble(key));
}
std::optional<std::string> TypedObject::optString(std::string_view key) const {
    return (*this)[key].isNull() ? std::nullopt : std::optional(getString(key));
}

std::size_t TypedObject::size() const {
    return _fields.size();
}
bool TypedObject::empty() const {
    return _fields.empty();
}
const TypedField* TypedObject::begin() const {
    return _fields.data();
}
const TypedField* TypedObject::end() const {
    return _fields.data() + _fields.size();
}
// Order counts, because the vectors are compared field by field: {a: 1, b: 2} differs from {b: 2,
// a: 1}.
bool TypedObject::operator==(const TypedObject& other) const {
    return _fields == other._fields;
}

}  // namespace brannoc
