#pragma once

// A clan's chat, as both ends read and write it: the kinds of its messages, the events that its system messages tell,
// and the donation requests and gifts that a message may carry. Their keys are in Clans.h.

#include "protocol/WireNames.h"

#include <cstdint>
#include <optional>
#include <string>

namespace brannoc {

inline constexpr int CLAN_CHAT_MAX_LENGTH = 200;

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
