#pragma once

#include "client/ui/menu/screen/pass/BattlePassRoad.h"

namespace brannoc {

class RewardScreen;
struct ChoicePick;

/// The pop-up in which one option of a reward is chosen, or only looked at. It follows the manager, and raises CLOSE
/// when its claim is granted, its reward has changed, or the player leaves.
class BattlePassChoice final : public Sprite {
public:
    using Claim = std::function<void(const PassPart& part, const std::string& optionId, DisplayObject* anchor)>;

    BattlePassChoice(PassPlace place, Claim claim);

    void resizeViewport();

private:
    void initialize() override;
    bool isOutdated() const;
    void update();
    void onPicked(const ChoicePick& pick);

    PassPlace _place;
    Claim _claim;
    std::int64_t _seasonId;
    std::optional<PassPart> _part;
    bool _submitted = false;
    Ref<RewardScreen> _screen;
};

}  // namespace brannoc
