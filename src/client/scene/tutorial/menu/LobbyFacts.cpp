/*
 * Answers the menu tutorial's questions by looking at the display tree and the player's models at
 * the moment of the call, and caches nothing. A panel counts as open when a view of its class is
 * found on the stage, and a table ties the document's subjects to those classes. The questions
 * about the battle chest build on one another: the chest is held, then it has also been shown,
 * then its time is also up.
 */
#include "client/scene/tutorial/menu/LobbyFacts.h"

#include <algorithm>

#include "client/scene/Menu.h"
#include "client/server/model/PlayerChests.h"
#include "client/server/model/PlayerProgress.h"
#include "client/ui/menu/chest/ChestCatalog.h"
#include "client/ui/menu/component/InputPanel.h"
#include "client/ui/menu/component/cartridge/CartridgeCatalog.h"
#include "client/ui/menu/component/cartridge/CartridgeOptions.h"
#include "client/ui/menu/component/cartridge/SkinSelectionPanel.h"
#include "client/ui/menu/daily/RetentionRewardsPanel.h"
#include "client/ui/menu/reward/CartridgeUpgradeScreen.h"
#include "client/ui/menu/reward/ChestOpenScreen.h"
#include "client/ui/menu/reward/RewardScreen.h"
#include "client/ui/menu/screen/weaponry/MenuWeaponryScreen.h"
#include "client/util/LocalStore.h"
#include "platform/display/Stage.h"
#include "protocol/Progress.h"

namespace brannoc {
namespace {

template <class View>
bool isOnStage() {
    return stage().findChild<View>() != nullptr;
}

// Two subjects may share a class and then cannot be told apart: while a RewardScreen is up, both
// "medal_path_reward" and "cosmetics_prize" read as open.
constexpr std::pair<std::string_view, bool (*)()> PANELS[] = {{"chest_catalogue", isOnStage<ChestCatalog>},
                                                              {"chest_rewards", isOnStage<ChestOpenScreen>},
                                                              {"cartridge_option", isOnStage<CartridgeOptions>},
                                                              {"cartridge_catalogue", isOnStage<CartridgeCatalog>},
                                                              {"cartridge_upgrade", isOnStage<CartridgeUpgradeScreen>},
                                                              {"cartridge_skins", isOnStage<SkinSelectionPanel>},
                                                              {"medal_path_reward", isOnStage<RewardScreen>},
                                                              {"cosmetics_prize", isOnStage<RewardScreen>},
                                                              {"daily_reward", isOnStage<RetentionRewardsPanel>},
                                                              {"daily_rewards", isOnStage<RetentionRewardsPanel>},
                                                              {"name_input", isOnStage<InputPanel>}};

}  // namespace

DisplayObject* findNamed(Menu& menu, std::string_view name) {
    const auto hasName = [name](const DisplayObject& each) { return each.name() == name; };
    DisplayObject* const found = menu.findChildIf(hasName);
    // The stage is asked only after the lobby, so the lobby's object wins when both hold one of
    // that name.
    return found ? found : stage().findChildIf(hasName);
}

DisplayObject* findWeaponCard(Menu& menu, std::string_view kind) {
    auto* const weaponry = menu.activeScreen<MenuWeaponryScreen>();
    if (!weaponry)
        return nullptr;
    // Every kind other than "upgradable_weapon" gets the unused card, a misspelt one included.
    return kind == "upgradable_weapon" ? weaponry->getFirstUpgradableCart() : weaponry->getFirstUnusedCart();
}

bool isPanelOpen(std::string_view subject) {
    for (const auto& [name, isOpen] : PANELS) {
        if (name == subject)
            return isOpen();
    }
    // An unknown subject therefore never passes for a closed panel, and onStepBlocked does not
    // fall back to its step.
    return true;
}

const ChestRecord* findBattleChest() {
    const auto& chests = PlayerChests::chests();
    if (!chests)
        return nullptr;
    // Looks for the slot number, not the place in the list, so the order of the records does not
    // matter.
    const auto chest = std::ranges::find(*chests, 0, &ChestRecord::slot);
    const bool isHeld =
        chest != chests->end() && chest->state != ChestState::Unknown && chest->state != ChestState::Opened;
    return isHeld ? &*chest : nullptr;
}

bool isThereBattleChestTutorial() {
    const std::vector<int> seen = LocalStore::readValue(StoreKey::SavedChests).asInts();
    // The empty test must stand before front(), which needs an element. With a chest held, a saved
    // list that starts with 2 gives true; an empty one, or one that starts with -1, gives false.
    return findBattleChest() && !seen.empty() && seen.front() != -1;
}

bool isBattleChestReady() {
    if (!isThereBattleChestTutorial())
        return false;
    // The call above has found the chest, so the pointer is not null here.
    const ChestRecord& chest = *findBattleChest();
    // A countdown at 0 is enough, even while the state still says Unlocking; with 1 second left
    // the chest is not ready.
    return chest.state == ChestState::Ready || (chest.state == ChestState::Unlocking && chest.remainingSeconds <= 0);
}

bool isFirstMedalGiftClaimable() {
    const std::vector<MedalPathReward>& gifts = PlayerProgress::medalPathRewards();
    // Only the first gift counts: a later one that is reached does not make this true.
    return !gifts.empty() && gifts.front().state == MedalPathReward::State::Reached;
}

bool isAnyMedalGiftClaimed() {
    return std::ranges::count(PlayerProgress::medalPathRewards(), MedalPathReward::State::Claimed,
                              &MedalPathReward::state) > 0;
}

}  // namespace brannoc
