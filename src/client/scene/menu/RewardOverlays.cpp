#include "client/scene/menu/RewardOverlays.h"

#include "battle/config/GameConfig.h"
#include "client/config/LoginConfigs.h"
#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/manager/inventory/PlayerInventoryManager.h"
#include "client/scene/Menu.h"
#include "client/server/model/PlayerChests.h"
#include "client/server/traffic/CartridgeTraffic.h"
#include "client/server/traffic/ChestTraffic.h"
#include "client/server/traffic/EmoteTraffic.h"
#include "client/server/traffic/ProgressTraffic.h"
#include "client/server/traffic/ShopTraffic.h"
#include "client/server/traffic/StatsTraffic.h"
#include "client/stage/Canvas.h"
#include "client/stage/SceneEvent.h"
#include "client/stage/TutorialEvents.h"
#include "client/ui/menu/LobbyEvents.h"
#include "client/ui/menu/chest/ChestArt.h"
#include "client/ui/menu/chest/ChestSlot.h"
#include "client/ui/menu/inventory/InventoryTexts.h"
#include "client/ui/menu/reward/CartridgeUpgradeScreen.h"
#include "client/ui/menu/reward/ChestOpenScreen.h"
#include "client/ui/menu/reward/RewardScreen.h"
#include "client/ui/menu/screen/ScreenRoles.h"
#include "client/ui/skeleton/AnimatedSkeleton.h"
#include "platform/controls/Toast.h"
#include "protocol/ChestSlots.h"
#include "protocol/Chests.h"
#include "protocol/Inventory.h"
#include "protocol/PlayerRequests.h"
#include "protocol/RewardSlots.h"

#include <algorithm>

