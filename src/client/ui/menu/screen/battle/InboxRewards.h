#pragma once

/// Shows what was claimed from the inbox: coins and gems fly to their counters, and a chest is fetched and opened.

#include "platform/display/Sprite.h"

namespace brannoc {

class AnimatedSkeleton;
struct ChestRecord;
struct ChestReward;

struct InboxReward {
    int coins = 0;
    int gems = 0;
    bool hasChest = false;
    /// On the stage: where the claim was tapped.
    Point origin = {};
};

/// A layer of the battle tab. The inbox must close when there is a chest, or it would hide the opening.
class InboxRewards final : public Sprite {
public:
    void present(const InboxReward& reward);

private:
    void onChests(const std::vector<ChestRecord>& chests);
    void onChestReward(const ChestReward& reward);

    Point _origin;
    Weak<AnimatedSkeleton> _chest;
};

}  // namespace brannoc
