#include "client/server/traffic/ClanDonationTraffic.h"

#include "client/server/model/ClanData.h"
#include "platform/core/Runtime.h"
#include "protocol/Clans.h"
#include "protocol/Common.h"
#include "protocol/Player.h"
#include "protocol/ReadNested.h"

namespace brannoc {
namespace {

DonationBudget readBudget(const TypedObject& row) {
    const int unspent = row.getInt(KEY_CLAN_DONATION_DAILY_CAP) - row.getInt(KEY_CLAN_DONATION_DAILY_WEIGHT_USED);
    return {.rarity = row.getString(KEY_CLAN_DONATION_RARITY),
            .weight = row.getInt(KEY_CLAN_DONATION_WEIGHT),
            .remaining = row.getInt(KEY_CLAN_DONATION_DAILY_REMAINING, unspent),
            .used = row.getInt(KEY_CLAN_DONATION_DAILY_USED),
            .cap = row.getInt(KEY_CLAN_DONATION_DAILY_CAP),
            .weightUsed = row.getInt(KEY_CLAN_DONATION_DAILY_WEIGHT_USED),
            .rewardCoin = row.getInt(KEY_CLAN_DONATION_REWARD_COIN),
            .rewardXp = row.getInt(KEY_CLAN_DONATION_REWARD_XP),
            .rewardClanXp = row.getInt(KEY_CLAN_DONATION_REWARD_CLAN_XP)};
}

DonationConfig readConfig(const TypedObject& config) {
    return {config.optInt(KEY_CLAN_DONATION_DAILY_CAP),
            config.has(KEY_CLAN_DONATION_DAILY_USAGE)
                ? std::optional(readList(config, KEY_CLAN_DONATION_DAILY_USAGE, readBudget))
                : std::nullopt};
}

DonationAnswer storeAnswer(const TypedObject& params) {
    DonationAnswer answer{Outcome::read(params), readNested(params, KEY_CLAN_DONATION_REQUEST, readDonationRequest),
                          params.getInt(KEY_COOLDOWN_REMAINING)};
    answer.amount = params.optInt(KEY_CLAN_DONATION_AMOUNT);
    answer.weight = params.optInt(KEY_CLAN_DONATION_WEIGHT);
    answer.cardCostAmount = params.optInt(KEY_CLAN_DONATION_CARD_COST_AMOUNT);
    answer.donorMaxLevel = params.optBool(KEY_CLAN_DONATION_DONOR_MAX_LEVEL);
    answer.rewardCoin = params.optInt(KEY_CLAN_DONATION_REWARD_COIN);
    answer.rewardXp = params.optInt(KEY_CLAN_DONATION_REWARD_XP);
    answer.rewardClanXp = params.optInt(KEY_CLAN_DONATION_REWARD_CLAN_XP);
    answer.rewardMessage = params.getString(KEY_CLAN_DONATION_REWARD_MESSAGE);
    if (answer.success && answer.request)
        ClanData::instance().upsertDonationRequest(*answer.request);
    return answer;
}

DonationNotification readNotification(const TypedObject& params) {
    const auto readDonor = [](const TypedObject& donor) {
        return DonationNotification::Donor{donor.getString(KEY_CLAN_DONATION_DONOR_USERNAME),
                                           donor.getInt(KEY_CLAN_DONATION_AMOUNT),
                                           donor.getInt(KEY_CLAN_DONATION_DONOR_USER_ID)};
    };
    // A notification names no remaining amount.
    DonationRequest request = readDonationRequest(params);
    request.completed =
        request.status == DonationStatus::Completed || request.donatedAmount >= std::max(1, request.targetAmount);
    return {request, params.getLong(KEY_CLAN_DONATION_THROUGH_ID),
            readObjectsOnly(params, KEY_CLAN_DONATION_DONORS, readDonor)};
}

DonationAcknowledgement readAcknowledgement(const TypedObject& params) {
    return {Outcome::read(params), params.getLong(KEY_CLAN_DONATION_ID), params.getLong(KEY_CLAN_DONATION_THROUGH_ID)};
}

DonationNotifications readNotifications(const TypedObject& params) {
    return {Outcome::read(params), readObjectsOnly(params, KEY_CLAN_DONATION_NOTIFICATIONS, readNotification)};
}

}  // namespace

ClanDonationTraffic& ClanDonationTraffic::instance() {
    return service<ClanDonationTraffic>();
}

ClanDonationTraffic::ClanDonationTraffic() {
    route(CMD_CLAN_DONATION_STATE, &ClanDonationTraffic::onState);
    relay(CMD_CLAN_DONATION_REQUEST, CLAN_DONATION_REQUEST, storeAnswer);
    relay(CMD_CLAN_DONATION_DONATE, CLAN_DONATION_DONATE, storeAnswer);
    relay(CMD_CLAN_DONATION_NOTIFICATIONS, CLAN_DONATION_NOTIFICATIONS, readNotifications);
    relay(CMD_CLAN_DONATION_NOTIFICATION_ACK, CLAN_DONATION_NOTIFICATION_ACK, readAcknowledgement);
}

void ClanDonationTraffic::onState(const TypedObject& params) {
    const DonationState state{Outcome::read(params), readList(params, KEY_CLAN_DONATION_REQUESTS, readDonationRequest),
                              readList(params, KEY_CLAN_DONATION_DAILY_USAGE, readBudget),
                              readNested(params, KEY_CLAN_DONATION_CONFIG, readConfig)};
    if (state.success) {
        ClanData& data = ClanData::instance();
        data.donationRequests = state.requests;
        data.donationDailyUsage = state.dailyUsage;
        data.donationConfig = state.config;
    }
    publish(CLAN_DONATION_STATE, state);
}

void ClanDonationTraffic::requestClanDonationState() {
    sendRequest(REQ_CLAN_DONATION_STATE);
}

void ClanDonationTraffic::requestClanDonationCreate(std::string_view cartridgeId) {
    sendRequest(REQ_CLAN_DONATION_REQUEST, TypedObject{{KEY_CARTRIDGE_ID, cartridgeId}});
}

void ClanDonationTraffic::requestClanDonationDonate(std::int64_t requestId, int amount) {
    sendRequest(REQ_CLAN_DONATION_DONATE,
                TypedObject{{KEY_CLAN_DONATION_ID, requestId}, {KEY_CLAN_DONATION_AMOUNT, amount}});
}

void ClanDonationTraffic::requestClanDonationNotifications() {
    sendRequest(REQ_CLAN_DONATION_NOTIFICATIONS);
}

void ClanDonationTraffic::acknowledgeClanDonationNotification(std::int64_t requestId, std::int64_t throughDonationId) {
    sendRequest(REQ_CLAN_DONATION_NOTIFICATION_ACK,
                TypedObject{{KEY_CLAN_DONATION_ID, requestId}, {KEY_CLAN_DONATION_THROUGH_ID, throughDonationId}});
}

}  // namespace brannoc
