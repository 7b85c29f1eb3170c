#pragma once

// A value of a closed set as the other end words it, where the game shows a word that it does not know as it is: the
// value is one of the set, or nothing, or a word outside the set that is kept as it came, to be shown and written back
// unchanged.

#include "protocol/WireNames.h"

#include <optional>
#include <string>
#include <string_view>

namespace brannoc {

template <typename Enum>
class WireWord {
public:
    /// Says nothing.
    WireWord() = default;
    WireWord(Enum value) : _value(value) {}

    /// An empty word says nothing.
    static WireWord read(std::string_view word) {
        WireWord read;
        read._value = fromWireName<Enum>(word);
        if (!read._value)
            read._other = word;
        return read;
    }

    /// Nothing for a word outside the set, or none.
    std::optional<Enum> value() const { return _value; }
    std::string_view word() const { return _value ? wireName(*_value) : std::string_view(_other); }
    bool empty() const { return !_value && _other.empty(); }

    bool operator==(const WireWord&) const = default;
    bool operator==(Enum value) const { return _value == value; }

private:
    std::optional<Enum> _value;
    std::string _other;
};

}  // namespace brannoc
