/*
 * Implements a dynamic value held in a variant: null, flag, number, text, array, object or nothing
 * at all. Reading never changes the type held: a mismatch converts or yields an empty result, and
 * lookups that fail return one shared absent value, so they can be chained. Editing goes through
 * `become`, which replaces content of another type with an empty container. Objects are vectors of
 * members in insertion order, searched linearly, and `set` keeps their keys unique.
 */
#include "platform/core/Value.h"

#include "platform/core/Numbers.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <unordered_map>

namespace brannoc {
namespace {

// Lives as long as the program, so the lookups can return a reference to it even when they find
// nothing.
const Value& absent() {
    static const Value ABSENT;
    return ABSENT;
}

// The reader is not called when `hasValue` is false, which lets callers tell a missing value from
// one that reads as 0 or as empty text.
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

// Gives one result per item, whatever the item holds, so positions match those of the array. A
// value that is not an array gives an empty list.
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

Value::Value() = default;
Value::Value(std::nullptr_t) : _data(nullptr) {}
Value::Value(bool flag) : _data(std::in_place_type<bool>, flag) {}
Value::Value(double number) : _data(std::in_place_type<double>, number) {}
Value::Value(std::int64_t number) : _data(std::in_place_type<std::int64_t>, number) {}
// Without this overload a string literal would become a flag, since C++ prefers the built-in
// conversion from pointer to bool over one that constructs a string.
Value::Value(const char* text) : Value(std::string(text)) {}
Value::Value(std::string_view text) : Value(std::string(text)) {}
Value::Value(std::string text) : _data(std::in_place_type<std::string>, std::move(text)) {}
Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value::~Value() = default;

// The copy is made before anything here is let go of, and moving never throws: a failed copy leaves this as it was.
Value& Value::operator=(Value other) noexcept {
    _data = std::move(other._data);
    return *this;
}

// Returns the content if it already has this type. Otherwise the old content is destroyed and an
// empty `Held` takes its place, so references into the old content dangle.
template <class Held>
Held& Value::become() {
    if (Held* held = std::get_if<Held>(&_data)) {
        return *held;
    }
    return _data.emplace<Held>();
}

// Covers flags, as 0 or 1, and 64-bit integers. A double gives nothing even when it is whole, and
// callers then convert it by way of `asNumber`.
std::optional<std::int64_t> Value::exactInteger() const {
    if (const bool* flag = std::get_if<bool>(&_data)) {
        return *flag;
    }
    if (const std::int64_t* whole = std::get_if<std::int64_t>(&_data)) {
        return *whole;
    }
    return std::nullopt;
}

Value Value::array(std::initializer_list<Value> items) {
    Value value;
    value.editItems() = items;
    return value;
}

Value Value::object() {
    Value value;
    // Makes an empty object distinct from an absent value even before any member is set.
    value.become<std::vector<Member>>();
    return value;
}

Value Value::object(std::initializer_list<Member> members) {
    Value value = object();
    // Going through `set` lets a later duplicate overwrite the earlier value in its place, and an
    // absent value remove the key.
    for (const Member& member : members) {
        value.set(member.key, member.value);
    }
    return value;
}

Value Value::object(std::vector<Member> members) {
    Value value = object();
    // An absent value has to remove an earlier member of the same key, which the folding below
    // cannot do, so such lists take the slower way through `set`.
    if (std::ranges::any_of(members, [](const Member& member) { return member.value.isAbsent(); })) {
        for (Member& member : members) {
            value.set(member.key, std::move(member.value));
        }
        return value;
    }
    // The members are folded in place: each keeps its first place, with the last value given for its key. Below this
    // many, looking along the members already kept costs less than a table of them.
    constexpr std::size_t FEW_MEMBERS = 16;
    std::unordered_map<std::string_view, std::size_t> firstPlaces;
    const bool few = members.size() < FEW_MEMBERS;
    if (!few) {
        firstPlaces.reserve(members.size());
    }
    // Members before `kept` are final and have distinct keys. For keys a, b, a, c the second a
    // overwrites the value at 0, c moves from 3 to 2, and the erase at the end leaves a, b, c.
    std::size_t kept = 0;
    for (std::size_t at = 0; at < members.size(); ++at) {
        std::size_t place = kept;
        if (few) {
            // A search without a match ends at `kept`, which marks the member as new.
            place = static_cast<std::size_t>(std::ranges::find(members.begin(),
                                                               members.begin() + static_cast<std::ptrdiff_t>(kept),
                                                               members[at].key, &Member::key) -
                                             members.begin());
        } else if (const auto found = firstPlaces.find(members[at].key); found != firstPlaces.end()) {
            place = found->second;
        }
        if (place < kept) {
            members[place].value = std::move(members[at].value);
            continue;
        }
        // Skips moving a member onto itself.
        if (kept != at) {
            members[kept] = std::move(members[at]);
        }
        if (!few) {
            // Added only after the move: the table's keys are views into the members, so they must
            // point at the final slot. They stay valid because the vector is not resized while the
            // loop runs.
            firstPlaces.emplace(members[kept].key, kept);
        }
        ++kept;
    }
    members.erase(members.begin() + static_cast<std::ptrdiff_t>(kept), members.end());
    value.become<std::vector<Member>>() = std::move(members);
    return value;
}

bool Value::isInteger() const {
    if (const double* number = std::get_if<double>(&_data)) {
        // The check for finite is needed because infinity equals its own truncation.
        return std::isfinite(*number) && std::trunc(*number) == *number;
    }
    return std::holds_alternative<std::int64_t>(_data);
}

bool Value::asBool() const {
    if (const std::string* text = std::get_if<std::string>(&_data)) {
        // Any text that is not empty counts as true, "0" and "false" included.
        return !text->empty();
    }
    // Arrays and objects are true even when empty. Comparing the magnitude with 0 makes NaN false,
    // where a plain test for not being 0 would make it true.
    return isArray() || isObject() || std::abs(asNumber()) > 0;
}

double Value::asNumber() const {
    return std::visit(
        [](const auto& held) -> double {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, std::nullptr_t>) {
                return 0;
            } else if constexpr (std::is_arithmetic_v<Held>) {
                return static_cast<double>(held);
            } else if constexpr (std::is_same_v<Held, std::string>) {
                return parseNumber(held);
            } else {
                return NOT_A_NUMBER;
            }
        },
        _data);
}

int Value::asInt() const {
    const auto exact = exactInteger();
    // An exact integer keeps its low 32 bits: 4294967301, which is 2^32 + 5, gives 5.
    return exact ? static_cast<int>(*exact) : toInt32(asNumber());
}

std::int64_t Value::asInt64() const {
    if (const auto exact = exactInteger()) {
        return *exact;
    }
    // Text is tried as an integer first because a double is exact only up to 2^53: by that route
    // "9007199254740993" would end in 2.
    const std::string* text = std::get_if<std::string>(&_data);
    const auto digits = text ? parseInteger(*text) : std::nullopt;
    return digits ? *digits : toInt64(asNumber());
}

std::string Value::asText() const {
    if (const bool* flag = std::get_if<bool>(&_data)) {
        return *flag ? "true" : "false";
    }
    if (const std::int64_t* whole = std::get_if<std::int64_t>(&_data)) {
        return std::to_string(*whole);
    }
    if (const double* number = std::get_if<double>(&_data)) {
        return numberText(*number);
    }
    const std::string* text = std::get_if<std::string>(&_data);
    // Null, absent values, arrays and objects all read as empty text.
    return text ? *text : std::string();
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

// The reference points into this value, so it must not be kept across a change to the object. On
// anything but an object the member list is empty and the result absent.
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

// On a temporary the member is moved out and returned by value, as a reference would dangle once
// the temporary is gone.
Value Value::operator[](std::string_view key) && {
    if (auto* list = std::get_if<std::vector<Member>>(&_data)) {
        for (Member& member : *list) {
            if (member.key == key) {
                return std::move(member.value);
            }
        }
    }
    return {};
}

Value Value::operator[](std::size_t index) && {
    auto* list = std::get_if<std::vector<Value>>(&_data);
    return list && index < list->size() ? std::move((*list)[index]) : Value{};
}

std::size_t Value::size() const {
    // At least one of the two lists is empty, so the sum is the count of whichever is held. Texts
    // and numbers have size 0.
    return items().size() + members().size();
}

const std::vector<Value>& Value::items() const& {
    const auto* list = std::get_if<std::vector<Value>>(&_data);
    return list ? *list : noItems();
}

const std::vector<Value::Member>& Value::members() const& {
    const auto* list = std::get_if<std::vector<Member>>(&_data);
    return list ? *list : noMembers();
}

std::vector<Value> Value::items() && {
    auto* list = std::get_if<std::vector<Value>>(&_data);
    return list ? std::move(*list) : std::vector<Value>{};
}

std::vector<Value::Member> Value::members() && {
    auto* list = std::get_if<std::vector<Member>>(&_data);
    return list ? std::move(*list) : std::vector<Member>{};
}

// The value is taken by copy, so a part of this same value may be passed in: it is complete before
// `become` can discard the old content. Setting an absent value on something that is not an object
// still leaves an empty object.
Value& Value::set(std::string_view key, Value value) {
    become<std::vector<Member>>();
    if (value.isAbsent()) {
        erase(key);
    } else {
        edit(key) = std::move(value);
    }
    return *this;
}

Value& Value::merge(const Value& other) {
    // Members are replaced whole, so nested objects are not merged. If `other` is not an object,
    // this value stays as it was, type included.
    for (const Member& member : other.members()) {
        set(member.key, member.value);
    }
    return *this;
}

bool Value::erase(std::string_view key) {
    auto* list = std::get_if<std::vector<Member>>(&_data);
    if (!list) {
        return false;
    }
    const auto found = std::find_if(list->begin(), list->end(), [&](const Member& m) { return m.key == key; });
    if (found == list->end()) {
        return false;
    }
    // Moves the later members down, which keeps their order but invalidates references to them.
    list->erase(found);
    return true;
}

Value& Value::push(Value item) {
    // Anything but an array is first replaced with an empty one, so its old content is lost.
    editItems().push_back(std::move(item));
    return *this;
}

Value& Value::edit(std::string_view key) {
    auto& list = become<std::vector<Member>>();
    for (Member& member : list) {
        if (member.key == key) {
            return member.value;
        }
    }
    // A new member starts as null and stays so unless the caller assigns to it. Adding it may
    // reallocate the list, which invalidates references from earlier calls.
    list.push_back({std::string(key), nullptr});
    return list.back().value;
}

std::vector<Value>& Value::editItems() {
    return become<std::vector<Value>>();
}

bool Value::operator==(const Value& other) const {
    if (kind() != other.kind() || size() != other.size()) {
        return false;
    }
    switch (kind()) {
        case Kind::Bool:
        case Kind::Number: {
            const auto exact = exactInteger();
            const auto otherExact = other.exactInteger();
            // Two exact integers are compared as such, since large neighbours can round to the
            // same double. In a mixed pair, integer 3 equals double 3.0. NaN equals nothing, not
            // even a copy of itself.
            return exact && otherExact ? *exact == *otherExact : asNumber() == other.asNumber();
        }
        case Kind::Text: return std::get<std::string>(_data) == std::get<std::string>(other._data);
        case Kind::Array: return items() == other.items();
        case Kind::Object:
            // The order of members does not matter. With sizes equal and keys unique, looking up
            // each member of one side in the other is enough; a key missing there reads as absent.
            return std::all_of(members().begin(), members().end(),
                               [&](const Member& member) { return member.value == other[member.key]; });
        // The remaining kinds carry no content, so equal kinds mean equal values.
        default: return true;
    }
}

}  // namespace brannoc
