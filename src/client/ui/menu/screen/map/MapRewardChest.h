#pragma once

/// The season's chest in the map's header, with the button that claims and opens it.

#include "platform/display/Sprite.h"

namespace brannoc {

class AnimatedSkeleton;
class Button;
struct ChestReward;
struct MapRewardClaim;

/// Its origin is its top right. It raises CHANGE when it has been drawn anew.
class MapRewardChest final : public Sprite {
public:
    MapRewardChest();

    void refresh();
    /// What it takes of the header; 0 with nothing to claim.
    double room() const;

private:
    void build(int chestId, int count);
    void onPressed();
    void onClaimAnswered(const MapRewardClaim& claim);
    void onChestReward(const ChestReward& reward);

    Ref<AnimatedSkeleton> _chest;
    Ref<Button> _button;
    /// The kind of chest that waits unopened in the map's slot; 0 for none.
    int _waitingChestId = 0;
    bool _isRequesting = false;
    std::string _signature;
};

}  // namespace brannoc
