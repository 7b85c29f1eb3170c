#pragma once

// What a clan is, as both ends read and write it: the records of its answers, made of the roles, kinds and closed sets
// of ClanKinds.h. The ways into a clan, a request to join and an invitation, are in ClanAdmissions.h; its chat is in
// ClanChat.h; the keys are in Clans.h.

#include "protocol/ClanKinds.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brannoc {

class TypedObject;

/// A clan's place on the ladder in one season, its groups counted from 1. Each number is absent where the server has
/// not said it.
struct ClanPlacing {
    bool operator==(const ClanPlacing&) const = default;

    std::optional<int> seasonNumber;
    std::optional<int> group;
    std::optional<int> position;
};

struct ClanLadderIdentity {
    bool operator==(const ClanLadderIdentity&) const = default;

    std::optional<int> currentGroup;
    std::optional<int> highestGroup;
    int championships = 0;
    /// From the newest season.
    std::vector<ClanPlacing> history;
};

// The records of the answers. Texts that the server did not send are empty.

/// A player as a clan's lists show them: its members, those who ask to join it, and those whom it keeps out.
struct ClanMember {
    bool operator==(const ClanMember&) const = default;

    int userId = 0;
    std::string username;
    std::string playerTag;
    /// In the clan; none for a player outside it.
    WireWord<ClanRole> role;
    int accountLevel = 0;
    int medal = 0;
    bool online = false;
};

/// How much a clan's record tells: who the clan is, as a player's card, an invitation or a request to join carries it;
/// with its description and numbers, as a list of clans does; or with its members too, as its profile and the player's
/// clan state do, which also say the player's own role in it.
enum class ClanDepth { Identity, Summary, Roster };

struct Clan {
    bool operator==(const Clan&) const = default;

    bool isJoinable() const {
        return (type == ClanType::Open || type == ClanType::InviteOnly) && !isFrozen &&
               memberCount.value_or(0) < memberCap.value_or(0);
    }

    std::int64_t id = 0;
    std::string tag;
    std::string name;
    std::string badgeId;
    std::string frameId;
    WireWord<ClanType> type = ClanType::Open;
    // Of a summary
    std::string description;
    std::optional<int> memberCount;
    std::optional<int> memberCap;
    int level = 1;
    int xp = 0;
    bool isFrozen = false;
    int minMedals = 0;
    /// Its standing on the map's ladder, where the server tells it.
    std::optional<ClanLadderIdentity> ladderIdentity;
    // Of a roster
    /// The commander's name; the server leaves it out of a clan without one.
    std::string adminName;
    std::vector<ClanMember> members;
    std::optional<int> onlineCount;
    /// The player's own, in this clan; none in another's.
    WireWord<ClanRole> role;
};

// Each reads loosely: a field that is absent or of another wire type reads as its fallback.
ClanMember readClanMember(const TypedObject& fields);
Clan readClan(const TypedObject& fields);

TypedObject clanMemberFields(const ClanMember& member);
TypedObject clanFields(const Clan& clan, ClanDepth depth);

}  // namespace brannoc
