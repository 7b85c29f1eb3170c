#pragma once

/// Opens the calendar of daily login rewards, for as long as it has days left.

#include "client/ui/menu/screen/battle/buttons/SideButton.h"

namespace brannoc {

class DailyRewardsButton final : public SideButton {
public:
    DailyRewardsButton() : SideButton("daily_rewards_button", "icon_calenadar_") {}

    void refresh() override;

private:
    void initialize() override;
    void onTap() override;
};

}  // namespace brannoc
