#pragma once

// What a clan's records are made of, as both ends name it: its roles and kinds, its emblems, and the closed sets of its
// invitations, decisions and blacklist actions. The records themselves are in ClanRecords.h, so that code that names
// only these does not rebuild with every change to a record.

#include "protocol/WireWord.h"

#include <array>
#include <string_view>

namespace brannoc {

inline constexpr int CLAN_UNLOCK_LEVEL = 5;

/// The commander, of whom a clan has one.
inline constexpr char CLAN_ROLE_ADMIN[] = "admin";
inline constexpr char CLAN_ROLE_OFFICER[] = "officer";
inline constexpr char CLAN_ROLE_MEMBER[] = "member";

/// A member's rank. The records keep a role as a `WireWord`, for the game shows one that it does not know as it is.
enum class ClanRole { Admin, Officer, Member };
template <>
struct WireNames<ClanRole> {
    static constexpr auto NAMES = wireTable<ClanRole::Member>(CLAN_ROLE_ADMIN, CLAN_ROLE_OFFICER, CLAN_ROLE_MEMBER);
};

inline constexpr char CLAN_TYPE_OPEN[] = "open";
inline constexpr char CLAN_TYPE_INVITE_ONLY[] = "invite_only";
inline constexpr char CLAN_TYPE_CLOSED[] = "closed";

/// Who may join a clan: anybody, those whom its leaders admit, or nobody. The records keep a type as a `WireWord`, as
/// they do a role.
enum class ClanType { Open, InviteOnly, Closed };
template <>
struct WireNames<ClanType> {
    static constexpr auto NAMES = wireTable<ClanType::Closed>(CLAN_TYPE_OPEN, CLAN_TYPE_INVITE_ONLY, CLAN_TYPE_CLOSED);
};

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

}  // namespace brannoc
