#pragma once

// Who a player is to the one who looks at their profile, as the profile tells it.

#include "protocol/WireNames.h"

namespace brannoc {

inline constexpr char RELATIONSHIP_SELF[] = "self";
inline constexpr char RELATIONSHIP_FRIEND[] = "friend";
inline constexpr char RELATIONSHIP_NONE[] = "none";

/// Who the player whose profile it is is to the one who looks at it.
enum class Relationship { Self, Friend, None };
template <>
struct WireNames<Relationship> {
    static constexpr auto NAMES =
        wireTable<Relationship::None>(RELATIONSHIP_SELF, RELATIONSHIP_FRIEND, RELATIONSHIP_NONE);
};

}  // namespace brannoc
