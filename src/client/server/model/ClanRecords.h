#pragma once

// Reads the records of clans, their members and the ways into them, and the player's clan state.

#include "client/server/model/Outcome.h"
#include "platform/core/Value.h"
#include "protocol/ClanRecords.h"

namespace brannoc {

/// With a "#" in front, unless it is empty.
std::string normalizeTag(std::string_view tag);
/// What a player typed to find a player or a clan. A tag, written in capitals and digits with or without its "#", is
/// read with ASCII digits, so that one typed in local digits is still found; a name keeps its digits as typed.
std::string nameOrTag(std::string_view typed);

ClanMember readClanMember(const TypedObject& params);
Clan readClan(const TypedObject& params);
ClanJoinRequest readClanJoinRequest(const TypedObject& params);
ClanInvite readClanInvite(const TypedObject& params);

struct ClanState : Outcome {
    static constexpr int DEFAULT_WAIT_HOURS = 24;

    static ClanState read(const TypedObject& params);

    bool unlocked = false;
    bool hasClan = false;
    int accountLevel = 0;
    int requiredLevel = CLAN_UNLOCK_LEVEL;
    int createCost = 0;
    int renameCost = 0;
    /// Seconds until the player may join a clan again.
    int cooldownRemaining = 0;
    /// A new member's wait: what was left of it at this reading of `uptimeMs`, and its whole length.
    int benefitsRemainingSeconds = 0;
    std::int64_t benefitsReceivedAtMs = 0;
    int benefitsWaitHours = DEFAULT_WAIT_HOURS;
    std::string role;
    bool chatEnabled = true;
    bool chatRestricted = false;
    int chatUnreadCount = 0;
    std::optional<Clan> clan;
    /// The player's own.
    std::optional<ClanJoinRequest> pendingJoinRequest;
    /// Those that wait for this clan's decision.
    std::vector<ClanJoinRequest> joinRequests;
    std::optional<int> blacklistCount;
};

}  // namespace brannoc
