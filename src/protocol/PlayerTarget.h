#pragma once

// The player that a request is about, as both ends write and read it: a profile asked for, and a clan's invitation.

#include <optional>
#include <string>

namespace brannoc {

class TypedObject;

/// Named by id where there is one, and otherwise by tag.
struct PlayerTarget {
    bool operator==(const PlayerTarget&) const = default;

    /// Above 0 where the request has one.
    int userId = 0;
    /// With its '#'.
    std::string tag;
};

/// An id goes alone, a tag only where there is no id and it is not empty, and neither leaves the fields empty.
TypedObject playerTargetFields(const PlayerTarget& target);
/// Nothing where the fields name nobody, by either key.
std::optional<PlayerTarget> readPlayerTarget(const TypedObject& fields);

}  // namespace brannoc
