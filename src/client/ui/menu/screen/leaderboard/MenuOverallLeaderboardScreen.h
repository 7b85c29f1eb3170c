#pragma once

/// The game's top players, across all leagues.

#include "client/ui/menu/screen/leaderboard/LeaderboardScreen.h"

namespace brannoc {

struct TopPlayersAnswer;

class MenuOverallLeaderboardScreen final : public LeaderboardScreen {
private:
    void setUp() override;
    void fillBoard(const TopPlayersAnswer& leaderboard);
};

}  // namespace brannoc
