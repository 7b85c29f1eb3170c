#pragma once

// What a clan is, as both ends read and write it: its roles, kinds and emblems, the closed sets of its invitations,
// requests and chat, and the records of its answers. Their keys, requests and answers are in Clans.h.

#include "protocol/WireNames.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

/// Whether a request for cards still takes donations.
enum class DonationStatus { Open, Completed };
template <>
struct WireNames<DonationStatus> {
    static constexpr auto NAMES = wireTable<DonationStatus::Completed>("open", "completed");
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
    static constexpr auto NAMES =
        wireTable<ClanEvent::MemberDemoted>("clan_created", "clan_renamed", "clan_description_changed", "member_joined",
                                            "member_left", "member_kicked", "member_promoted", "member_demoted");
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

/// A member's call for copies of one card.
struct DonationRequest {
    bool operator==(const DonationRequest&) const = default;

    std::int64_t id = 0;
    std::int64_t clanId = 0;
    int ownerUserId = 0;
    std::string ownerUsername;
    std::string ownerPlayerTag;
    std::string ownerRole;
    int senderUserId = 0;
    std::string senderUsername;
    std::string senderPlayerTag;
    std::string senderRole;
    std::string cartridgeId;
    std::string rarity;
    int targetAmount = 0;
    int donatedAmount = 0;
    /// What the player has given to it.
    int donorDonatedAmount = 0;
    std::optional<int> remainingAmount;
    /// 0 is no limit.
    int maxDonationPerMember = 0;
    int dailyCap = 0;
    /// Absent where the server names none that is known.
    std::optional<DonationStatus> status;
    /// When its owner may ask again.
    std::int64_t cooldownEndsAt = 0;
    std::int64_t createdAt = 0;
    std::int64_t updatedAt = 0;
    std::int64_t completedAt = 0;
    std::int64_t chatMessageId = 0;
    /// The text of that chat message, when the server sends it.
    std::string body;
    /// As the server wrote them.
    std::string payloadJson;
    std::string progressText;
    bool completed = false;
};

/// Coins that every member may claim once.
struct ClanGift {
    bool isClaimable() const { return canClaim && !claimed; }
    bool operator==(const ClanGift&) const = default;

    /// 0 when the server's is no whole number.
    std::int64_t purchaseId = 0;
    int coins = 0;
    bool canClaim = false;
    bool claimed = false;
};

struct ClanChatMessage {
    bool isCompletedDonation() const { return donation && donation->completed; }
    /// A text or an emote, or anything unknown, which is drawn as a text.
    bool isSpoken() const { return type != CHAT_TYPE_SYSTEM && type != CHAT_TYPE_DONATION; }
    bool operator==(const ClanChatMessage&) const = default;

    /// Newer messages have larger ids.
    std::int64_t id = 0;
    std::string type;
    int senderUserId = 0;
    std::string senderUsername;
    std::string senderPlayerTag;
    std::string senderRole;
    /// For a system message: a code, and perhaps a colon and a name.
    std::string body;
    std::string emoteId;
    /// The payload as it was sent.
    std::string payloadJson;
    std::int64_t createdAt = 0;
    std::optional<DonationRequest> donation;
    std::optional<ClanGift> gift;
    bool announcesPremiumPass = false;
    /// For a system message about a premium pass: who bought it, and the coins that it brings each member.
    std::string benefactor;
    std::int64_t giftCoins = 0;
};

}  // namespace brannoc
