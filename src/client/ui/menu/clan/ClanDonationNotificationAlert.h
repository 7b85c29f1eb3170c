#pragma once

#include "platform/controls/Panel.h"

namespace brannoc {

struct DonationNotification;

/// Tells the player who has given to their request. Its button alone raises CLOSE.
class ClanDonationNotificationAlert final : public Panel {
public:
    explicit ClanDonationNotificationAlert(const DonationNotification& notification);
};

}  // namespace brannoc
