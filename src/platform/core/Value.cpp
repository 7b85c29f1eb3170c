#include "platform/core/Value.h"

#include "platform/core/Numbers.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace brannoc {
namespace {

const Value& absent() {
    static const Value ABSENT;
    return ABSENT;
}

template <class T>
std::optional<T> readIfPresent(const Value& value, T (Value::*read)() const) {
    return value.hasValue() ? std::optional<T>((value.*read)()) : std::nullopt;
}

const std::vector<Value>& noItems() {
    static const std::vector<Value> NONE;
    return NONE;
}

const std::vector<Value::Member>& noMembers() {
    static const std::vector<Value::Member> NONE;
    return NONE;
}

template <class T>
std::vector<T> readEach(const std::vector<Value>& items, T (Value::*read)() const) {
    std::vector<T> list;
    list.reserve(items.size());
    for (const Value& item : items) {
        list.push_back((item.*read)());
    }
    return list;
}

}  // namespace

Value::Value() : _integer(0) {}
Value::Value(std::nullptr_t) : _kind(Kind::Null) {}
Value::Value(bool flag) : _kind(Kind::Bool), _exactInteger(true), _integer(flag) {}
Value::Value(double number) : _kind(Kind::Number), _number(number) {}
Value::Value(std::int64_t number) : _kind(Kind::Number), _exactInteger(true), _integer(number) {}
Value::Value(const char* text) : Value(std::string(text)) {}
Value::Value(std::string_view text) : Value(std::string(text)) {}
Value::Value(std::string text) : _kind(Kind::Text), _text(std::move(text)) {}

Value::Value(const Value& other) {
    take(other);
}

Value::Value(Value&& other) noexcept {
    take(std::move(other));
}

Value::~Value() {
    release();
}

Value& Value::operator=(Value other) noexcept {
    release();
    take(std::move(other));
    return *this;
}

template <class Source>
void Value::take(Source&& other) {
    _kind = other._kind;
    _exactInteger = other._exactInteger;
    switch (_kind) {
        case Kind::Text: new (&_text) std::string(std::forward<Source>(other)._text); break;
        case Kind::Array: new (&_items) std::vector<Value>(std::forward<Source>(other)._items); break;
        case Kind::Object: new (&_members) std::vector<Member>(std::forward<Source>(other)._members); break;
        case Kind::Number:
            if (!_exactInteger) {
                _number = other._number;
                break;
            }
            [[fallthrough]];
        default: _integer = other._integer;
    }
}

void Value::release() noexcept {
    switch (_kind) {
        case Kind::Text: _text.~basic_string(); break;
        case Kind::Array: _items.~vector(); break;
        case Kind::Object: _members.~vector(); break;
        default: break;
    }
    _kind = Kind::Absent;
    _exactInteger = false;
    _integer = 0;
}

Value Value::array(std::initializer_list<Value> items) {
    Value value;
    value.editItems() = items;
    return value;
}

Value Value::object() {
    Value value;
    value.become(Kind::Object);
    return value;
}

Value Value::object(std::initializer_list<Member> members) {
    Value value = object();
    for (const Member& member : members) {
        value.set(member.key, member.value);
    }
    return value;
}

bool Value::isInteger() const {
    return isNumber() && (_exactInteger || (std::isfinite(_number) && std::trunc(_number) == _number));
}

bool Value::asBool() const {
    if (isText()) {
        return !_text.empty();
    }
    return isArray() || isObject() || std::abs(asNumber()) > 0;
}

double Value::asNumber() const {
    switch (_kind) {
        case Kind::Null: return 0;
        case Kind::Bool:
        case Kind::Number: return _exactInteger ? static_cast<double>(_integer) : _number;
        case Kind::Text: return parseNumber(_text);
        default: return NOT_A_NUMBER;
    }
}

int Value::asInt() const {
    return _exactInteger ? static_cast<int>(_integer) : toInt32(asNumber());
}

std::int64_t Value::asInt64() const {
    if (_exactInteger) {
        return _integer;
    }
    const auto digits = isText() ? parseInteger(_text) : std::nullopt;
    return digits ? *digits : toInt64(asNumber());
}

std::string Value::asText() const {
    switch (_kind) {
        case Kind::Bool: return _integer ? "true" : "false";
        case Kind::Number: return _exactInteger ? std::to_string(_integer) : numberText(_number);
        case Kind::Text: return _text;
        default: return {};
    }
}

