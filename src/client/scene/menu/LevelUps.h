#pragma once

/// Celebrates a new level, and keeps its chest in the top bar until it has been opened.

#include "client/scene/menu/LobbyFeature.h"

namespace brannoc {

class AnimatedSkeleton;
class Button;
class LevelUpScreen;
struct Balances;
struct ChestReward;

class LevelUps final : public LobbyFeature {
public:
    using LobbyFeature::LobbyFeature;

    void start() override { onChests(); }
    bool isBusy() const override;

private:
    void initialize() override;
    void onBalances(const Balances& balances);
    void onChests();
    void addChestButton();
    void openChest();
    void onChestReward(const ChestReward& reward);

    Weak<LevelUpScreen> _screen;
    Weak<Button> _button;
    Weak<AnimatedSkeleton> _chest;
    /// The celebration was over before its chest had come.
    bool _opensOnArrival = false;
};

}  // namespace brannoc
