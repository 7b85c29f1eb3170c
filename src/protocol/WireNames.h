#pragma once

// A closed set that crosses the wire is an enum with one table of its wire names, in the order of its values:
//     template <> struct WireNames<Colour> { static constexpr auto NAMES = wireTable<Colour::Green>("red", "green"); };

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace brannoc {

template <typename Enum>
struct WireNames;

/// The names of the values in their order, up to `Last`, the set's last value, so that each value has one.
template <auto Last, typename... Names>
constexpr auto wireTable(Names... names) {
    static_assert(sizeof...(Names) == static_cast<std::size_t>(Last) + 1, "a wire name for each value of the set");
    return std::array<std::string_view, sizeof...(Names)>{names...};
}

template <typename Enum>
constexpr std::string_view wireName(Enum value) {
    return WireNames<Enum>::NAMES[static_cast<std::size_t>(value)];
}

/// Nothing for a name outside the table, which then equals no value of the set.
template <typename Enum>
constexpr std::optional<Enum> fromWireName(std::string_view name) {
    constexpr const auto& NAMES = WireNames<Enum>::NAMES;
    const auto found = std::ranges::find(NAMES, name);
    if (found == NAMES.end())
        return std::nullopt;
    return static_cast<Enum>(found - NAMES.begin());
}

/// Every value of the set, in order.
template <typename Enum>
constexpr auto allWireValues() {
    std::array<Enum, WireNames<Enum>::NAMES.size()> values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<Enum>(i);
    return values;
}

}  // namespace brannoc
