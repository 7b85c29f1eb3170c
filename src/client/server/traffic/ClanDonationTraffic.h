#pragma once

// Asking the clan for cards, giving them, and hearing who gave.

#include "client/server/hub/Traffic.h"
#include "client/server/model/ClanChatMessage.h"
#include "client/server/model/ClanData.h"
#include "client/server/model/Outcome.h"

namespace brannoc {

struct DonationState : Outcome {
    std::vector<DonationRequest> requests;
    std::vector<DonationBudget> dailyUsage;
    std::optional<DonationConfig> config;
};
/// When it succeeds, its parts are in `ClanData` too.
inline constexpr EventType<DonationState> CLAN_DONATION_STATE{"CLAN_DONATION_STATE"};

struct DonationAnswer : Outcome {
    std::optional<DonationRequest> request;
    /// Seconds until the player may ask again.
    int cooldownRemaining = 0;
    // A donation's answer alone, each only when the server sends it.
    std::optional<int> amount;
    std::optional<int> weight;
    std::optional<int> cardCostAmount;
    std::optional<bool> donorMaxLevel;
    std::optional<int> rewardCoin;
    std::optional<int> rewardXp;
    std::optional<int> rewardClanXp;
    std::string rewardMessage;
};
inline constexpr EventType<DonationAnswer> CLAN_DONATION_REQUEST{"CLAN_DONATION_REQUEST"};
inline constexpr EventType<DonationAnswer> CLAN_DONATION_DONATE{"CLAN_DONATION_DONATE"};

/// What has been given to one of the player's requests since the player was last told.
struct DonationNotification {
    struct Donor {
        std::string username;
        int amount = 0;
        int userId = 0;
    };

    DonationRequest request;
    std::int64_t throughDonationId = 0;
    std::vector<Donor> donors;
};

struct DonationNotifications : Outcome {
    std::vector<DonationNotification> notifications;
};
inline constexpr EventType<DonationNotifications> CLAN_DONATION_NOTIFICATIONS{"CLAN_DONATION_NOTIFICATIONS"};
/// The notification that the server now counts as seen.
struct DonationAcknowledgement : Outcome {
    std::int64_t requestId = 0;
    std::int64_t throughDonationId = 0;
};
inline constexpr EventType<DonationAcknowledgement> CLAN_DONATION_NOTIFICATION_ACK{"CLAN_DONATION_NOTIFICATION_ACK"};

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