namespace brannoc {

static_assert(ChestOpenRequest::NO_SLOT == -1, "RewardOverlays starts with no opening");

namespace {

constexpr Point CHEST_ENTRANCE{-200, DESIGN_CENTER.y};
constexpr Point PRIZE_ORIGIN{DESIGN_CENTER.x, DESIGN_HEIGHT / 1.3};
constexpr double PURCHASE_TOAST_SECONDS = 0.75;
constexpr double FAILURE_TOAST_SECONDS = 2;
constexpr double NOTICE_TOAST_SECONDS = 1.5;

EventDispatcher& hub() {
    return Hub::events();
}

void reportInventoryResult(const InventoryResult& result) {
    if (!result.success) {
        Toast::show(InventoryTexts::explain(result.reason), FAILURE_TOAST_SECONDS);
    } else if (fromWireName<InventoryRefusal>(result.operation.reason) == InventoryRefusal::AlreadyReady) {
        Toast::show(InventoryTexts::explain(result.operation.reason), NOTICE_TOAST_SECONDS);
    }
}

std::string upgradeRefusalText(std::string_view reason) {
    const std::optional<UpgradeRefusal> refusal = fromWireName<UpgradeRefusal>(reason);
    return TextManager::getString(refusal == UpgradeRefusal::NotEnoughCards   ? "cartridge_shortage"
                                  : refusal == UpgradeRefusal::NotEnoughCoins ? "coin_shortage"
                                  : refusal == UpgradeRefusal::MaxLevel       ? "cartridge_max_level"
                                                                              : "cartridge_upgrade_failed");
}

}  // namespace

void RewardOverlays::initialize() {
    listen(menu(), CHEST_OPEN_START, &RewardOverlays::showChestRewards);
    listen(hub(), RECEIVED_CHEST_REWARD, &RewardOverlays::onChestReward);
    listen(hub(), MEDAL_PATH_REWARD_CLAIM, &RewardOverlays::onMedalPathClaim);
    listen(hub(), CARTRIDGE_UPGRADE, &RewardOverlays::onUpgrade);
    listen(hub(), PURCHASE_PACKAGE_SUCCESS, &RewardOverlays::onPurchase);
    listen(PlayerInventoryManager::instance(), INVENTORY_RESULT, &reportInventoryResult);
}

void RewardOverlays::onOpened() {
    const auto& chests = PlayerChests::chests();
    if (!chests || menu().isRecoveryMandatory())
        return;
    for (const ChestRecord& chest : *chests) {
        const bool isPrize = chest.slot == CHEST_SLOT_MEDAL_PATH || chest.slot == CHEST_SLOT_MISSIONS ||
                             chest.slot == CHEST_SLOT_DAILY_LOGIN || chest.slot == CHEST_SLOT_INBOX;
        if (isPrize && chest.state == ChestState::Ready)
            return claimChest(chest.slot);
    }
}

bool RewardOverlays::isBusy() const {
    return std::ranges::any_of(_overlays, &Weak<DisplayObject>::get);
}

void RewardOverlays::claimChest(int slot) {
    _claimedSlots.insert(slot);
    PlayerInventoryManager::instance().requestChestReward(slot);
}

RewardScreen& RewardOverlays::showReward() {
    RewardScreen& screen = *make<RewardScreen>();
    addOverlay(&screen);
    listen(screen, CLOSE, [this, &screen] {
        screen.dispose();
        ProgressTraffic::instance().requestUserMedalPath();
        StatsTraffic::instance().requestUserStats();
        menu().dispatch(TUTORIAL_COSMETICS_PRIZE_CLOSE);
    });
    return screen;
}

void RewardOverlays::onChestReward(const ChestReward& reward) {
    ChestOpenRequest request{.chestID = reward.id, .reward = reward.reward, .conversions = reward.conversions};
    if (isLobbyChestSlot(reward.slot)) {
        playSound("sfx_gui_unlock");
        if (auto* tab = menu().activeScreen<BattleTabScreen>(); tab && tab->isOnStage())
            return tab->presentBattleChestReward(reward);
        request.slot = reward.slot;
    } else if (!_claimedSlots.erase(reward.slot)) {
        return;
    }
    showChestRewards(request);
}

void RewardOverlays::showChestRewards(const ChestOpenRequest& request) {
    _activeSlot = request.slot;
    ChestOpenScreen& screen = *make<ChestOpenScreen>();
    addOverlay(&screen);
    menu().bubble(TUTORIAL_CHEST_SCREEN_OPEN);

    const Ref<AnimatedSkeleton> chest = request.chest ? request.chest : makeChestArt(request.chestID);
    if (!request.chest) {
        chest->setPosition(CHEST_ENTRANCE);
    } else if (chest->isOnStage()) {
        screen.adoptInPlace(*chest);
    }
    screen.addChest(chest, request.reward, request.conversions, request.chestID);

    listen(screen, CHEST_OPEN_COMPLETE, [this, &screen, slot = request.slot](const std::vector<CurrencyGain>& gains) {
        StatsTraffic::instance().requestUserStats();
        CartridgeTraffic::instance().requestUserCartridges();
        ProgressTraffic::instance().requestUserMedalPath();
        screen.dispose();
        _activeSlot = ChestOpenRequest::NO_SLOT;
        if (auto* shop = menu().activeScreen<ShopTabScreen>())
            shop->onShopChestOpenComplete(slot);
        for (const auto& [currency, amount] : gains)
            menu().showStatEffects({currency, amount});
        menu().dispatch(TUTORIAL_CHEST_SCREEN_CLOSE);
    });
}

void RewardOverlays::onMedalPathClaim(const MedalPathClaim& claim) {
    using battle::GiftType;
    const std::vector<battle::MedalPathGift>& gifts = gameConfig().progress().medalPath;
    const auto gift = std::ranges::find(gifts, claim.medal, &battle::MedalPathGift::medal);
    if (!claim.success || gift == gifts.end())
        return;

    if (gift->type == GiftType::Coin || gift->type == GiftType::Gem) {
        const char* currency = gift->type == GiftType::Coin ? "coin" : "gem";
        showReward().showCurrencyReward(currency, gift->amount);
        menu().dispatch(TUTORIAL_MEDAL_PATH_REWARD_OPEN);
        menu().showStatEffects({currency, gift->amount, PRIZE_ORIGIN});
    } else if (gift->type == GiftType::Chest) {
        claimChest(CHEST_SLOT_MEDAL_PATH);
    } else if (gift->type == GiftType::Choice) {
        CartridgeTraffic::instance().requestUserCartridges();
        ProgressTraffic::instance().requestUserMedalPath();
    }
    menu().dispatch(TUTORIAL_MEDAL_PATH_REWARD_RESULT);
}

void RewardOverlays::onUpgrade(const CartridgeUpgrade& upgrade) {
    if (!upgrade.success) {
        // The catalogue judged by what the device knew, and the server knew better: say why, and show its state.
        Toast::show(upgradeRefusalText(upgrade.reasonCode.empty() ? upgrade.messageId : upgrade.reasonCode),
                    FAILURE_TOAST_SECONDS);
        CartridgeTraffic::instance().requestUserCartridges();
        StatsTraffic::instance().requestUserStats();
        return;
    }
    if (!gameConfig().findCard(upgrade.id))
        return;
    playSound("sfx_gui_upgrade");
    CartridgeUpgradeScreen& screen = *make<CartridgeUpgradeScreen>(upgrade.id, upgrade.level);
    addOverlay(&screen);
    listen(screen, CLOSE, [this, &screen, xp = upgrade.addedXP] {
        CartridgeTraffic::instance().requestUserCartridges();
        StatsTraffic::instance().requestUserStats();
        menu().showStatEffects({"xp", xp});
        screen.dispose();
    });
}

void RewardOverlays::onPurchase(const PurchasedPackage& purchase) {
    StatsTraffic::instance().requestUserStats();
    if (purchase.purchaseReplay)
        return;
    Toast::show(TextManager::getString("purchase_success"), PURCHASE_TOAST_SECONDS);
    for (const int userChestId : purchase.newChests) {
        if (userChestId > 0)
            PlayerInventoryManager::instance().requestChestReward(CHEST_SLOT_SHOP, userChestId);
    }
    for (const auto& [currency, quantity] : purchase.updatedCurrencies)
        menu().showStatEffects({currency, quantity});
    // New cards and new skins each ask for the card list.
    for (const bool brought : {!purchase.newCartridges.empty(), !purchase.newSkins.empty()}) {
        if (brought)
            CartridgeTraffic::instance().requestUserCartridges();
    }
    if (!purchase.newEmotes.empty())
        EmoteTraffic::instance().requestUserEmotes();
    menu().bubble(MISSION_REPORT, {.category = MissionCategory::BuyPack, .key = purchase.sku});
}

void RewardOverlays::addOverlay(Ref<DisplayObject> overlay) {
    std::erase(_overlays, nullptr);
    _overlays.emplace_back(menu().addChild(overlay));
}

}  // namespace brannoc
