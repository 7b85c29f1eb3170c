#pragma once

// Asking the clan for cards, giving them, and hearing who gave.

#include "client/server/hub/Traffic.h"
#include "protocol/ClanDonations.h"
#include "protocol/Outcome.h"

namespace brannoc {

struct DonationState : Outcome, DonationStateAnswer {};
/// When it succeeds, its parts are in `ClanData` too.
inline constexpr EventType<DonationState> CLAN_DONATION_STATE{"CLAN_DONATION_STATE"};

struct DonationAnswer : Outcome, DonationAnswerParts {};
inline constexpr EventType<DonationAnswer> CLAN_DONATION_REQUEST{"CLAN_DONATION_REQUEST"};
inline constexpr EventType<DonationAnswer> CLAN_DONATION_DONATE{"CLAN_DONATION_DONATE"};

struct DonationNotifications : Outcome {
    std::vector<DonationNotification> notifications;
};
inline constexpr EventType<DonationNotifications> CLAN_DONATION_NOTIFICATIONS{"CLAN_DONATION_NOTIFICATIONS"};
/// The notification that the server now counts as seen.
struct DonationAcknowledged : Outcome, DonationAcknowledgement {};
inline constexpr EventType<DonationAcknowledged> CLAN_DONATION_NOTIFICATION_ACK{"CLAN_DONATION_NOTIFICATION_ACK"};

class ClanDonationTraffic final : public Traffic {
public:
    static ClanDonationTraffic& instance();
    ClanDonationTraffic();

    void requestClanDonationState();
    void requestClanDonationCreate(std::string_view cartridgeId);
    void requestClanDonationDonate(std::int64_t requestId, int amount = 1);
    void requestClanDonationNotifications();
    void acknowledgeClanDonationNotification(std::int64_t requestId, std::int64_t throughDonationId);

private:
    void onState(const TypedObject& params);
};

}  // namespace brannoc
