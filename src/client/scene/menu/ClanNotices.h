#pragma once

#include "client/scene/menu/LobbyFeature.h"
#include "client/server/traffic/ClanDonationTraffic.h"

#include <cstdint>
#include <map>

namespace brannoc {

class ClanDonationNotificationAlert;

/// Keeps the dock's count of unread clan messages fresh, and tells the player of the cards that they were given.
class ClanNotices final : public LobbyFeature {
public:
    using LobbyFeature::LobbyFeature;

    void start() override;
    void onOpened() override;
    bool isBusy() const override { return _alert != nullptr; }

private:
    void initialize() override;
    void onDispose() override;
    void onNotifications(const DonationNotifications& answer);
    void showNext();
    void acknowledge(const DonationNotification& notification);

    std::vector<DonationNotification> _waiting;
    /// The last donation that the player has been shown of each request.
    std::map<std::int64_t, std::int64_t> _told;
    Weak<ClanDonationNotificationAlert> _alert;
    bool _opened = false;
};

}  // namespace brannoc
