#pragma once

// A message of the clan's chat, and the donation requests and gifts that one may carry.

#include "platform/core/Value.h"
#include "protocol/Clans.h"

namespace brannoc {

class TypedObject;

/// A member's call for copies of one card.
struct DonationRequest {
    static DonationRequest read(const TypedObject& params);
    static DonationRequest fromPayload(const Value& payload);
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
    static ClanChatMessage read(const TypedObject& params);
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
