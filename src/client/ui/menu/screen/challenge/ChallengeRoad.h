#pragma once

/// The run's chests by wins, along a bar. A tap on one that has been earned claims it.

#include "platform/controls/ScrollContainer.h"
#include "protocol/Challenge.h"

namespace brannoc {

class ChallengeRoad final : public ScrollContainer {
public:
    static constexpr double HEIGHT = 145;

    ChallengeRoad();

    /// Follows the manager. It is built anew only when what it shows has changed.
    void update(bool isChestOpening);

private:
    struct Contents {
        bool operator==(const Contents&) const = default;

        std::vector<int> chests;
        std::int64_t runId = 0;
        int wins = 0;
        std::vector<ChallengeReward> rewards;
        bool scanComplete = false;
    };

    void rebuild();
    void addMarker(Sprite& track, int position);
    /// The oldest of those that wait there. The last position also takes every win beyond the road.
    const ChallengeReward* rewardAt(int position) const;

    Contents _shown;
    std::optional<std::int64_t> _centeredRun;
    std::vector<Ref<DisplayObject>> _claimable;
};

}  // namespace brannoc
