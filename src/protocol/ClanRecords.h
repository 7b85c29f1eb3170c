#pragma once

// What a clan is, as both ends read and write it: its roles, kinds and emblems, the closed sets of its invitations and
// requests, and the records of its answers. Its chat is in ClanChat.h; the keys, requests and answers are in Clans.h.

#include "protocol/WireNames.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brannoc {

inline constexpr int CLAN_UNLOCK_LEVEL = 5;

/// The commander, of whom a clan has one.
inline constexpr char CLAN_ROLE_ADMIN[] = "admin";
inline constexpr char CLAN_ROLE_OFFICER[] = "officer";
inline constexpr char CLAN_ROLE_MEMBER[] = "member";

inline constexpr char CLAN_TYPE_OPEN[] = "open";
inline constexpr char CLAN_TYPE_INVITE_ONLY[] = "invite_only";
inline constexpr char CLAN_TYPE_CLOSED[] = "closed";
inline constexpr std::array<std::string_view, 3> CLAN_TYPES{CLAN_TYPE_OPEN, CLAN_TYPE_INVITE_ONLY, CLAN_TYPE_CLOSED};

inline constexpr char CLAN_DEFAULT_EMBLEM[] = "default";
inline constexpr std::array<std::string_view, 12> CLAN_BADGE_IDS{
    "default", "wolf", "nuke", "dragon", "eagle", "globe", "missile", "tank", "peace", "pigeon", "resistance", "star"};
inline constexpr std::array<std::string_view, 4> CLAN_FRAME_IDS{"default", "purple", "cyan", "green"};

/// Where an invitation to a clan stands. One that says nothing is pending.
enum class ClanInviteStatus { Pending, Accepted, Rejected, Cancelled, Expired };
template <>
struct WireNames<ClanInviteStatus> {
    static constexpr auto NAMES =
        wireTable<ClanInviteStatus::Expired>("pending", "accepted", "rejected", "cancelled", "expired");
};

/// What the invited player says to an invitation, under `KEY_ACTION`.
enum class ClanInviteReply { Accept, Reject };
template <>
struct WireNames<ClanInviteReply> {
    static constexpr auto NAMES = wireTable<ClanInviteReply::Reject>("accept", "reject");
};

/// What a leader decides of a request to join, under `KEY_ACTION`.
enum class ClanJoinDecision { Admit, Decline };
template <>
struct WireNames<ClanJoinDecision> {
    static constexpr auto NAMES = wireTable<ClanJoinDecision::Decline>("admit", "decline");
};

/// What the commander does with the clan's blacklist, under `KEY_ACTION`: a look-up names its player by tag, an
/// addition or a removal by id.
enum class BlacklistAction { List, Lookup, Add, Remove };
template <>
struct WireNames<BlacklistAction> {
    static constexpr auto NAMES = wireTable<BlacklistAction::Remove>("list", "lookup", "add", "remove");
};

/// What a clan's founding and a change of its settings send, under `KEY_CLAN_DESCRIPTION`, `KEY_CLAN_BADGE_ID`,
/// `KEY_CLAN_FRAME_ID` and `KEY_CLAN_TYPE`.
struct ClanSettings {
    std::string description;
    std::string badgeId = CLAN_DEFAULT_EMBLEM;
    std::string frameId = CLAN_DEFAULT_EMBLEM;
    std::string type = CLAN_TYPE_OPEN;
};

/// A clan's place on the ladder in one season, its groups counted from 1. Each number is absent where the server has
/// not said it.
struct ClanPlacing {
    std::optional<int> seasonNumber;
    std::optional<int> group;
    std::optional<int> position;
};

struct ClanLadderIdentity {
    std::optional<int> currentGroup;
    std::optional<int> highestGroup;
    int championships = 0;
    /// From the newest season.
    std::vector<ClanPlacing> history;
};

// The records of the answers, as the client reads them. Texts that the server did not send are empty.

struct ClanMember {
    int userId = 0;
    std::string username;
    std::string playerTag;
    std::string role;
    int accountLevel = 0;
    int medal = 0;
    bool online = false;
};

struct Clan {
    bool isJoinable() const {
        return (type == CLAN_TYPE_OPEN || type == CLAN_TYPE_INVITE_ONLY) && !isFrozen &&
               memberCount.value_or(0) < memberCap.value_or(0);
    }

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
    std::int64_t id = 0;
    std::int64_t clanId = 0;
    std::string clanName;
    std::string clanTag;
    ClanMember applicant;
    std::int64_t expiresAt = 0;
};

/// An invitation to join a clan, which the player sees in the inbox. Each field is there only as the server gave it.
struct ClanInvite {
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

}  // namespace brannoc
