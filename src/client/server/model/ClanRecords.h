#pragma once

// The player's clan state, and how a tag that a player typed is read.

#include "client/server/model/Outcome.h"
#include "platform/core/Value.h"
#include "protocol/ClanAnswers.h"

namespace brannoc {

/// With a "#" in front, unless it is empty.
std::string normalizeTag(std::string_view tag);
/// What a player typed to find a player or a clan. A tag, written in capitals and digits with or without its "#", is
/// read with ASCII digits, so that one typed in local digits is still found; a name keeps its digits as typed.
std::string nameOrTag(std::string_view typed);

/// As the server says it, with its chat's state beside it.
struct ClanState : Outcome, ClanStanding {
    static ClanState read(const TypedObject& params);

    /// When the new member's wait was read, by `uptimeMs`.
    std::int64_t benefitsReceivedAtMs = 0;
    bool chatEnabled = true;
    bool chatRestricted = false;
    int chatUnreadCount = 0;
};

}  // namespace brannoc
