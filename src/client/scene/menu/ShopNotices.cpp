#include "client/scene/menu/ShopNotices.h"

#include "client/config/ShopConfig.h"
#include "client/lang/TextManager.h"
#include "client/manager/billing/PurchaseCoordinator.h"
#include "client/manager/billing/ShopOfferAttention.h"
#include "client/scene/Menu.h"
#include "client/server/traffic/ChestTraffic.h"
#include "client/server/traffic/ShopAnswers.h"
#include "client/server/traffic/ShopTraffic.h"
#include "client/server/traffic/StatsTraffic.h"
#include "client/ui/menu/LobbyEvents.h"
#include "client/ui/menu/Unlocks.h"
#include "client/ui/menu/shell/Dock.h"
#include "platform/controls/Toast.h"
#include "protocol/Chests.h"
#include "protocol/PackListing.h"
#include "protocol/Referrals.h"
#include "protocol/RewardSlots.h"
#include "protocol/Shop.h"

#include <algorithm>

namespace brannoc {

namespace {

constexpr double TOAST_SECONDS = 0.75;

}  // namespace

int countFreeShopPacks() {
    int count = 0;
    for (const ShopPageListing& page : shopPages())
        count += static_cast<int>(std::ranges::count_if(
            page.packs, [](const PackListing& pack) { return pack.price == 0 && !pack.soldOut; }));
    return count;
}

std::string shopStatusBadge() {
    if (shopConfig() && shopConfig()->attention)
        return "shop_dock_sale_badge";
    return ShopOfferAttention::instance().hasUnseenOffers() && isShopUnlocked() ? "shop_dock_offer_badge" : "";
}

void ShopNotices::initialize() {
    listen(Hub::events(), SHOP_REFERRAL_RESULT, &ShopNotices::onReferralResult);
    listen(Hub::events(), RECEIVED_CHEST_REWARD, [this](const ChestReward& reward) {
        if (reward.slot == CHEST_SLOT_SHOP)
            menu().bubble(CHEST_OPEN_START, {.chestID = reward.id,
                                             .reward = reward.reward,
                                             .conversions = reward.conversions,
                                             .slot = reward.slot});
    });
}

// Not earlier, or a recovered purchase would be presented behind the cover.
void ShopNotices::onOpened() {
    _isOpen = true;
    listen(ShopOfferAttention::instance(), CHANGE, [this] { menu().dock().updateBadges(); });
    PurchaseCoordinator::instance().activate();
}

void ShopNotices::onShopConfig() {
    if (_isOpen)
        PurchaseCoordinator::instance().activate();
}

void ShopNotices::onDispose() {
    PurchaseCoordinator::instance().suspendPresentation();
}

void ShopNotices::onReferralResult(const ReferralResult& result) {
    if (!result.success || !result.action || result.action == ReferralAction::SetReferrer)
        return;
    const bool isFollow = result.action == ReferralAction::ClaimSocialFollow;
    Toast::show(TextManager::getString(isFollow ? "social_follow_claim_success" : "referral_claim_success"),
                TOAST_SECONDS);
    StatsTraffic::instance().requestUserStats();
    if (result.grantedGems > 0)
        menu().showStatEffects({"gem", result.grantedGems});
}

}  // namespace brannoc
