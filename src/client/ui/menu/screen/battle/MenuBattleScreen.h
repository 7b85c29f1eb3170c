#pragma once

/// The lobby's home: the player's tank over the battle panel, the arena and the chests to its left, and the side
/// buttons to its right.

#include <optional>

#include "client/ui/menu/screen/ScreenRoles.h"

namespace brannoc {

class ArenaPane;
class BattlePanel;
class Button;
class ChestSlots;
class InboxRewards;
class SideButtonColumn;
class SmallBadge;
class TankVision;

class MenuBattleScreen final : public BattleTabScreen {
public:
    void resizeViewport() override;
    bool mirrorsForReading() const override { return true; }
    bool initializationFailed() const override { return _initializationFailed; }

    void onStatsChanged() override;
    void onCartridgesChanged() override;
    void onMedalPathChanged() override;
    void onShopConfigChanged() override;

    void setTutorialBattleStartAllowed(bool allowed) override;
    void showGameModes(bool show) override;
    void forcePressBattle() override;
    void presentBattleChestReward(const ChestReward& reward) override;

    InboxRewards& inboxRewards() const { return *_inboxRewards; }

private:
    void setUp() override;
    void onDispose() override;
    void build();
    void addBackgrounds();
    void addShowroom();
    void addGarageButton();
    void placeGarageBadge();
    /// The garage button starts where the battle buttons start.
    void placeGarageStack();

    void followChallenge();
    void showChallenge();
    void refreshTank();
    void openGarage();
    /// The arena and the chests in `room`, which mirrors within `visible` in a right-to-left language.
    void layOutLeftColumn(const Rect& room, const Rect& visible);
    /// On an upright screen the blocks stand one below the other.
    void layOutUpright(const Rect& visible);
    /// Where the garage's stack starts on an upright screen, from the left of the visible area, or none.
    std::optional<double> _uprightGarageX;

    Ref<Sprite> _showroom;
    Ref<TankVision> _tank;
    Ref<LayoutGroup> _garageStack;
    Ref<Button> _garageButton;
    Ref<SmallBadge> _garageBadge;
    Ref<LayoutGroup> _leftColumn;
    Ref<ArenaPane> _arenaPane;
    Ref<ChestSlots> _chestSlots;
    Ref<BattlePanel> _battlePanel;
    Ref<SideButtonColumn> _sideButtons;
    Ref<InboxRewards> _inboxRewards;
    bool _tutorialBattleStartAllowed = true;
    bool _initializationFailed = false;
};

}  // namespace brannoc
