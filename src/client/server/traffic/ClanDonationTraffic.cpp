/*
 * Sends the clan's card-donation requests and turns their answers into events. The donation state
 * replaces its parts in `ClanData`, and a single request that is created or given to is merged in
 * by `storeAnswer`; both happen before the event is raised. Notifications and their
 * acknowledgements are only read and passed on.
 */
#include "client/server/traffic/ClanDonationTraffic.h"

#include "client/server/model/ClanData.h"
#include "platform/core/Runtime.h"

namespace brannoc {
namespace {

// Serves as the reader for two relays, and stores as it reads: the relay can raise only what this
// returns, so `ClanData` is up to date by then.
DonationAnswer storeAnswer(const TypedObject& params) {
    DonationAnswer answer{Outcome::read(params), readDonationAnswer(params)};
    // A success may come without a request, and then there is nothing to store.
    if (answer.success && answer.request)
        ClanData::instance().upsertDonationRequest(*answer.request);
    return answer;
}

DonationNotifications readNotificationsAnswer(const TypedObject& params) {
    return {Outcome::read(params), readDonationNotifications(params)};
}

DonationAcknowledged readAcknowledgementAnswer(const TypedObject& params) {
    return {Outcome::read(params), readDonationAcknowledgement(params)};
}

}  // namespace

ClanDonationTraffic& ClanDonationTraffic::instance() {
    return service<ClanDonationTraffic>();
}

ClanDonationTraffic::ClanDonationTraffic() {
    route(CMD_CLAN_DONATION_STATE, &ClanDonationTraffic::onState);
    relay(CMD_CLAN_DONATION_REQUEST, CLAN_DONATION_REQUEST, storeAnswer);
    relay(CMD_CLAN_DONATION_DONATE, CLAN_DONATION_DONATE, storeAnswer);
    relay(CMD_CLAN_DONATION_NOTIFICATIONS, CLAN_DONATION_NOTIFICATIONS, readNotificationsAnswer);
    relay(CMD_CLAN_DONATION_NOTIFICATION_ACK, CLAN_DONATION_NOTIFICATION_ACK, readAcknowledgementAnswer);
}

void ClanDonationTraffic::onState(const TypedObject& params) {
    const DonationState state{Outcome::read(params), readDonationState(params)};
    // The requests, the daily usage and the config are replaced together, so they belong to the
    // same answer. A failure keeps all three as they were.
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
    sendRequest(REQ_CLAN_DONATION_REQUEST, donationCallObject({std::string(cartridgeId)}));
}

void ClanDonationTraffic::requestClanDonationDonate(std::int64_t requestId, int amount) {
    // The amount is not checked against the stored usage or config here; the answer tells whether
    // the gift was accepted.
    sendRequest(REQ_CLAN_DONATION_DONATE, donationGiftObject({requestId, amount}));
}

void ClanDonationTraffic::requestClanDonationNotifications() {
    sendRequest(REQ_CLAN_DONATION_NOTIFICATIONS);
}

void ClanDonationTraffic::acknowledgeClanDonationNotification(std::int64_t requestId, std::int64_t throughDonationId) {
    // Sending this changes nothing locally; the acknowledgement arrives later as its own event.
    sendRequest(REQ_CLAN_DONATION_NOTIFICATION_ACK, donationAcknowledgementObject({requestId, throughDonationId}));
}

}  // namespace brannoc
