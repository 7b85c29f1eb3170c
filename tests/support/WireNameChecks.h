#pragma once

// Pins the wire names of a closed set, which stored records and the other end rely on.

#include "protocol/WireNames.h"

#include <gtest/gtest.h>

#include <set>

namespace brannoc {

/// Every value is named, the names differ, each reads back as its own value, and each is the one expected.
template <typename Enum>
void expectWireNames(std::initializer_list<std::pair<Enum, std::string_view>> expected) {
    std::set<std::string_view> names;
    for (const Enum value : allWireValues<Enum>()) {
        const std::string_view name = wireName(value);
        EXPECT_FALSE(name.empty());
        EXPECT_TRUE(names.insert(name).second) << name;
        EXPECT_EQ(fromWireName<Enum>(name), value) << name;
    }
    EXPECT_EQ(names.size(), expected.size());
    for (const auto& [value, name] : expected)
        EXPECT_EQ(wireName(value), name);
}

}  // namespace brannoc
