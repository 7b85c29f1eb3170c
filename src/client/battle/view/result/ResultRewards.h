#pragma once

/// What the player takes from a battle: medals or war points, coins, and after a win the chest.

#include "client/battle/view/result/BattleOutcome.h"
#include "platform/display/Sprite.h"

namespace brannoc {

class AnimatedSkeleton;
class Callout;
class ValueIndicator;

/// Raised by the rewards when the chest is tapped.
inline constexpr EventType<> WON_CHEST_TAPPED{"wonChestTapped"};

/// It lies on the design canvas.
class ResultRewards final : public Sprite {
public:
    ResultRewards(const BattleOutcome& outcome, std::optional<KeshMapImpact> impact);

    /// The player's among those won, or a notice that there is no room for it.
    void addChest(const std::vector<WonChest>& chests);
    /// Moves the chest to a layer that outlives the scene, and sends it toward the lobby's slots.
    void handChestOver(Sprite& layer);

    void showSettledImpact(const KeshMapImpact& impact);
    void explainImpact();

private:
    Ref<ValueIndicator> addWarPoints();
    void addAmount(const Ref<ValueIndicator>& indicator, int amount, const char* descriptionKey);
    void addSlotsFullNotice();

    std::optional<KeshMapImpact> _impact;
    Ref<ValueIndicator> _warPoints;
    Weak<Callout> _impactCallout;
    Weak<AnimatedSkeleton> _chest;
    Weak<DisplayObject> _chestButton;
};

}  // namespace brannoc
