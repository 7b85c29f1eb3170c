#pragma once

/// The player's league group for the running period, with their move since the last visit and a waiting prize.

#include "client/ui/menu/screen/leaderboard/LeaderboardScreen.h"

namespace brannoc {

class AnimatedSkeleton;
struct ChestRecord;
struct ChestReward;
struct LeagueBoard;

class MenuLeaderboardScreen final : public LeaderboardScreen {
public:
    void resizeViewport() override;

private:
    void setUp() override;
    void onDispose() override;
    double headerBand() const override;

    void build(const LeagueBoard& leaderboard);
    void buildHeader(const LeagueBoard& leaderboard);
    /// `traveller` is a copy of the player's row, which is at `place`.
    void animateRankChange(int place, Ref<LeaderboardEntry> traveller);
    void settleOn(int place, double margin);

    void showRewardChest(const std::vector<ChestRecord>& chests);
    void onChestReward(const ChestReward& reward);

    /// At the header's right end, or on a line of its own under the header on an upright screen.
    Ref<Sprite> _rewardCorner;
    Weak<DisplayObject> _title;
    Weak<DisplayObject> _info;
    Ref<AnimatedSkeleton> _rewardSkeleton;
    Weak<DisplayObject> _guide;
    /// Kept on the disk when the screen goes, so that a move cut short plays again on the next visit.
    int _lastSeenRank = 0;
};

}  // namespace brannoc
