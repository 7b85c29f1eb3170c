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

/// What a leader decides of a request to join, under `KEY_ACTION`.
enum class ClanJoinDecision { Admit, Decline };
template <>
struct WireNames<ClanJoinDecision> {
    static constexpr auto NAMES = wireTable("admit", "decline");
    static_assert(NAMES.size() == static_cast<std::size_t>(ClanJoinDecision::Decline) + 1);
};

/// What the commander does with the clan's blacklist, under `KEY_ACTION`: a look-up names its player by tag, an
/// addition or a removal by id.
enum class BlacklistAction { List, Lookup, Add, Remove };
template <>
struct WireNames<BlacklistAction> {
    static constexpr auto NAMES = wireTable("list", "lookup", "add", "remove");
    static_assert(NAMES.size() == static_cast<std::size_t>(BlacklistAction::Remove) + 1);
};

/// Whether a request for cards still takes donations.
enum class DonationStatus { Open, Completed };
template <>
struct WireNames<DonationStatus> {
    static constexpr auto NAMES = wireTable("open", "completed");
    static_assert(NAMES.size() == static_cast<std::size_t>(DonationStatus::Completed) + 1);
};

/// What a system message of the chat tells. Its body is the name, and for a member's event a colon and the member's
/// name.
enum class ClanEvent {
    Created,
    Renamed,
    DescriptionChanged,
    MemberJoined,
    MemberLeft,
    MemberKicked,
    MemberPromoted,
    MemberDemoted
};
template <>
struct WireNames<ClanEvent> {
    static constexpr auto NAMES = wireTable("clan_created", "clan_renamed", "clan_description_changed", "member_joined",
                                            "member_left", "member_kicked", "member_promoted", "member_demoted");
    static_assert(NAMES.size() == static_cast<std::size_t>(ClanEvent::MemberDemoted) + 1);
};
/// Every event of a member starts so, those of other servers too.
inline constexpr char CLAN_MEMBER_EVENT_PREFIX[] = "member_";
inline constexpr char CLAN_EVENT_SEPARATOR[] = ":";
// Older names of two events, which other servers still send
inline constexpr char CLAN_EVENT_NAME_CHANGED[] = "clan_name_changed";
inline constexpr char CLAN_EVENT_DESCRIPTION_CHANGED[] = "description_changed";

inline constexpr char CHAT_TYPE_TEXT[] = "text";
inline constexpr char CHAT_TYPE_EMOTE[] = "emote";
inline constexpr char CHAT_TYPE_SYSTEM[] = "system";
inline constexpr char CHAT_TYPE_DONATION[] = "donation_request";
inline constexpr char CHAT_EVENT_PREMIUM_PASS[] = "battle_pass_premium";
inline constexpr char CLAN_GIFT_ACTION[] = "claim_clan_gift";

// A chat message's payload, a JSON text under `KEY_CHAT_PAYLOAD_JSON`: a donation request's record, or an
// announcement with its gift
inline constexpr char PAYLOAD_EVENT[] = "event";
inline constexpr char PAYLOAD_COINS[] = "coins";
/// Who bought the premium pass that the announcement tells of.
inline constexpr char PAYLOAD_BUYER[] = "targetUsername";
inline constexpr char PAYLOAD_GIFT[] = "clanGift";
inline constexpr char GIFT_PURCHASE_ID[] = "purchaseId";
inline constexpr char GIFT_COINS[] = "coins";
inline constexpr char GIFT_CAN_CLAIM[] = "canClaim";
inline constexpr char GIFT_CLAIMED[] = "claimed";
// A donation request's record in a payload
inline constexpr char DONATION_ID[] = "id";
/// What some servers name the id.
inline constexpr char DONATION_REQUEST_ID[] = "requestId";
inline constexpr char DONATION_OWNER_USER_ID[] = "ownerUserId";
inline constexpr char DONATION_OWNER_USERNAME[] = "ownerUsername";
inline constexpr char DONATION_OWNER_PLAYER_TAG[] = "ownerPlayerTag";
inline constexpr char DONATION_OWNER_ROLE[] = "ownerRole";
inline constexpr char DONATION_CARTRIDGE_ID[] = "cartridgeId";
inline constexpr char DONATION_RARITY[] = "rarity";
inline constexpr char DONATION_TARGET_AMOUNT[] = "targetAmount";
inline constexpr char DONATION_DONATED_AMOUNT[] = "donatedAmount";
inline constexpr char DONATION_REMAINING_AMOUNT[] = "remainingAmount";
/// What the one who reads it has given.
inline constexpr char DONATION_DONOR_DONATED_AMOUNT[] = "donorDonatedAmount";
inline constexpr char DONATION_MEMBER_LIMIT[] = "maxDonationPerMember";
inline constexpr char DONATION_STATUS[] = "status";
inline constexpr char DONATION_COMPLETED[] = "completed";
inline constexpr char DONATION_COOLDOWN_ENDS_AT[] = "cooldownEndsAt";
inline constexpr char DONATION_CREATED_AT[] = "createdAt";
inline constexpr char DONATION_CHAT_MESSAGE_ID[] = "chatMessageId";
inline constexpr char DONATION_BODY[] = "body";

