#pragma once

/// What the lobby asks of two of its screens in particular. Each derives from its role instead of the plain base.

#include "client/ui/menu/screen/MenuScreenAbstract.h"

namespace brannoc {

struct ChestReward;

/// What the tutorial has revealed of the battle tab. It outlasts the lobby, as a service.
struct TutorialReveals {
    bool showGameModes = false;
};

class BattleTabScreen : public MenuScreenAbstract {
public:
    /// The lobby says so each time the tab has opened; until then ask `LobbyHost::tutorialBattleStartAllowed`.
    virtual void setTutorialBattleStartAllowed(bool allowed) = 0;
    virtual void showGameModes(bool show) = 0;
    /// As if the battle button had been tapped.
    virtual void forcePressBattle() = 0;
    /// Hands the chest of a lobby slot over to its opening, by bubbling CHEST_OPEN_START.
    virtual void presentBattleChestReward(const ChestReward& reward) = 0;
};

class ShopTabScreen : public MenuScreenAbstract {
public:
    /// Its dock button was tapped while it is showing.
    virtual void onShopDockTriggered() = 0;
    /// A chest opening has ended, for a chest of any slot.
    virtual void onShopChestOpenComplete(int slot) = 0;
    /// The support button of the top bars was tapped.
    virtual void openSupport() = 0;
    /// Hides the purchase-pending overlay while a connection alert shows.
    virtual void setPurchasePendingSuspended(bool suspended) = 0;
};

}  // namespace brannoc
