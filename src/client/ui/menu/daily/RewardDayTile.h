#pragma once

/// One day of the login calendar, with its gifts side by side.

#include "platform/display/Sprite.h"

namespace brannoc {

struct DailyPrize;

class RewardDayTile final : public Sprite {
public:
    static constexpr double WIDTH = 222;
    static constexpr double HEIGHT = 198;

    enum class Standing { Claimed, Next, Later };

    /// Day 0 is the welcome.
    RewardDayTile(int day, const std::vector<DailyPrize>& items, Standing standing);

    Rect localBounds() const override { return {0, 0, WIDTH, HEIGHT}; }
};

}  // namespace brannoc
