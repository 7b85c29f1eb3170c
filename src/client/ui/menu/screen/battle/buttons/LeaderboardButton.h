#pragma once

/// Leads to the league, and lights up while its chest waits.

#include "client/ui/menu/screen/battle/buttons/SideButton.h"

namespace brannoc {

class LeaderboardButton final : public SideButton {
public:
    LeaderboardButton() : SideButton("leaderboard_button", "icon_leaderboard_") {}

    void refresh() override;

private:
    void initialize() override;
    void onTap() override;
};

}  // namespace brannoc
