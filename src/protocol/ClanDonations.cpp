/*
 * Translates donation requests, gifts, budgets and notifications between records and two wire
 * forms: the typed objects of requests and answers, and the JSON document that a chat message
 * carries. A donation request is the common part: the state lists them, an action's answer may
 * hold one, and a notification is one with donors added. Neither form is written with a mark that
 * a request is completed; the readers work it out from the status and the amounts, by a rule that
 * differs with what the source tells.
 */
#include "protocol/ClanDonations.h"

#include "platform/core/Value.h"
#include "platform/net/TypedObject.h"
#include "protocol/ClanChat.h"
#include "protocol/Clans.h"
#include "protocol/Common.h"
#include "protocol/PlayerCards.h"
#include "protocol/ReadNested.h"
#include "protocol/Reading.h"

#include <array>

namespace brannoc {
namespace {

// Three outcomes: an empty name gives nothing, a known name its rarity, and an unknown name
// Rarity::None, so a word outside the set is still told apart from silence.
std::optional<battle::Rarity> readRarity(std::string_view name) {
    if (name.empty())
        return std::nullopt;
    return fromWireName<battle::Rarity>(name).value_or(battle::Rarity::None);
}

std::string_view rarityName(const std::optional<battle::Rarity>& rarity) {
    return rarity ? wireName(*rarity) : std::string_view();
}

DonationBudget readBudget(const TypedObject& row) {
    // Only the fallback for an absent remaining amount, counted in weight and not in the number
    // used: a cap of 40 with 12 of weight used leaves 28. It is not held at 0, so a cap of 10 with
    // 12 used gives -2. A remaining amount that the row names wins over it.
    const int unspent = row.getInt(KEY_CLAN_DONATION_DAILY_CAP) - row.getInt(KEY_CLAN_DONATION_DAILY_WEIGHT_USED);
    return {.rarity = readRarity(row.getString(KEY_CLAN_DONATION_RARITY)),
            .weight = row.getInt(KEY_CLAN_DONATION_WEIGHT),
            .remaining = row.getInt(KEY_CLAN_DONATION_DAILY_REMAINING, unspent),
            .used = row.getInt(KEY_CLAN_DONATION_DAILY_USED),
            .cap = row.getInt(KEY_CLAN_DONATION_DAILY_CAP),
            .weightUsed = row.getInt(KEY_CLAN_DONATION_DAILY_WEIGHT_USED),
            .rewardCoin = row.getInt(KEY_CLAN_DONATION_REWARD_COIN),
            .rewardXp = row.getInt(KEY_CLAN_DONATION_REWARD_XP),
            .rewardClanXp = row.getInt(KEY_CLAN_DONATION_REWARD_CLAN_XP)};
}

/// What this game's server says of a budget.
TypedObject budgetObject(const DonationBudget& budget) {
    // The remaining amount must be among these: the weight used is not, so without it readBudget
    // would take the whole cap as unspent, 40 where only 28 are left.
    return {{KEY_CLAN_DONATION_RARITY, rarityName(budget.rarity)},
            {KEY_CLAN_DONATION_DAILY_CAP, budget.cap},
            {KEY_CLAN_DONATION_DAILY_REMAINING, budget.remaining},
            {KEY_CLAN_DONATION_WEIGHT, budget.weight}};
}

TypedArray budgetObjects(const std::vector<DonationBudget>& budgets) {
    TypedArray rows;
    for (const DonationBudget& budget : budgets)
        rows.emplace_back(budgetObject(budget));
    return rows;
}

// Asking for the key first keeps a missing list of rules, which gives nothing, apart from an empty
// one, which gives an empty list.
DonationConfig readConfig(const TypedObject& config) {
    return {config.optInt(KEY_CLAN_DONATION_DAILY_CAP),
            config.has(KEY_CLAN_DONATION_DAILY_USAGE)
                ? std::optional(readList(config, KEY_CLAN_DONATION_DAILY_USAGE, readBudget))
                : std::nullopt};
}

TypedObject configObject(const DonationConfig& config) {
    TypedObject written;
    written.putIf(KEY_CLAN_DONATION_DAILY_CAP, config.dailyCap);
    if (config.rules)
        written.put(KEY_CLAN_DONATION_DAILY_USAGE, budgetObjects(*config.rules));
    return written;
}

DonationNotification readNotification(const TypedObject& notification) {
    const auto readDonor = [](const TypedObject& donor) {
        return DonationNotification::Donor{donor.getString(KEY_CLAN_DONATION_DONOR_USERNAME),
                                           donor.getInt(KEY_CLAN_DONATION_AMOUNT),
                                           donor.getInt(KEY_CLAN_DONATION_DONOR_USER_ID)};
    };
    // A notification names no remaining amount.
    DonationRequest request = readDonationRequest(notification);
    // Replaces what readDonationRequest concluded, which rests on the remaining amount. Here the
    // amounts decide beside the status: 3 given of 3 is completed, 2 of 3 is not. Raising the
    // target to at least 1 keeps a notification with no target and nothing given from counting as
    // completed, as 0 >= 0 would.
    request.completed =
        request.status == DonationStatus::Completed || request.donatedAmount >= std::max(1, request.targetAmount);
    return {request, notification.getLong(KEY_CLAN_DONATION_THROUGH_ID),
            readObjectsOnly(notification, KEY_CLAN_DONATION_DONORS, readDonor)};
}

TypedObject notificationObject(const DonationNotification& notification) {
    TypedArray donors;
    for (const DonationNotification::Donor& donor : notification.donors)
        donors.emplace_back(TypedObject{{KEY_CLAN_DONATION_DONOR_USER_ID, donor.userId},
                                        {KEY_CLAN_DONATION_DONOR_USERNAME, donor.username},
                                        {KEY_CLAN_DONATION_AMOUNT, donor.amount}});
    // The donors go into the request's own object and not beside it in a wrapper, because
    // readNotification reads the request from the same object.
    return donationRequestObject(notification.request)
        .putLong(KEY_CLAN_DONATION_THROUGH_ID, notification.throughDonationId)
        .put(KEY_CLAN_DONATION_DONORS, donors);
}

}  // namespace

DonationCall readDonationCall(const TypedObject& request) {
    return {request.getString(KEY_CARTRIDGE_ID)};
}

DonationGift readDonationGift(const TypedObject& request) {
    // A gift that names no amount counts as 1. An amount that is there is taken as it is, 0 and
    // negative numbers included.
    return {request.getLong(KEY_CLAN_DONATION_ID), request.getInt(KEY_CLAN_DONATION_AMOUNT, 1)};
}

DonationAcknowledgement readDonationAcknowledgement(const TypedObject& request) {
    return {request.getLong(KEY_CLAN_DONATION_ID), request.getLong(KEY_CLAN_DONATION_THROUGH_ID)};
}

WireKeys donationAcknowledgementEcho() {
    static constexpr std::array<std::string_view, 2> KEYS{KEY_CLAN_DONATION_ID, KEY_CLAN_DONATION_THROUGH_ID};
    return KEYS;
}

DonationRequest readDonationRequest(const TypedObject& request) {
    const std::optional<DonationStatus> status =
        fromWireName<DonationStatus>(request.getString(KEY_CLAN_DONATION_STATUS));
    // Completed follows from the status or from a remaining amount of 0 or less. That amount has
    // to be present: an absent one must not pass for nothing left. So without a completed status,
    // 2 remaining is open, 0 remaining is completed, and no amount at all is open. The target and
    // donated amounts play no part here.
    return {
        .id = request.getLong(KEY_CLAN_DONATION_ID),
        .clanId = request.getLong(KEY_CLAN_ID),
        .ownerUserId = request.getInt(KEY_CLAN_DONATION_OWNER_USER_ID),
        .ownerUsername = request.getString(KEY_CLAN_DONATION_OWNER_USERNAME),
        .ownerPlayerTag = request.getString(KEY_CLAN_DONATION_OWNER_PLAYER_TAG),
        .ownerRole = WireWord<ClanRole>::read(request.getString(KEY_CLAN_DONATION_OWNER_ROLE)),
        .senderUserId = request.getInt(KEY_SENDER_USER_ID),
        .senderUsername = request.getString(KEY_SENDER_USERNAME),
        .senderPlayerTag = request.getString(KEY_SENDER_PLAYER_TAG),
        .senderRole = WireWord<ClanRole>::read(request.getString(KEY_SENDER_ROLE)),
        .cartridgeId = request.getString(KEY_CARTRIDGE_ID),
        .rarity = readRarity(request.getString(KEY_CLAN_DONATION_RARITY)),
        .targetAmount = request.getInt(KEY_CLAN_DONATION_TARGET_AMOUNT),
        .donatedAmount = request.getInt(KEY_CLAN_DONATION_DONATED_AMOUNT),
        .donorDonatedAmount = request.getInt(KEY_CLAN_DONATION_DONOR_DONATED_AMOUNT),
        .remainingAmount = request.optInt(KEY_CLAN_DONATION_REMAINING_AMOUNT),
        .maxDonationPerMember = request.getInt(KEY_CLAN_DONATION_MEMBER_LIMIT),
        .dailyCap = request.getInt(KEY_CLAN_DONATION_DAILY_CAP),
        .status = status,
        .cooldownEndsAt = request.getLong(KEY_CLAN_DONATION_COOLDOWN_ENDS_AT),
        .createdAt = request.getLong(KEY_CLAN_DONATION_CREATED_AT),
        .updatedAt = request.getLong(KEY_CLAN_DONATION_UPDATED_AT),
        .completedAt = request.getLong(KEY_CLAN_DONATION_COMPLETED_AT),
        .chatMessageId = request.getLong(KEY_CHAT_MESSAGE_ID),
        .body = request.getString(KEY_BODY),
        .payloadJson = request.getString(KEY_CHAT_PAYLOAD_JSON),
        .progressText = request.getString(KEY_PROGRESS_TEXT),
        .completed = status == DonationStatus::Completed || (request.has(KEY_CLAN_DONATION_REMAINING_AMOUNT) &&
                                                             request.getInt(KEY_CLAN_DONATION_REMAINING_AMOUNT) <= 0)};
}

// The chat's counterpart of readDonationRequest, with the JSON document's own keys. It fills fewer
// fields: the clan, the sender and the times of update and completion, among others, keep their
// defaults.
DonationRequest readDonationPayload(const Value& payload) {
    // Falls back to 1 and not to 0, so a payload that names neither amount still has something
    // open and does not count as completed below.
    const int target = payload[DONATION_TARGET_AMOUNT].intOr(1);
    const int donated = payload[DONATION_DONATED_AMOUNT].asInt();
    const std::optional<DonationStatus> status = readWireName<DonationStatus>(payload[DONATION_STATUS]);
    // The id may stand under either of two keys, the first preferred. Any one of three signs
    // completes the request: the flag, the status, or nothing remaining. Where no remaining amount
    // is named, a comparison stands in with 1 or 0: a target of 5 with 3 given yields 1, still
    // open; with 5 given it yields 0, completed. A named amount outweighs that comparison, so 2
    // remaining is not completed by 5 of 5.
    return {.id = payload[DONATION_ID].int64Or(payload[DONATION_REQUEST_ID].asInt64()),
            .ownerUserId = payload[DONATION_OWNER_USER_ID].asInt(),
            .ownerUsername = payload[DONATION_OWNER_USERNAME].asText(),
            .ownerPlayerTag = payload[DONATION_OWNER_PLAYER_TAG].asText(),
            .ownerRole = WireWord<ClanRole>::read(payload[DONATION_OWNER_ROLE].asText()),
            .cartridgeId = payload[DONATION_CARTRIDGE_ID].asText(),
            .rarity = readRarity(payload[DONATION_RARITY].asText()),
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

DonationStateAnswer readDonationState(const TypedObject& answer) {
    return {readList(answer, KEY_CLAN_DONATION_REQUESTS, readDonationRequest),
            readList(answer, KEY_CLAN_DONATION_DAILY_USAGE, readBudget),
            readNested(answer, KEY_CLAN_DONATION_CONFIG, readConfig)};
}

// The numbers stay optional so that a part the answer leaves out is not taken for a reward or cost
// of 0. The message has no such distinction: its absence reads as an empty text.
DonationAnswerParts readDonationAnswer(const TypedObject& answer) {
    return {.request = readNested(answer, KEY_CLAN_DONATION_REQUEST, readDonationRequest),
            .cooldownRemaining = answer.optInt(KEY_COOLDOWN_REMAINING),
            .amount = answer.optInt(KEY_CLAN_DONATION_AMOUNT),
            .weight = answer.optInt(KEY_CLAN_DONATION_WEIGHT),
            .cardCostAmount = answer.optInt(KEY_CLAN_DONATION_CARD_COST_AMOUNT),
            .donorMaxLevel = answer.optBool(KEY_CLAN_DONATION_DONOR_MAX_LEVEL),
            .rewardCoin = answer.optInt(KEY_CLAN_DONATION_REWARD_COIN),
            .rewardXp = answer.optInt(KEY_CLAN_DONATION_REWARD_XP),
            .rewardClanXp = answer.optInt(KEY_CLAN_DONATION_REWARD_CLAN_XP),
            .rewardMessage = answer.getString(KEY_CLAN_DONATION_REWARD_MESSAGE)};
}

std::vector<DonationNotification> readDonationNotifications(const TypedObject& answer) {
    return readObjectsOnly(answer, KEY_CLAN_DONATION_NOTIFICATIONS, readNotification);
}

TypedObject donationCallObject(const DonationCall& call) {
    return {{KEY_CARTRIDGE_ID, call.cartridgeId}};
}

TypedObject donationGiftObject(const DonationGift& gift) {
    return {{KEY_CLAN_DONATION_ID, gift.requestId}, {KEY_CLAN_DONATION_AMOUNT, gift.amount}};
}

TypedObject donationAcknowledgementObject(const DonationAcknowledgement& acknowledgement) {
    return {{KEY_CLAN_DONATION_ID, acknowledgement.requestId},
            {KEY_CLAN_DONATION_THROUGH_ID, acknowledgement.throughDonationId}};
}

// Whether the request is completed is not written: readDonationRequest derives it, so a completed
// request must carry a status or a remaining amount that says so. The sender, the clan and the
// body are left out as well.
TypedObject donationRequestObject(const DonationRequest& request) {
    TypedObject written{{KEY_CLAN_DONATION_ID, request.id},
                        {KEY_CLAN_DONATION_OWNER_USER_ID, request.ownerUserId},
                        {KEY_CLAN_DONATION_OWNER_USERNAME, request.ownerUsername},
                        {KEY_CLAN_DONATION_OWNER_ROLE, request.ownerRole.word()},
                        {KEY_CARTRIDGE_ID, request.cartridgeId},
                        {KEY_CLAN_DONATION_RARITY, rarityName(request.rarity)},
                        {KEY_CLAN_DONATION_TARGET_AMOUNT, request.targetAmount},
                        {KEY_CLAN_DONATION_DONATED_AMOUNT, request.donatedAmount}};
    // A missing remaining amount is left out and not sent as 0, which would read back as a
    // completed request.
    written.putIf(KEY_CLAN_DONATION_REMAINING_AMOUNT, request.remainingAmount)
        .put(KEY_CLAN_DONATION_DONOR_DONATED_AMOUNT, request.donorDonatedAmount)
        .put(KEY_CLAN_DONATION_MEMBER_LIMIT, request.maxDonationPerMember);
    if (request.status)
        written.put(KEY_CLAN_DONATION_STATUS, wireName(*request.status));
    return written.putLong(KEY_CHAT_MESSAGE_ID, request.chatMessageId)
        .putLong(KEY_CLAN_DONATION_CREATED_AT, request.createdAt)
        .putLong(KEY_CLAN_DONATION_COOLDOWN_ENDS_AT, request.cooldownEndsAt);
}

// Writes for readDonationPayload, under the first of the two id keys that it tries. Completion is
// left to be worked out there from the status and the amounts. A missing status becomes an empty
// Value and not an empty name.
Value donationPayloadDocument(const DonationRequest& request) {
    return Value::object({{DONATION_ID, request.id},
                          {DONATION_OWNER_USER_ID, request.ownerUserId},
                          {DONATION_OWNER_USERNAME, request.ownerUsername},
                          {DONATION_OWNER_ROLE, request.ownerRole.word()},
                          {DONATION_CARTRIDGE_ID, request.cartridgeId},
                          {DONATION_RARITY, rarityName(request.rarity)},
                          {DONATION_TARGET_AMOUNT, request.targetAmount},
                          {DONATION_DONATED_AMOUNT, request.donatedAmount},
                          {DONATION_REMAINING_AMOUNT, request.remainingAmount},
                          {DONATION_DONOR_DONATED_AMOUNT, request.donorDonatedAmount},
                          {DONATION_MEMBER_LIMIT, request.maxDonationPerMember},
                          {DONATION_STATUS, request.status ? Value(wireName(*request.status)) : Value()},
                          {DONATION_COOLDOWN_ENDS_AT, request.cooldownEndsAt},
                          {DONATION_CREATED_AT, request.createdAt},
                          {DONATION_CHAT_MESSAGE_ID, request.chatMessageId}});
}

TypedObject donationStateObject(const DonationStateAnswer& state) {
    TypedArray requests;
    for (const DonationRequest& request : state.requests)
        requests.emplace_back(donationRequestObject(request));
    TypedObject written{{KEY_CLAN_DONATION_REQUESTS, requests},
                        {KEY_CLAN_DONATION_DAILY_USAGE, budgetObjects(state.dailyUsage)}};
    // Without a configuration the key is left out, so readDonationState gives none back, and not
    // one that lacks both cap and rules.
    if (state.config)
        written.put(KEY_CLAN_DONATION_CONFIG, configObject(*state.config));
    return written;
}

// Writes just the parts that are set, so an answer that holds only a cooldown has that single key.
TypedObject donationAnswerObject(const DonationAnswerParts& answer) {
    TypedObject written;
    written.putIf(KEY_COOLDOWN_REMAINING, answer.cooldownRemaining);
    if (answer.request)
        written.put(KEY_CLAN_DONATION_REQUEST, donationRequestObject(*answer.request));
    written.putIf(KEY_CLAN_DONATION_AMOUNT, answer.amount)
        .putIf(KEY_CLAN_DONATION_WEIGHT, answer.weight)
        .putIf(KEY_CLAN_DONATION_CARD_COST_AMOUNT, answer.cardCostAmount)
        .putIf(KEY_CLAN_DONATION_DONOR_MAX_LEVEL, answer.donorMaxLevel)
        .putIf(KEY_CLAN_DONATION_REWARD_COIN, answer.rewardCoin)
        .putIf(KEY_CLAN_DONATION_REWARD_XP, answer.rewardXp)
        .putIf(KEY_CLAN_DONATION_REWARD_CLAN_XP, answer.rewardClanXp);
    // Empty means no message here, as reading makes no difference between the two.
    if (!answer.rewardMessage.empty())
        written.put(KEY_CLAN_DONATION_REWARD_MESSAGE, answer.rewardMessage);
    return written;
}

// An empty list still writes its key, with no rows under it.
TypedObject donationNotificationsObject(const std::vector<DonationNotification>& notifications) {
    TypedArray written;
    for (const DonationNotification& notification : notifications)
        written.emplace_back(notificationObject(notification));
    return {{KEY_CLAN_DONATION_NOTIFICATIONS, written}};
}

}  // namespace brannoc
