#pragma once

// What the client asks of clans, as records: it writes each request from one, and the server reads it back into the
// same. The keys are those of Clans.h; the requests that carry nothing are sent bare.

#include "protocol/ClanKinds.h"
#include "protocol/WireKeys.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brannoc {

class TypedObject;

/// The clan whose profile is asked for, or which the player joins.
struct ClanReference {
    bool operator==(const ClanReference&) const = default;

    /// Wins over the tag where it is above 0.
    std::int64_t id = 0;
    /// With its "#".
    std::string tag;
};

/// What a founding and a change of settings send. The client sends every part; a part that a request leaves out keeps
/// what the clan had.
struct ClanSettings {
    bool operator==(const ClanSettings&) const = default;

    std::optional<std::string> description;
    std::optional<std::string> badgeId = CLAN_DEFAULT_EMBLEM;
    std::optional<std::string> frameId = CLAN_DEFAULT_EMBLEM;
    /// A word outside the set is sent, and refused, as it is.
    std::optional<WireWord<ClanType>> type = ClanType::Open;
};

struct ClanFounding {
    bool operator==(const ClanFounding&) const = default;

    std::string name;
    ClanSettings settings;
};

/// A leader's decision on a request to join.
struct ClanJoinResolution {
    bool operator==(const ClanJoinResolution&) const = default;

    std::int64_t requestId = 0;
    /// Nothing for a decision that the set lacks.
    std::optional<ClanJoinDecision> decision;
};

/// The invited player's answer to an invitation.
struct ClanInviteResolution {
    bool operator==(const ClanInviteResolution&) const = default;

    std::int64_t inviteId = 0;
    /// Nothing for a reply that the set lacks.
    std::optional<ClanInviteReply> reply;
};

/// What the commander does with the blacklist, and to whom.
struct ClanBlacklistRequest {
    bool operator==(const ClanBlacklistRequest&) const = default;

    /// Nothing for an action that the set lacks.
    std::optional<BlacklistAction> action = BlacklistAction::List;
    /// Sent where it is above 0.
    int targetUserId = 0;
    /// Sent where it is not empty.
    std::string targetTag;
};

// The writers, for the client. Each reader, for the server, reads loosely: a field that is absent or of another wire
// type reads as its fallback.
TypedObject clanReferenceFields(const ClanReference& clan);
ClanReference readClanReference(const TypedObject& fields);
TypedObject clanSearchFields(std::string_view query);
std::string readClanSearch(const TypedObject& fields);
/// The key of a search that every answer to it repeats, refusals included.
WireKeys clanSearchEcho();
TypedObject clanSettingsFields(const ClanSettings& settings);
ClanSettings readClanSettings(const TypedObject& fields);
TypedObject clanFoundingFields(const ClanFounding& founding);
ClanFounding readClanFounding(const TypedObject& fields);
/// Of a rename.
TypedObject clanNameFields(std::string_view name);
std::string readClanName(const TypedObject& fields);
TypedObject clanJoinResolutionFields(const ClanJoinResolution& resolution);
ClanJoinResolution readClanJoinResolution(const TypedObject& fields);
/// Of a cancelled request to join, which names it where its id is above 0.
TypedObject clanJoinCancelFields(std::int64_t requestId);
TypedObject clanInviteResolutionFields(const ClanInviteResolution& resolution);
ClanInviteResolution readClanInviteResolution(const TypedObject& fields);
/// The keys of a resolution that every answer to it repeats, refusals included.
WireKeys clanInviteResolutionEcho();
/// Of a promotion, a demotion, a kick and a transfer of command: the member whom it concerns.
TypedObject clanTargetFields(int userId);
int readClanTarget(const TypedObject& fields);
/// The key of an invitation's request that every answer to it repeats, refusals included.
WireKeys clanInviteEcho();
TypedObject clanBlacklistFields(const ClanBlacklistRequest& request);
ClanBlacklistRequest readClanBlacklistRequest(const TypedObject& fields);
/// The key of a blacklist's request that every answer to it repeats, refusals included.
WireKeys clanBlacklistEcho();

}  // namespace brannoc
