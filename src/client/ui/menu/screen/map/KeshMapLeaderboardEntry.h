#pragma once

/// One clan's row in the ladder's standings.

#include "platform/display/Sprite.h"
#include "protocol/Ladder.h"

namespace brannoc {

class KeshMapLeaderboardEntry final : public Sprite {
public:
    static constexpr double ROW_HEIGHT = 62;

    /// Within its own group a clan's row also says where it is heading.
    KeshMapLeaderboardEntry(const LadderStanding& entry, double width, bool inGroup);

    Rect localBounds() const override { return {0, 0, _width, ROW_HEIGHT}; }

private:
    double _width;
};

}  // namespace brannoc
