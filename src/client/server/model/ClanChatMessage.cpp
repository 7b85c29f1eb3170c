/*
 * Builds clan chat messages and donation requests from what the server sends. A donation comes in
 * two forms, each with its own keys: as fields of a response, or as JSON inside a chat message.
 * Both end in the same DonationRequest, and both work out whether it is completed from more than
 * the status. readClanChatMessage reads the plain fields first, then parses the payload once and
 * takes the donation, the gift and the premium pass announcement from it.
 */
#include "client/server/model/ClanChatMessage.h"

#include "platform/net/TypedObject.h"
#include "protocol/Clans.h"
#include "protocol/Common.h"
#include "protocol/Player.h"
#include "protocol/Reading.h"

namespace brannoc {

// A request is completed by its status, or by a remaining amount of 0 or less. The test for the
// key comes first, so that a response that states no remaining amount is not taken for a finished
// one.
DonationRequest readDonationRequest(const TypedObject& params) {
    return {
        .id = params.getLong(KEY_CLAN_DONATION_ID),
        .clanId = params.getLong(KEY_CLAN_ID),
        .ownerUserId = params.getInt(KEY_CLAN_DONATION_OWNER_USER_ID),
        .ownerUsername = params.getString(KEY_CLAN_DONATION_OWNER_USERNAME),
        .ownerPlayerTag = params.getString(KEY_CLAN_DONATION_OWNER_PLAYER_TAG),
        .ownerRole = params.getString(KEY_CLAN_DONATION_OWNER_ROLE),
        .senderUserId = params.getInt(KEY_SENDER_USER_ID),
        .senderUsername = params.getString(KEY_SENDER_USERNAME),
        .senderPlayerTag = params.getString(KEY_SENDER_PLAYER_TAG),
        .senderRole = params.getString(KEY_SENDER_ROLE),
        .cartridgeId = params.getString(KEY_CARTRIDGE_ID),
        .rarity = params.getString(KEY_CLAN_DONATION_RARITY),
        .targetAmount = params.getInt(KEY_CLAN_DONATION_TARGET_AMOUNT),
        .donatedAmount = params.getInt(KEY_CLAN_DONATION_DONATED_AMOUNT),
        .donorDonatedAmount = params.getInt(KEY_CLAN_DONATION_DONOR_DONATED_AMOUNT),
        .remainingAmount = params.optInt(KEY_CLAN_DONATION_REMAINING_AMOUNT),
        .maxDonationPerMember = params.getInt(KEY_CLAN_DONATION_MEMBER_LIMIT),
        .dailyCap = params.getInt(KEY_CLAN_DONATION_DAILY_CAP),
        .status = fromWireName<DonationStatus>(params.getString(KEY_CLAN_DONATION_STATUS)),
        .cooldownEndsAt = params.getLong(KEY_CLAN_DONATION_COOLDOWN_ENDS_AT),
        .createdAt = params.getLong(KEY_CLAN_DONATION_CREATED_AT),
        .updatedAt = params.getLong(KEY_CLAN_DONATION_UPDATED_AT),
        .completedAt = params.getLong(KEY_CLAN_DONATION_COMPLETED_AT),
        .chatMessageId = params.getLong(KEY_CHAT_MESSAGE_ID),
        .body = params.getString(KEY_BODY),
        .payloadJson = params.getString(KEY_CHAT_PAYLOAD_JSON),
        .progressText = params.getString(KEY_PROGRESS_TEXT),
        .completed =
            fromWireName<DonationStatus>(params.getString(KEY_CLAN_DONATION_STATUS)) == DonationStatus::Completed ||
            (params.has(KEY_CLAN_DONATION_REMAINING_AMOUNT) && params.getInt(KEY_CLAN_DONATION_REMAINING_AMOUNT) <= 0)};
}

// The chat form of a request. It carries less than the response does: the clan id, the sender, the
// daily cap, the progress text, the raw payload and the times of update and completion keep their
// defaults.
DonationRequest readDonationPayload(const Value& payload) {
    // With a target of 1 by default, a payload that names none and has 0 donated still counts as
    // open.
    const int target = payload[DONATION_TARGET_AMOUNT].intOr(1);
    const int donated = payload[DONATION_DONATED_AMOUNT].asInt();
    // Stays empty for a status that cannot be read, which then does not complete the request by
    // itself.
    const std::optional<DonationStatus> status = readWireName<DonationStatus>(payload[DONATION_STATUS]);
    return {.id = payload[DONATION_ID].int64Or(payload[DONATION_REQUEST_ID].asInt64()),
            .ownerUserId = payload[DONATION_OWNER_USER_ID].asInt(),
            .ownerUsername = payload[DONATION_OWNER_USERNAME].asText(),
            .ownerPlayerTag = payload[DONATION_OWNER_PLAYER_TAG].asText(),
            .ownerRole = payload[DONATION_OWNER_ROLE].asText(),
            .cartridgeId = payload[DONATION_CARTRIDGE_ID].asText(),
            .rarity = payload[DONATION_RARITY].asText(),
            .targetAmount = target,
            .donatedAmount = donated,
            .donorDonatedAmount = payload[DONATION_DONOR_DONATED_AMOUNT].asInt(),
            .remainingAmount = payload[DONATION_REMAINING_AMOUNT].optionalInt(),
            .maxDonationPerMember = payload[DONATION_MEMBER_LIMIT].asInt(),
            .status = status,
            .cooldownEndsAt = payload[DONATION_COOLDOWN_ENDS_AT].asInt64(),
            .createdAt = payload[DONATION_CREATED_AT].asInt64(),
            .chatMessageId = payload[DONATION_CHAT_MESSAGE_ID].asInt64(),
            .body = payload[DONATION_BODY].asText(),
            .completed = payload[DONATION_COMPLETED].isTrue() || status == DonationStatus::Completed ||
                         payload[DONATION_REMAINING_AMOUNT].intOr(target > donated ? 1 : 0) <= 0};
}

ClanChatMessage readClanChatMessage(const TypedObject& params) {
    ClanChatMessage message{.id = params.getLong(KEY_CHAT_MESSAGE_ID),
                            .type = params.getString(KEY_CHAT_MESSAGE_TYPE),
                            .senderUserId = params.getInt(KEY_SENDER_USER_ID),
                            .senderUsername = params.getString(KEY_SENDER_USERNAME),
                            .senderPlayerTag = params.getString(KEY_SENDER_PLAYER_TAG),
                            .senderRole = params.getString(KEY_SENDER_ROLE),
                            .body = params.getString(KEY_BODY),
                            .emoteId = params.getString(KEY_EMOTE_ID),
                            .payloadJson = params.getString(KEY_CHAT_PAYLOAD_JSON),
                            .createdAt = params.getLong(KEY_CHAT_CREATED_AT)};
    // Gives 0 for anything but an integer, so a purchase id or coin count sent as a fraction or a
    // text is not half read.
    const auto whole = [](const Value& number) { return number.isInteger() ? number.asInt64() : 0; };
    const Value payload = params.getJson(KEY_CHAT_PAYLOAD_JSON);
    // Needs both the type and an object: a donation message with a damaged payload keeps its plain
    // fields and has no donation.
    if (message.type == CHAT_TYPE_DONATION && payload.isObject())
        message.donation = readDonationPayload(payload);
    // Looked for whatever the message's type is, as is the event below.
    if (const Value& gift = payload[PAYLOAD_GIFT]; gift.isObject())
        message.gift = {whole(gift[GIFT_PURCHASE_ID]), gift[GIFT_COINS].asInt(), gift[GIFT_CAN_CLAIM].isTrue(),
                        gift[GIFT_CLAIMED].isTrue()};
    // Independent of the gift above: the announced coins go to giftCoins, not to the gift's own
    // count, and a message may carry both.
    if (payload[PAYLOAD_EVENT].asText() == CHAT_EVENT_PREMIUM_PASS) {
        message.announcesPremiumPass = true;
        message.benefactor = payload[PAYLOAD_BUYER].asText();
        message.giftCoins = whole(payload[PAYLOAD_COINS]);
    }
    return message;
}

}  // namespace brannoc
