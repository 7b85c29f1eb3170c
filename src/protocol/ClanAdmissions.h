#pragma once

// The ways into a clan, as both ends read and write them: a player's request to join and an invitation, apart from
// what a clan is, so that only the admissions' answers and the inbox rebuild with them.

#include "protocol/ClanRecords.h"

namespace brannoc {

/// A player's request to join a clan that admits by invitation.
struct ClanJoinRequest {
    bool operator==(const ClanJoinRequest&) const = default;

    std::int64_t id = 0;
    ClanMember applicant;
    /// Its identity.
    Clan clan;
    std::int64_t expiresAt = 0;
};

/// An invitation to join a clan, which is also its own message in the player's inbox. Each field is there only as the
/// server gave it.
struct ClanInvite {
    bool operator==(const ClanInvite&) const = default;

    std::optional<std::int64_t> clanId;
    std::optional<std::string> clanTag;
    /// Also the message's title.
    std::optional<std::string> clanName;
    std::optional<std::string> clanBadgeId;
    std::optional<std::string> clanFrameId;
    std::optional<WireWord<ClanType>> clanType;
    /// The message's body.
    std::optional<std::string> clanDescription;
    std::optional<std::int64_t> id;
    std::optional<std::int64_t> campaignId;
    /// The name of its `ClanInviteStatus`.
    std::optional<std::string> status;
    std::optional<int> inviterUserId;
    std::optional<std::string> inviterName;
    std::optional<int> targetUserId;
    /// Also when the message counts as read: a pending invitation has a mark of its own in the inbox.
    std::optional<std::int64_t> createdAt;
    std::optional<std::int64_t> expiresAt;
    std::optional<std::int64_t> resolvedAt;
    std::optional<int> resolvedByUserId;
};

// Each reads loosely: a field that is absent or of another wire type reads as its fallback.
ClanJoinRequest readClanJoinRequest(const TypedObject& fields);
ClanInvite readClanInvite(const TypedObject& fields);

TypedObject clanJoinRequestFields(const ClanJoinRequest& request);
TypedObject clanInviteFields(const ClanInvite& invite);

}  // namespace brannoc
