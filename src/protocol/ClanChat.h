#pragma once

// A clan's chat, as both ends read and write it: the kinds of its messages, the gifts that a message may carry, its
// requests and answers, and their keys. The events that its system messages tell are in ClanEvents.h, and the donation
// requests that a message may carry in ClanDonations.h.

#include "protocol/ClanDonations.h"
#include "protocol/ClanEvents.h"
#include "protocol/WireKeys.h"
#include "protocol/WireNames.h"

namespace brannoc {

inline constexpr int CLAN_CHAT_MAX_LENGTH = 200;

enum class ChatMessageKind { Text, Emote, System, Donation };
template <>
struct WireNames<ChatMessageKind> {
    static constexpr auto NAMES = wireTable<ChatMessageKind::Donation>("text", "emote", "system", "donation_request");
};

inline constexpr char CHAT_EVENT_PREMIUM_PASS[] = "battle_pass_premium";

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

/// What a system message tells of a member's premium pass, in its payload: who bought it, and the gift that it brings
/// each member.
struct PremiumPassNotice {
    std::string buyer;
    ClanGift gift;
};

struct ClanChatMessage {
    bool isCompletedDonation() const { return donation && donation->completed; }
    /// A text or an emote, or anything unknown, which is drawn as a text.
    bool isSpoken() const { return kind != ChatMessageKind::System && kind != ChatMessageKind::Donation; }
    bool operator==(const ClanChatMessage&) const = default;

    /// Newer messages have larger ids.
    std::int64_t id = 0;
    /// Nothing for a kind that the game does not know.
    std::optional<ChatMessageKind> kind;
    /// None for a system message.
    int senderUserId = 0;
    std::string senderUsername;
    std::string senderPlayerTag;
    WireWord<ClanRole> senderRole;
    /// For a system message: a code, and perhaps a colon and a name.
    std::string body;
    std::string emoteId;
    /// The payload as it was sent, a JSON text; the reader reads what it holds into the parts below.
    std::string payloadJson;
    std::int64_t createdAt = 0;
    std::optional<DonationRequest> donation;
    std::optional<ClanGift> gift;
    bool announcesPremiumPass = false;
    /// For a system message about a premium pass: who bought it, and the coins that it brings each member.
    std::string benefactor;
    std::int64_t giftCoins = 0;
};

/// Where the player stands in the chat; the clan's state says it too.
struct ClanChatStatus {
    bool operator==(const ClanChatStatus&) const = default;

    bool enabled = true;
    bool restricted = false;
    /// Present only where it is a number.
    std::optional<int> unreadCount;
    std::int64_t lastReadMessageId = 0;
};

// The requests. The history is asked without any key.

/// A text or an emote said to the clan; a kind that the game does not know is refused.
struct ClanChatSaying {
    std::optional<ChatMessageKind> kind;
    /// Of a text.
    std::string body;
    /// Of an emote.
    std::string emoteId;
};

/// Reports a message, or marks the messages read up to one (0: the newest); a report's answer echoes it.
struct ClanChatMark {
    std::int64_t messageId = 0;
};

// The answers. Marking read is answered with the status alone, and a message said, and another member's, with the
// message.

struct ClanChatHistory {
    bool operator==(const ClanChatHistory&) const = default;

    ClanChatStatus status;
    std::vector<ClanChatMessage> messages;
};

struct ClanChatReport {
    std::int64_t reportId = 0;
    std::int64_t reportedMessageId = 0;
};

// Each reads loosely, as an answer's fields read.
ClanChatSaying readClanChatSaying(const TypedObject& request);
ClanChatMark readClanChatMark(const TypedObject& request);
/// The key of a report's request that every answer to it repeats, refusals included.
WireKeys clanChatReportEcho();
ClanChatMessage readClanChatMessage(const TypedObject& message);
ClanChatStatus readClanChatStatus(const TypedObject& answer);
ClanChatHistory readClanChatHistory(const TypedObject& answer);
/// Nothing where the answer holds none.
std::optional<ClanChatMessage> readClanChatPost(const TypedObject& answer);
ClanChatReport readClanChatReport(const TypedObject& answer);

TypedObject clanChatSayingObject(const ClanChatSaying& saying);
TypedObject clanChatMarkObject(const ClanChatMark& mark);
/// Writes the payload as its text.
TypedObject clanChatMessageObject(const ClanChatMessage& message);
TypedObject clanChatStatusObject(const ClanChatStatus& status);
TypedObject clanChatHistoryObject(const ClanChatHistory& history);
TypedObject clanChatPostObject(const ClanChatMessage& message);
/// A message pushed unasked to the clan's members, which says its own success; they read it as a post.
TypedObject clanChatPushObject(const ClanChatMessage& message);
/// Without the message reported, which the server echoes from the request.
TypedObject clanChatReportObject(const ClanChatReport& report);
Value premiumPassPayloadDocument(const PremiumPassNotice& notice);

// Requests
inline constexpr char REQ_CLAN_CHAT_HISTORY[] = "req_clan_chat_history";
inline constexpr char REQ_CLAN_CHAT_SEND[] = "req_clan_chat_send";
inline constexpr char REQ_CLAN_CHAT_REPORT[] = "req_clan_chat_report";
inline constexpr char REQ_CLAN_CHAT_MARK_READ[] = "req_clan_chat_mark_read";

// Answers
inline constexpr char CMD_CLAN_CHAT_HISTORY[] = "cmd_clan_chat_history";
inline constexpr char CMD_CLAN_CHAT_MESSAGE[] = "cmd_clan_chat_message";
inline constexpr char CMD_CLAN_CHAT_REPORT[] = "cmd_clan_chat_report";
inline constexpr char CMD_CLAN_CHAT_READ[] = "cmd_clan_chat_read";

/// Why the chat refuses a message, or a gift in it is not the player's to take; each is also the text key that tells
/// it.
enum class ClanChatRefusal { Disabled, Restricted, TooFast, GiftFailed };
template <>
struct WireNames<ClanChatRefusal> {
    static constexpr auto NAMES = wireTable<ClanChatRefusal::GiftFailed>(
        "clan_chat_disabled_regulation", "clan_chat_restricted", "clan_chat_too_fast", "clan_pass_gift_failed");
};

// The keys, beside `KEY_BODY`, `KEY_EMOTE_ID`, `KEY_MESSAGE` and `KEY_REPORT_ID`
inline constexpr char KEY_CHAT_CREATED_AT[] = "key_created_at";
inline constexpr char KEY_CHAT_ENABLED[] = "key_chat_enabled";
inline constexpr char KEY_CHAT_RESTRICTED[] = "key_chat_restricted";
inline constexpr char KEY_CHAT_MESSAGES[] = "key_chat_messages";
inline constexpr char KEY_CHAT_MESSAGE_ID[] = "key_chat_message_id";
inline constexpr char KEY_CHAT_MESSAGE_TYPE[] = "key_chat_message_type";
inline constexpr char KEY_CHAT_UNREAD_COUNT[] = "key_chat_unread_count";
inline constexpr char KEY_CHAT_LAST_READ_MESSAGE_ID[] = "key_chat_last_read_message_id";
inline constexpr char KEY_SENDER_USER_ID[] = "key_sender_user_id";
inline constexpr char KEY_SENDER_USERNAME[] = "key_sender_username";
inline constexpr char KEY_SENDER_PLAYER_TAG[] = "key_sender_player_tag";
inline constexpr char KEY_SENDER_ROLE[] = "key_sender_role";
inline constexpr char KEY_CHAT_PAYLOAD_JSON[] = "key_payload_json";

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

}  // namespace brannoc