std::string Value::textOr(std::string_view fallback) const {
    return hasValue() ? asText() : std::string(fallback);
}

std::optional<bool> Value::optionalBool() const {
    return readIfPresent(*this, &Value::asBool);
}

std::optional<double> Value::optionalNumber() const {
    return readIfPresent(*this, &Value::asNumber);
}

std::optional<int> Value::optionalInt() const {
    return readIfPresent(*this, &Value::asInt);
}

std::optional<std::int64_t> Value::optionalInt64() const {
    return readIfPresent(*this, &Value::asInt64);
}

std::optional<std::string> Value::optionalText() const {
    return readIfPresent(*this, &Value::asText);
}

std::vector<int> Value::asInts() const {
    return readEach(items(), &Value::asInt);
}

std::vector<double> Value::asNumbers() const {
    return readEach(items(), &Value::asNumber);
}

std::vector<std::string> Value::asTexts() const {
    return readEach(items(), &Value::asText);
}

const Value& Value::operator[](std::string_view key) const& {
    for (const Member& member : members()) {
        if (member.key == key) {
            return member.value;
        }
    }
    return absent();
}

const Value& Value::operator[](std::size_t index) const& {
    const std::vector<Value>& list = items();
    return index < list.size() ? list[index] : absent();
}

Value Value::operator[](std::string_view key) && {
    if (!isObject()) {
        return {};
    }
    for (Member& member : _members) {
        if (member.key == key) {
            return std::move(member.value);
        }
    }
    return {};
}

Value Value::operator[](std::size_t index) && {
    return isArray() && index < _items.size() ? std::move(_items[index]) : Value{};
}

std::size_t Value::size() const {
    return items().size() + members().size();
}

const std::vector<Value>& Value::items() const& {
    return isArray() ? _items : noItems();
}

const std::vector<Value::Member>& Value::members() const& {
    return isObject() ? _members : noMembers();
}

std::vector<Value> Value::items() && {
    return isArray() ? std::move(_items) : std::vector<Value>{};
}

std::vector<Value::Member> Value::members() && {
    return isObject() ? std::move(_members) : std::vector<Member>{};
}

Value& Value::set(std::string_view key, Value value) {
    become(Kind::Object);
    if (value.isAbsent()) {
        erase(key);
    } else {
        edit(key) = std::move(value);
    }
    return *this;
}

Value& Value::merge(const Value& other) {
    for (const Member& member : other.members()) {
        set(member.key, member.value);
    }
    return *this;
}

bool Value::erase(std::string_view key) {
    if (!isObject()) {
        return false;
    }
    const auto found = std::find_if(_members.begin(), _members.end(), [&](const Member& m) { return m.key == key; });
    if (found == _members.end()) {
        return false;
    }
    _members.erase(found);
    return true;
}

Value& Value::push(Value item) {
    editItems().push_back(std::move(item));
    return *this;
}

Value& Value::edit(std::string_view key) {
    become(Kind::Object);
    for (Member& member : _members) {
        if (member.key == key) {
            return member.value;
        }
    }
    _members.push_back({std::string(key), nullptr});
    return _members.back().value;
}

std::vector<Value>& Value::editItems() {
    become(Kind::Array);
    return _items;
}

bool Value::operator==(const Value& other) const {
    if (_kind != other._kind || size() != other.size()) {
        return false;
    }
    switch (_kind) {
        case Kind::Bool:
        case Kind::Number:
            return _exactInteger && other._exactInteger ? _integer == other._integer : asNumber() == other.asNumber();
        case Kind::Text: return _text == other._text;
        case Kind::Array: return _items == other._items;
        case Kind::Object:
            return std::all_of(_members.begin(), _members.end(),
                               [&](const Member& member) { return member.value == other[member.key]; });
        default: return true;
    }
}

void Value::become(Kind kind) {
    if (_kind == kind) {
        return;
    }
    release();
    switch (kind) {
        case Kind::Text: new (&_text) std::string(); break;
        case Kind::Array: new (&_items) std::vector<Value>(); break;
        case Kind::Object: new (&_members) std::vector<Member>(); break;
        default: break;
    }
    _kind = kind;
}

}  // namespace brannoc
