#pragma once

// Clans, their members and the ways into them. Texts that the server did not send are empty.

#include "client/server/model/Outcome.h"
#include "platform/core/Value.h"
#include "protocol/Clans.h"
#include "protocol/Ladder.h"

namespace brannoc {

/// With a "#" in front, unless it is empty.
std::string normalizeTag(std::string_view tag);
/// What a player typed to find a player or a clan. A tag, written in capitals and digits with or without its "#", is
/// read with ASCII digits, so that one typed in local digits is still found; a name keeps its digits as typed.
std::string nameOrTag(std::string_view typed);

struct ClanMember {
    static ClanMember read(const TypedObject& params);

    int userId = 0;
    std::string username;
    std::string playerTag;
    std::string role;
    int accountLevel = 0;
    int medal = 0;
    bool online = false;
};

struct Clan {
    static Clan read(const TypedObject& params);
    bool isJoinable() const;

    std::int64_t id = 0;
    std::string tag;
    std::string name;
    std::string description;
    std::string badgeId;
    std::string frameId;
    std::string type = CLAN_TYPE_OPEN;
    /// The player's own, in this clan.
    std::string role;
    std::string adminName;
    std::optional<int> memberCount;
    std::optional<int> memberCap;
    std::optional<int> onlineCount;
    bool isFrozen = false;
    int minMedals = 0;
    int level = 1;
    int xp = 0;
    /// Its standing on the map's ladder, where the server tells it.
    std::optional<ClanLadderIdentity> ladderIdentity;
    std::vector<ClanMember> members;
};

struct ClanJoinRequest {
    static ClanJoinRequest read(const TypedObject& params);

    std::int64_t id = 0;
    std::int64_t clanId = 0;
    std::string clanName;
    std::string clanTag;
    ClanMember applicant;
    std::int64_t expiresAt = 0;
};

/// An invitation to join a clan, which the player sees in the inbox. Each field is there only as the server gave it.
struct ClanInvite {
    static ClanInvite read(const TypedObject& params);

    std::optional<std::int64_t> id;
    std::optional<std::int64_t> campaignId;
    std::optional<std::string> status;
    std::optional<std::int64_t> clanId;
    std::optional<std::string> clanTag;
    std::optional<std::string> clanName;
    std::optional<std::string> clanBadgeId;
    std::optional<std::string> clanFrameId;
    std::optional<int> inviterUserId;
    std::optional<std::string> inviterName;
    std::optional<int> targetUserId;
    std::optional<std::int64_t> createdAt;
    std::optional<std::int64_t> expiresAt;
    std::optional<std::int64_t> resolvedAt;
    std::optional<int> resolvedByUserId;
};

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
