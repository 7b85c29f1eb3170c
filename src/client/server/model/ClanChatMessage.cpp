#include "client/server/model/ClanChatMessage.h"

#include "platform/net/TypedObject.h"
#include "protocol/Literature.h"

namespace brannoc {

DonationRequest DonationRequest::read(const TypedObject& params) {
    return {.id = params.getLong(KEY_CLAN_DONATION_ID),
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
            .status = params.getString(KEY_CLAN_DONATION_STATUS),
            .cooldownEndsAt = params.getLong(KEY_CLAN_DONATION_COOLDOWN_ENDS_AT),
            .createdAt = params.getLong(KEY_CLAN_DONATION_CREATED_AT),
            .updatedAt = params.getLong(KEY_CLAN_DONATION_UPDATED_AT),
            .completedAt = params.getLong(KEY_CLAN_DONATION_COMPLETED_AT),
            .chatMessageId = params.getLong(KEY_CHAT_MESSAGE_ID),
            .body = params.getString(KEY_BODY),
            .payloadJson = params.getString(KEY_CHAT_PAYLOAD_JSON),
            .progressText = params.getString(KEY_PROGRESS_TEXT),
            .completed = params.getString(KEY_CLAN_DONATION_STATUS) == "completed" ||
                         (params.has(KEY_CLAN_DONATION_REMAINING_AMOUNT) &&
                          params.getInt(KEY_CLAN_DONATION_REMAINING_AMOUNT) <= 0)};
}

DonationRequest DonationRequest::fromPayload(const Value& payload) {
    const int target = payload["targetAmount"].intOr(1);
    const int donated = payload["donatedAmount"].asInt();
    return {.id = payload["id"].int64Or(payload["requestId"].asInt64()),
            .ownerUserId = payload["ownerUserId"].asInt(),
            .ownerUsername = payload["ownerUsername"].asText(),
            .ownerPlayerTag = payload["ownerPlayerTag"].asText(),
            .ownerRole = payload["ownerRole"].asText(),
            .cartridgeId = payload["cartridgeId"].asText(),
            .rarity = payload["rarity"].asText(),
            .targetAmount = target,
            .donatedAmount = donated,
            .donorDonatedAmount = payload["donorDonatedAmount"].asInt(),
            .remainingAmount = payload["remainingAmount"].hasValue()
                                   ? std::optional<int>(payload["remainingAmount"].asInt())
                                   : std::optional<int>(),
            .maxDonationPerMember = payload["maxDonationPerMember"].asInt(),
            .status = payload["status"].asText(),
            .cooldownEndsAt = payload["cooldownEndsAt"].asInt64(),
            .createdAt = payload["createdAt"].asInt64(),
            .chatMessageId = payload["chatMessageId"].asInt64(),
            .body = payload["body"].asText(),
            .completed = payload["completed"].isTrue() || payload["status"].asText() == "completed" ||
                         payload["remainingAmount"].intOr(target > donated ? 1 : 0) <= 0};
}

ClanChatMessage ClanChatMessage::read(const TypedObject& params) {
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
    const auto whole = [](const Value& number) { return number.isInteger() ? number.asInt64() : 0; };
    const Value payload = params.getJson(KEY_CHAT_PAYLOAD_JSON);
    if (message.type == CHAT_TYPE_DONATION && payload.isObject())
        message.donation = DonationRequest::fromPayload(payload);
    if (const Value& gift = payload["clanGift"]; gift.isObject())
        message.gift = {whole(gift["purchaseId"]), gift["coins"].asInt(), gift["canClaim"].isTrue(),
                        gift["claimed"].isTrue()};
    if (payload["event"].asText() == CHAT_EVENT_PREMIUM_PASS) {
        message.announcesPremiumPass = true;
        message.benefactor = payload["targetUsername"].asText();
        message.giftCoins = whole(payload["coins"]);
    }
    return message;
}

}  // namespace brannoc
