#pragma once

// The player's clan state.

#include "platform/core/Value.h"
#include "protocol/ClanAnswers.h"
#include "protocol/Outcome.h"

namespace brannoc {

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
