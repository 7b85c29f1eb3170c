/*
 * Turns a rise in level into a celebration screen and then into the opening of the level-up chest.
 * onBalances shows the screen and asks for the chests, onChests puts a button in the top bar while
 * one waits, and openChest asks for the unlock. The answer to that, CHEST_START_OPEN, triggers the
 * request for the reward, and onChestReward hands the result on and removes the button. Screen and
 * chest may come in either order, which _opensOnArrival reconciles.
 */
#include "client/scene/menu/LevelUps.h"

#include "battle/config/GameConfig.h"
#include "client/config/LoginConfigs.h"
#include "client/manager/AudioManager.h"
#include "client/manager/inventory/PlayerInventoryManager.h"
#include "client/scene/Menu.h"
#include "client/server/model/PlayerChests.h"
#include "client/server/traffic/ChestTraffic.h"
#include "client/server/traffic/StatsTraffic.h"
#include "client/stage/TutorialEvents.h"
#include "client/ui/menu/LobbyEvents.h"
#include "client/ui/menu/chest/ChestArt.h"
#include "client/ui/menu/reward/LevelUpScreen.h"
#include "client/ui/menu/shell/Dock.h"
#include "client/ui/menu/shell/TopBars.h"
#include "client/ui/theme/StyleNames.h"
#include "platform/controls/Button.h"
#include "platform/display/Touch.h"
#include "protocol/ChestSlots.h"
#include "protocol/Chests.h"
#include "protocol/RewardSlots.h"

#include <algorithm>

namespace brannoc {
namespace {

constexpr double BUTTON_SIZE = 50;
constexpr Point CHEST_POSITION{25, 25};
constexpr double CHEST_SCALE = 0.22;

EventDispatcher& hub() {
    return Hub::events();
}

// Any state but Opened counts as waiting, so the button stays through the unlocking too. Without a
// chest list, none waits.
bool isChestWaiting() {
    const auto& chests = PlayerChests::chests();
    return chests && std::ranges::any_of(*chests, [](const ChestRecord& chest) {
               return chest.slot == CHEST_SLOT_LEVEL_UP && chest.state != ChestState::Opened;
           });
}

}  // namespace

void LevelUps::initialize() {
    listen(hub(), UPDATE_USER_STATS, [this](const UserStats& stats) { onBalances(stats); });
    listen(hub(), UPDATE_USER_BALANCES, &LevelUps::onBalances);
    listen(hub(), UPDATE_USER_CHESTS, &LevelUps::onChests);
    listen(hub(), RECEIVED_CHEST_REWARD, &LevelUps::onChestReward);
    listen(hub(), CHEST_START_OPEN, [](const ChestUnlockResult& unlock) {
        // Also after a refusal, which is what a chest that is unlocked already may get.
        if (unlock.slot == CHEST_SLOT_LEVEL_UP)
            PlayerInventoryManager::instance().requestChestReward(CHEST_SLOT_LEVEL_UP);
    });
    // Several levels at once bring as many chests.
    listen(menu(), TUTORIAL_CHEST_SCREEN_CLOSE, &LevelUps::onChests);
}

/// A chest that waits in the top bar is what the player should be looking at.
bool LevelUps::isBusy() const {
    return _screen != nullptr || _button != nullptr;
}

void LevelUps::onBalances(const Balances& balances) {
    const battle::ProgressConfig& progress = gameConfig().progress();
    // Without a previousXP, the XP is compared with itself and nothing is celebrated. A jump from
    // level 4 to level 6 passes the test once, and so brings one screen.
    if (progress.getLevelForXp(balances.xp) <= progress.getLevelForXp(balances.previousXP.value_or(balances.xp)))
        return;
    _screen.disposeAndReset();
    _screen = menu().addChild(make<LevelUpScreen>());
    listen(*_screen, COMPLETE, [this] {
        _screen.disposeAndReset();
        // With a button there, the chest has come and is opened at once; otherwise onChests opens
        // it on arrival. Just one of the two paths is taken, so the unlock is not asked for twice.
        _opensOnArrival = !_button;
        if (_button)
            openChest();
    });
    // Asked for while the celebration still runs, so the chest may be there by the time it closes.
    ChestTraffic::instance().requestUserChests();
}

void LevelUps::onChests() {
    menu().dock().updateBadges();
    // Returning here leaves _opensOnArrival as it was, so an update that does not bring the chest
    // yet does not use up the pending opening.
    if (!isChestWaiting())
        return _button.disposeAndReset();
    if (!_button)
        addChestButton();
    // The flag is cleared as it is read; otherwise every later chest update would ask for the
    // unlock again.
    if (std::exchange(_opensOnArrival, false))
        openChest();
}

void LevelUps::addChestButton() {
    const auto button = make<Button>("", styles::TRANSPARENT_BUTTON);
    button->setName("level_up_chest_btn");
    button->setSize(BUTTON_SIZE, BUTTON_SIZE);
    listen(*button, TRIGGERED, &LevelUps::openChest);
    menu().topBars().addBesideProfile(button);
    // _button is weak: the local reference holds the button until the top bar has it, and _button
    // tests as empty once it is gone.
    _button = button;

    _chest = button->addChild(makeChestArt(CHEST_ID_LEVEL_UP));
    _chest->setScale(CHEST_SCALE);
    // The middle of the 50 by 50 button.
    _chest->setPosition(CHEST_POSITION);
    _chest->setAnimation("idle", Playback::Loop);
    _chest->play();
}

void LevelUps::openChest() {
    playSound("sfx_gui_unlock");
    PlayerInventoryManager::instance().requestChestUnlock(CHEST_SLOT_LEVEL_UP);
}

void LevelUps::onChestReward(const ChestReward& reward) {
    if (reward.slot != CHEST_SLOT_LEVEL_UP)
        return;
    // The chest art is a child of the button, so it is handed over before the button is disposed
    // below. The exchange leaves _chest empty, so this feature does not touch the art again.
    menu().bubble(CHEST_OPEN_START, {.chest = std::exchange(_chest, nullptr).get(),
                                     .chestID = reward.id,
                                     .reward = reward.reward,
                                     .conversions = reward.conversions});
    menu().dispatch(TUTORIAL_LEVEL_UP_CHEST_SCREEN_CLOSE);
    _button.disposeAndReset();
}

}  // namespace brannoc
