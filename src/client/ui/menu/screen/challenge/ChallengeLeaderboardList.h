#pragma once

/// The challenge's board, with the player's own row after a gap if it is not among the best. Only the rows around the
/// scroller's window exist, and they are built a few at a time.

#include "platform/display/Sprite.h"
#include "protocol/Challenge.h"

#include <map>

namespace brannoc {

class ScrollContainer;

class ChallengeLeaderboardList final : public Sprite {
public:
    /// With the tapped player's id.
    static constexpr EventType<int> PROFILE_TRIGGERED{"challengeLeaderboardProfileTriggered"};

    /// It must be a direct child of `scroller`.
    ChallengeLeaderboardList(const ChallengeLeaderboard& board, int userID, double rowWidth, ScrollContainer& scroller);

private:
    void initialize() override;
    void arm();
    void buildRows();
    void addRow(int index);
    double topOf(int index) const;
    bool isWithin(int index, double margin) const;

    std::vector<ChallengeStanding> _entries;
    /// Of the row after the gap.
    std::optional<int> _ownIndex;
    int _userID;
    double _rowWidth;
    ScrollContainer& _scroller;
    std::map<int, Ref<DisplayObject>> _rows;
};

}  // namespace brannoc