// The blacklist's keys, which have no prefix.
inline constexpr char KEY_BLACKLIST_ENTRIES[] = "entries";
inline constexpr char KEY_BLACKLIST_TARGET[] = "target";
inline constexpr char KEY_BLACKLIST_SINCE[] = "createdAt";
/// Of the commander's clan state, from servers that count the blacklist.
inline constexpr char CLAN_STATE_BLACKLIST_COUNT[] = "blacklistCount";

// The reason codes that the client tells apart.
inline constexpr char CLAN_JOIN_REQUEST_PENDING[] = "clan_join_request_pending";
inline constexpr char CLAN_JOIN_REQUEST_DECLINED[] = "clan_join_request_declined";
inline constexpr char CLAN_JOIN_REQUEST_ADMITTED[] = "ok";
inline constexpr char CLAN_DONATION_COOLDOWN[] = "clan_donation_request_cooldown";
inline constexpr char CLAN_DONATION_MEMBER_LIMIT[] = "clan_donation_per_member_limit";
inline constexpr char CLAN_DONATION_DAILY_CAP[] = "clan_donation_daily_cap";

// The other refusals, each also the text key that tells it
inline constexpr char CLAN_REFUSED_NOT_FOUND[] = "clan_not_found";
inline constexpr char CLAN_REFUSED_NOT_MEMBER[] = "clan_not_member";
inline constexpr char CLAN_REFUSED_NOT_ALLOWED[] = "clan_not_allowed";
inline constexpr char CLAN_REFUSED_NOT_ALONE[] = "clan_not_alone";
inline constexpr char CLAN_REFUSED_ALREADY_MEMBER[] = "clan_already_member";
inline constexpr char CLAN_REFUSED_LEVEL_TOO_LOW[] = "clan_level_too_low";
inline constexpr char CLAN_REFUSED_JOIN_COOLDOWN[] = "clan_join_cooldown";
inline constexpr char CLAN_REFUSED_CLOSED[] = "clan_closed";
inline constexpr char CLAN_REFUSED_FROZEN[] = "clan_frozen";
inline constexpr char CLAN_REFUSED_FULL[] = "clan_full";
inline constexpr char CLAN_REFUSED_BLACKLISTED[] = "clan_blacklisted";
inline constexpr char CLAN_REFUSED_MIN_MEDALS[] = "clan_min_medals_required";
inline constexpr char CLAN_REFUSED_NAME_INVALID[] = "clan_name_invalid";
inline constexpr char CLAN_REFUSED_NAME_TAKEN[] = "clan_name_taken";
inline constexpr char CLAN_REFUSED_TEXT_TOO_LONG[] = "clan_text_too_long";
/// A request or an invitation that has been answered, has expired, or never was.
inline constexpr char CLAN_REFUSED_REQUEST_GONE[] = "clan_request_gone";
inline constexpr char CLAN_REFUSED_INVITE_SENT[] = "clan_invite_already_sent";
inline constexpr char CLAN_REFUSED_BENEFITS_WAIT[] = "clan_benefits_wait";
inline constexpr char CLAN_REFUSED_CHAT_DISABLED[] = "clan_chat_disabled_regulation";
inline constexpr char CLAN_REFUSED_CHAT_RESTRICTED[] = "clan_chat_restricted";
inline constexpr char CLAN_REFUSED_CHAT_TOO_FAST[] = "clan_chat_too_fast";
inline constexpr char CLAN_DONATION_ARENA_LOCKED[] = "clan_donation_arena_locked";
inline constexpr char CLAN_DONATION_MAX_LEVEL[] = "clan_donation_request_max_level";
inline constexpr char CLAN_DONATION_NOT_HELD[] = "clan_donation_you_do_not_have";
inline constexpr char CLAN_GIFT_FAILED[] = "clan_pass_gift_failed";

}  // namespace brannoc
