#pragma once

// The vocabulary of clans, which the game's texts call battalions.

#include "protocol/WireNames.h"

#include <array>
#include <string_view>

namespace brannoc {

inline constexpr int CLAN_UNLOCK_LEVEL = 5;
inline constexpr int CLAN_CHAT_MAX_LENGTH = 200;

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
    static constexpr auto NAMES = wireTable("pending", "accepted", "rejected", "cancelled", "expired");
    static_assert(NAMES.size() == static_cast<std::size_t>(ClanInviteStatus::Expired) + 1);
};

/// What the invited player says to an invitation, under `KEY_ACTION`.
enum class ClanInviteReply { Accept, Reject };
template <>
struct WireNames<ClanInviteReply> {
    static constexpr auto NAMES = wireTable("accept", "reject");
    static_assert(NAMES.size() == static_cast<std::size_t>(ClanInviteReply::Reject) + 1);
};

inline constexpr char CHAT_TYPE_TEXT[] = "text";
inline constexpr char CHAT_TYPE_EMOTE[] = "emote";
inline constexpr char CHAT_TYPE_SYSTEM[] = "system";
inline constexpr char CHAT_TYPE_DONATION[] = "donation_request";
inline constexpr char CHAT_EVENT_PREMIUM_PASS[] = "battle_pass_premium";
inline constexpr char CLAN_GIFT_ACTION[] = "claim_clan_gift";

// The blacklist's keys, which have no prefix.
inline constexpr char KEY_BLACKLIST_ENTRIES[] = "entries";
inline constexpr char KEY_BLACKLIST_TARGET[] = "target";
inline constexpr char KEY_BLACKLIST_SINCE[] = "createdAt";

// The reason codes that the client tells apart.
inline constexpr char CLAN_JOIN_REQUEST_PENDING[] = "clan_join_request_pending";
inline constexpr char CLAN_JOIN_REQUEST_DECLINED[] = "clan_join_request_declined";
inline constexpr char CLAN_JOIN_REQUEST_ADMITTED[] = "ok";
inline constexpr char CLAN_DONATION_COOLDOWN[] = "clan_donation_request_cooldown";
inline constexpr char CLAN_DONATION_MEMBER_LIMIT[] = "clan_donation_per_member_limit";
inline constexpr char CLAN_DONATION_DAILY_CAP[] = "clan_donation_daily_cap";

}  // namespace brannoc
