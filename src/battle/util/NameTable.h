#pragma once

#include <cstddef>
#include <string_view>

namespace brannoc::battle {

/// One row of a table that gives values, mostly the members of an enum, their names in data and on the wire.
template <class T>
struct Named {
    T value;
    std::string_view name;
};

template <class T, std::size_t N>
constexpr T valueNamed(const Named<T> (&table)[N], std::string_view name, T fallback) {
    for (const auto& row : table) {
        if (row.name == name)
            return row.value;
    }
    return fallback;
}

template <class T, std::size_t N>
constexpr std::string_view nameIn(const Named<T> (&table)[N], T value) {
    for (const auto& row : table) {
        if (row.value == value)
            return row.name;
    }
    return {};
}

}  // namespace brannoc::battle
