#pragma once

/// The day's missions as they stood when it opened, and the chest that completing them earns.

#include "client/ui/menu/component/CatalogPane.h"

namespace brannoc {

class AnimatedSkeleton;
struct ChestRecord;
struct ChestReward;
struct Mission;
struct MissionsRewardResult;

/// A claim is three exchanges: the server puts the chest into its slot, the chest list shows it there, and it is
/// opened. The pane stays up meanwhile, and then raises CHEST_OPEN_START for its owner to pass on.
class MissionsPanel final : public CatalogPane {
public:
    MissionsPanel();

private:
    void initialize() override;
    void addMission(const Mission& mission, double y);
    void addReward();
    void addResetTime();

    void onTapClaim();
    void onRewardResult(const MissionsRewardResult& result);
    void onChests(const std::vector<ChestRecord>& chests);
    void onChestReward(const ChestReward& reward);
    void giveUp(std::string_view textKey);

    Ref<AnimatedSkeleton> _chest;
    Ref<Button> _claimButton;
    int _rewardChestSlot;
    /// All were done when it opened: the reward then waits only for the server's word on it.
    bool _completeWhenBuilt = false;
    Timer _timeout;
};

}  // namespace brannoc
