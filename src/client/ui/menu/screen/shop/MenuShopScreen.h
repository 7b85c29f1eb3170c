#pragma once
/// The lobby's shop tab: the row of pages, and what follows a tap on a pack.

#include "client/ui/menu/screen/ScreenRoles.h"
#include "client/ui/menu/screen/shop/ShopChestRecovery.h"
#include "client/ui/menu/screen/shop/ShopPackage.h"
#include "client/ui/menu/screen/shop/ShopPurchaseController.h"

namespace brannoc {

class ChestCatalog;
class ShopPack;
class ShopPageRow;
class ShopReferrals;

class MenuShopScreen final : public ShopTabScreen {
public:
    void onActivated() override;
    void onShopConfigChanged() override;
    void resizeViewport() override;
    void update() override;

    void onShopDockTriggered() override;
    void onShopChestOpenComplete(int slot) override;
    void openSupport() override;
    void setPurchasePendingSuspended(bool suspended) override;

    /// Builds the shop if it is not yet, and scrolls to the page once it is there.
    void scrollToPage(const std::string& pageId, double seconds = 0.4);
    /// The next configuration rebuilds this page, which takes the place of any asked for before.
    void requestRefreshPage(std::string pageId) { _stalePageId = std::move(pageId); }

private:
    void initialize() override;
    void onDispose() override;
    void buildIfNeeded();
    void refreshLoyaltyPage();
    void syncPriceTransition();
    void onPriceTransitionExpired();

    void onPackTapped(ShopPack* pack);
    void askToConfirm(const ShopPack& pack);
    void showChest(const ShopPackage& package);
    void onPurchaseSucceeded(const ShopPurchaseController::Success& success);
    /// The confirmation of the pack last tapped goes once its purchase ends in the foreground.
    void endPurchase(const std::string& sku, bool foreground);
    void onReferralClaimed(ShopPackage::Kind kind);
    void refreshPurchaseOverlay();
    /// Above the dock and the top bars.
    Sprite& overlayHost();

    Ref<ShopPageRow> _row;
    Ref<ShopPurchaseController> _purchases;
    Ref<ShopReferrals> _referrals;
    ShopChestRecovery _chestRecovery;
    Weak<DisplayObject> _confirmation;
    Weak<DisplayObject> _pendingOverlay;
    Weak<ChestCatalog> _chestCatalog;

    /// Of the pack tapped last, until its purchase ends in the foreground or is refused.
    std::string _buyingSku;
    bool _isBuilt = false;
    bool _purchasePending = false;
    bool _overlaySuspended = false;
    /// On the wall clock.
    std::optional<std::int64_t> _priceDeadline;
    /// The next configuration rebuilds every page.
    bool _pricesExpired = false;
    /// It rebuilds this one.
    std::string _stalePageId;
    std::int64_t _nextSeenCheck = 0;
};

}  // namespace brannoc
