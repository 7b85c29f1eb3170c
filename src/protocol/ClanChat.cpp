/*
 * Turns clan chat records into wire objects and back. A message is the unit that the others build
 * on: a history lists it beside the chat's status, while a post and a push hold it under one key.
 * What a message carries beyond its plain fields travels as a JSON text; reading parses that text
 * into the donation, gift and premium pass parts, and writing sends the text alone. The functions
 * keep no state, so they may be called in any order.
 */
#include "protocol/ClanChat.h"

#include "platform/core/Value.h"
#include "platform/net/TypedObject.h"
#include "protocol/Account.h"
#include "protocol/AnswerKeys.h"
#include "protocol/Common.h"
#include "protocol/PlayerCards.h"
#include "protocol/ReadNested.h"

#include <array>

namespace brannoc {
namespace {

// Tests before converting, so a fraction, a text or a missing number gives 0 and not whatever the
// conversion would make of it.
std::int64_t wholeOrZero(const Value& number) {
    return number.isInteger() ? number.asInt64() : 0;
}

// Filled by position, in the order of ClanGift's fields. The last two are both bools, so swapping
// them would still compile and would make claimed gifts look claimable.
ClanGift readGift(const Value& gift) {
    return {wholeOrZero(gift[GIFT_PURCHASE_ID]), gift[GIFT_COINS].asInt(), gift[GIFT_CAN_CLAIM].isTrue(),
            gift[GIFT_CLAIMED].isTrue()};
}

}  // namespace

ClanChatSaying readClanChatSaying(const TypedObject& request) {
    return {fromWireName<ChatMessageKind>(request.getString(KEY_CHAT_MESSAGE_TYPE)), request.getString(KEY_BODY),
            request.getString(KEY_EMOTE_ID)};
}

ClanChatMark readClanChatMark(const TypedObject& request) {
    return {request.getLong(KEY_CHAT_MESSAGE_ID)};
}

// readClanChatReport takes the reported message's id from this echoed key, as clanChatReportObject
// writes the report's id alone.
WireKeys clanChatReportEcho() {
    static constexpr std::array<std::string_view, 1> KEYS{KEY_CHAT_MESSAGE_ID};
    return KEYS;
}

ClanChatMessage readClanChatMessage(const TypedObject& message) {
    ClanChatMessage read{.id = message.getLong(KEY_CHAT_MESSAGE_ID),
                         .kind = fromWireName<ChatMessageKind>(message.getString(KEY_CHAT_MESSAGE_TYPE)),
                         .senderUserId = message.getInt(KEY_SENDER_USER_ID),
                         .senderUsername = message.getString(KEY_SENDER_USERNAME),
                         .senderPlayerTag = message.getString(KEY_SENDER_PLAYER_TAG),
                         .senderRole = WireWord<ClanRole>::read(message.getString(KEY_SENDER_ROLE)),
                         .body = message.getString(KEY_BODY),
                         .emoteId = message.getString(KEY_EMOTE_ID),
                         .payloadJson = message.getString(KEY_CHAT_PAYLOAD_JSON),
                         .createdAt = message.getLong(KEY_CHAT_CREATED_AT)};
    // The same key is read twice: as text into payloadJson, to be passed on unchanged, and here as
    // JSON for the parts.
    const Value payload = message.getJson(KEY_CHAT_PAYLOAD_JSON);
    // Both must hold: a donation message whose payload is no object keeps its donation empty, and
    // so does not count as completed.
    if (read.kind == ChatMessageKind::Donation && payload.isObject())
        read.donation = readDonationPayload(payload);
    if (const Value& gift = payload[PAYLOAD_GIFT]; gift.isObject())
        read.gift = readGift(gift);
    // The event decides, not the message's kind. giftCoins comes from the announcement's own
    // coins, not from the gift's, so it is filled even where the gift is missing.
    if (payload[PAYLOAD_EVENT].asText() == CHAT_EVENT_PREMIUM_PASS) {
        read.announcesPremiumPass = true;
        read.benefactor = payload[PAYLOAD_BUYER].asText();
        read.giftCoins = wholeOrZero(payload[PAYLOAD_COINS]);
    }
    return read;
}

ClanChatStatus readClanChatStatus(const TypedObject& answer) {
    return {
        .enabled = answer.getBool(KEY_CHAT_ENABLED, true),
        .restricted = answer.getBool(KEY_CHAT_RESTRICTED),
        .unreadCount = answer[KEY_CHAT_UNREAD_COUNT].isNumber() ? answer.optInt(KEY_CHAT_UNREAD_COUNT) : std::nullopt,
        .lastReadMessageId = answer.getLong(KEY_CHAT_LAST_READ_MESSAGE_ID)};
}

ClanChatHistory readClanChatHistory(const TypedObject& answer) {
    return {readClanChatStatus(answer), readList(answer, KEY_CHAT_MESSAGES, readClanChatMessage)};
}

std::optional<ClanChatMessage> readClanChatPost(const TypedObject& answer) {
    return readNested(answer, KEY_MESSAGE, readClanChatMessage);
}

ClanChatReport readClanChatReport(const TypedObject& answer) {
    return {answer.getLong(KEY_REPORT_ID), answer.getLong(KEY_CHAT_MESSAGE_ID)};
}

TypedObject clanChatSayingObject(const ClanChatSaying& saying) {
    TypedObject written{{KEY_CHAT_MESSAGE_TYPE, saying.kind ? wireName(*saying.kind) : std::string_view()}};
    // Just one of the two goes out: an emote's id, or the body for everything else, an unknown
    // kind included.
    if (saying.kind == ChatMessageKind::Emote)
        return written.put(KEY_EMOTE_ID, saying.emoteId);
    return written.put(KEY_BODY, saying.body);
}

TypedObject clanChatMarkObject(const ClanChatMark& mark) {
    return {{KEY_CHAT_MESSAGE_ID, mark.messageId}};
}

TypedObject clanChatMessageObject(const ClanChatMessage& message) {
    const bool emote = message.kind == ChatMessageKind::Emote;
    TypedObject written{{KEY_CHAT_MESSAGE_ID, message.id},
                        {KEY_CHAT_MESSAGE_TYPE, message.kind ? wireName(*message.kind) : std::string_view()},
                        {emote ? KEY_EMOTE_ID : KEY_BODY, emote ? message.emoteId : message.body},
                        {KEY_CHAT_CREATED_AT, message.createdAt}};
    // 0 stands for no sender; then all four sender keys are left out together.
    if (message.senderUserId != 0)
        written.merge({{KEY_SENDER_USER_ID, message.senderUserId},
                       {KEY_SENDER_USERNAME, message.senderUsername},
                       {KEY_SENDER_PLAYER_TAG, message.senderPlayerTag},
                       {KEY_SENDER_ROLE, message.senderRole.word()}});
    // The parts read from the payload are not written on their own: changing donation or gift in a
    // record has no effect on the wire unless payloadJson changes too.
    if (!message.payloadJson.empty())
        written.put(KEY_CHAT_PAYLOAD_JSON, message.payloadJson);
    return written;
}

TypedObject clanChatStatusObject(const ClanChatStatus& status) {
    return TypedObject{{KEY_CHAT_ENABLED, status.enabled}, {KEY_CHAT_RESTRICTED, status.restricted}}
        .putIf(KEY_CHAT_UNREAD_COUNT, status.unreadCount)
        .putLong(KEY_CHAT_LAST_READ_MESSAGE_ID, status.lastReadMessageId);
}

TypedObject clanChatHistoryObject(const ClanChatHistory& history) {
    TypedArray messages;
    for (const ClanChatMessage& message : history.messages)
        messages.emplace_back(clanChatMessageObject(message));
    return clanChatStatusObject(history.status).put(KEY_CHAT_MESSAGES, messages);
}

TypedObject clanChatPostObject(const ClanChatMessage& message) {
    return {{KEY_MESSAGE, clanChatMessageObject(message)}};
}

TypedObject clanChatPushObject(const ClanChatMessage& message) {
    return TypedObject{{KEY_SUCCESS, true}}.merge(clanChatPostObject(message));
}

TypedObject clanChatReportObject(const ClanChatReport& report) {
    return {{KEY_REPORT_ID, report.reportId}};
}

// Writes the coins twice, as readClanChatMessage reads them twice: a gift of 50 gives coins 50 at
// the top, read into giftCoins, and coins 50 inside the gift, read into its own field.
Value premiumPassPayloadDocument(const PremiumPassNotice& notice) {
    return Value::object({{PAYLOAD_EVENT, CHAT_EVENT_PREMIUM_PASS},
                          {PAYLOAD_COINS, notice.gift.coins},
                          {PAYLOAD_BUYER, notice.buyer},
                          {PAYLOAD_GIFT, Value::object({{GIFT_PURCHASE_ID, notice.gift.purchaseId},
                                                        {GIFT_COINS, notice.gift.coins},
                                                        {GIFT_CAN_CLAIM, notice.gift.canClaim},
                                                        {GIFT_CLAIMED, notice.gift.claimed}})}});
}

}  // namespace brannoc
