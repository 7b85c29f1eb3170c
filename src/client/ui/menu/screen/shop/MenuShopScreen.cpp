/*
 * Runs the shop tab: it builds the row of pages once a configuration and a stage are both there,
 * and sends each tapped pack to the claim, confirmation or chest that suits its kind. Purchases go
 * through a controller whose events come back here to close overlays and mark packs sold out. The
 * pending purchase, its suspension and the expired prices together decide whether the row accepts
 * input. Each new shop configuration refreshes the pages, and is what ends the lock after prices
 * expire.
 */
#include "client/ui/menu/screen/shop/MenuShopScreen.h"

#include "client/config/ShopConfig.h"
#include "client/lang/TextManager.h"
#include "client/log/GameLog.h"
#include "client/manager/AudioManager.h"
#include "client/manager/SupportManager.h"
#include "client/manager/billing/ShopOfferAttention.h"
#include "client/manager/loyalty/MonthlyLoyaltyManager.h"
#include "client/server/model/PlayerProgress.h"
#include "client/server/traffic/ShopTraffic.h"
#include "client/stage/Canvas.h"
#include "client/ui/general/PurchaseConfirmTooltip.h"
#include "client/ui/menu/chest/ChestCatalog.h"
#include "client/ui/menu/screen/LobbyHost.h"
#include "client/ui/menu/screen/shop/PurchasePendingOverlay.h"
#include "client/ui/menu/screen/shop/ShopPageRow.h"
#include "client/ui/menu/screen/shop/ShopPriceTransitionPage.h"
#include "client/ui/menu/screen/shop/ShopReferrals.h"
#include "platform/controls/Toast.h"
#include "platform/core/Calendar.h"
#include "platform/core/Runtime.h"
#include "protocol/ChestSlots.h"
#include "protocol/PackKinds.h"
#include "protocol/PackListing.h"
#include "protocol/RewardSlots.h"
#include "protocol/Shop.h"

#include <algorithm>

namespace brannoc {

namespace {

using Kind = ShopPackage::Kind;

/// The top bars above the row, and the dock below it.
constexpr double BAR_HEIGHT = 70;
/// Keeps the confirmation whole over a pack that is partly off the screen.
constexpr double CONFIRM_MARGIN = 100;
// The least time between two looks for unseen offers, since update() runs far more often than that
// is needed.
constexpr std::int64_t SEEN_CHECK_MS = 200;
constexpr double EXPIRED_TOAST_SECONDS = 0.9;
constexpr double SUPPORT_TOAST_SECONDS = 1.3;

}  // namespace

// The row has to exist before resizeViewport(), which scales and places it.
void MenuShopScreen::initialize() {
    _row = addChild(make<ShopPageRow>());
    resizeViewport();
    listen(*_row, ShopPage::PACK_TAPPED, &MenuShopScreen::onPackTapped);

    _purchases = make<ShopPurchaseController>();
    listen(*_purchases, ShopPurchaseController::SUCCEEDED, &MenuShopScreen::onPurchaseSucceeded);
    // The toast shows for a background failure as well; endPurchase() then decides whether the
    // open confirmation belonged to it.
    listen(*_purchases, ShopPurchaseController::FAILED, [this](const ShopPurchaseController::Failure& failure) {
        Toast::show(failure.toastText);
        endPurchase(failure.sku, failure.foreground);
    });
    listen(*_purchases, ShopPurchaseController::PENDING_CHANGED, [this](bool pending) {
        _purchasePending = pending;
        refreshPurchaseOverlay();
    });
    _referrals = make<ShopReferrals>();
    listen(*_referrals, ShopReferrals::CLAIMED, &MenuShopScreen::onReferralClaimed);

    listen(MonthlyLoyaltyManager::instance(), MONTHLY_LOYALTY_CHANGE, &MenuShopScreen::refreshLoyaltyPage);
    listen(*this, ADDED_TO_STAGE, [] { SupportManager::instance().sync(); });
}

void MenuShopScreen::onDispose() {
    MonthlyLoyaltyManager::instance().deactivateShop();
    _purchases->dispose();
    _referrals->dispose();
    _chestRecovery.stop();
    _confirmation.disposeAndReset();
    _pendingOverlay.disposeAndReset();
    _chestCatalog.disposeAndReset();
}

void MenuShopScreen::resizeViewport() {
    const Rect visible = visibleCanvas();
    // On an upright screen the pages are drawn at the size that they have on the screen held sideways.
    const double scale = uprightScale();
    // Keeps the sign of the horizontal scale, so a mirrored row stays mirrored: -1 with a scale of
    // 1.2 becomes -1.2.
    _row->setScale(_row->scaleX() < 0 ? -scale : scale, scale);
    // One bar height comes off at the top and one at the bottom. The floor of 1 keeps the height
    // positive on a tiny canvas: 100 - 140 would give -40.
    _row->place({visible.x, visible.y + BAR_HEIGHT, visible.width, std::max(1.0, visible.height - 2 * BAR_HEIGHT)});
}

// The loyalty manager and the chest recovery start even when the shop can't be built yet for want
// of a configuration.
void MenuShopScreen::onActivated() {
    buildIfNeeded();
    if (_isBuilt)
        _row->refreshOfferPages();
    MonthlyLoyaltyManager::instance().activateShop();
    _chestRecovery.start();
}

// Activation, a scroll request and a new configuration all call this, so the pages are built by
// whichever call first finds everything in place. Later calls do nothing.
void MenuShopScreen::buildIfNeeded() {
    if (_isBuilt || !shopConfig() || !isOnStage())
        return;
    _isBuilt = true;
    _row->addPagesStaggered();
    syncPriceTransition();
}

void MenuShopScreen::scrollToPage(const std::string& pageId, double seconds) {
    if (pageId.empty())
        return;
    buildIfNeeded();
    _row->scrollToPage(pageId, seconds);
}

void MenuShopScreen::onShopConfigChanged() {
    if (!_isBuilt)
        return buildIfNeeded();
    syncPriceTransition();
    // The flag has to be cleared before refreshPurchaseOverlay() reads it, or the row would stay
    // inactive after the new prices arrived.
    if (std::exchange(_pricesExpired, false)) {
        _row->refreshAllPages();
        refreshPurchaseOverlay();
    } else {
        refreshLoyaltyPage();
        _row->refreshOfferPages();
        if (!_stalePageId.empty())
            _row->refreshPage(std::exchange(_stalePageId, {}));
    }
}

void MenuShopScreen::refreshLoyaltyPage() {
    if (_isBuilt)
        _row->refreshPage(MONTHLY_LOYALTY);
}

// Brings the deadline and the notice in line with the configuration; without an active transition
// both go.
void MenuShopScreen::syncPriceTransition() {
    const PriceTransition transition = shopConfig() ? shopConfig()->priceTransition : PriceTransition{};
    if (!transition.active) {
        _priceDeadline.reset();
        return _row->setNotice(nullptr);
    }
    // The configuration gives a remaining time, which is pinned to the wall clock here so that a
    // later tap can be compared with it. A negative remainder counts as due now.
    _priceDeadline = wallMs() + std::max(0, transition.remainingSeconds) * SECOND_MS;
    const auto notice = make<ShopPriceTransitionPage>(transition);
    listen(*notice, ShopPriceTransitionPage::EXPIRED, &MenuShopScreen::onPriceTransitionExpired);
    _row->setNotice(notice);
}

// Reached from the notice's own event and from a tap after the deadline. The flag lets only the
// first of them show the toast and ask for a new shop; it is rearmed when the next configuration
// arrives.
void MenuShopScreen::onPriceTransitionExpired() {
    if (std::exchange(_pricesExpired, true))
        return;
    _confirmation.disposeAndReset();
    // The old prices can't be tapped while the new configuration is on its way.
    _row->setActive(false);
    Toast::show(TextManager::getString("price_transition_expired"), EXPIRED_TOAST_SECONDS);
    ShopTraffic::instance().requestUserShop();
}

void MenuShopScreen::update() {
    // Offers count as seen only while the row is built and enabled, so a shop behind the pending
    // overlay or with expired prices marks nothing.
    if (!_isBuilt || !_row->isEnabled() || uptimeMs() < _nextSeenCheck)
        return;
    _nextSeenCheck = uptimeMs() + SEEN_CHECK_MS;
    if (ShopOfferAttention::instance().hasUnseenOffers())
        _row->markOffersSeen();
}

void MenuShopScreen::onShopDockTriggered() {
    _chestRecovery.start();
    _row->scrollToNextPage();
}

void MenuShopScreen::onShopChestOpenComplete(int slot) {
    if (slot == CHEST_SLOT_SHOP)
        _chestRecovery.onOpeningComplete();
}

void MenuShopScreen::openSupport() {
    // Either overlay means that a purchase is under way, and support waits until it is settled.
    if (_confirmation || _pendingOverlay) {
        Toast::show(TextManager::getString("support_finish_purchase"), SUPPORT_TOAST_SECONDS);
    } else {
        SupportManager::instance().open();
    }
}

void MenuShopScreen::onPackTapped(ShopPack* pack) {
    playSound("sfx_gui_click_wet");
    const ShopPackage& package = pack->package();
    // Remembered so that endPurchase() can tell this pack's outcome from that of another purchase.
    _buyingSku = package.sku;
    if (pack->isSoldOut())
        return GameLog::print("Purchase blocked: item is sold out", package.sku);
    if (_priceDeadline && wallMs() >= *_priceDeadline)
        onPriceTransitionExpired();

    // Loyalty rewards and referrals are claimed, not bought, so they skip the confirmation. A
    // chest opens its catalog first, and everything else asks for a confirmation at the pack.
    if (package.kind == Kind::Loyalty) {
        MonthlyLoyaltyManager::instance().claim(package.listing);
    } else if (package.isReferral()) {
        _referrals->onTap(package, overlayHost());
    } else {
        GameLog::print("Shop pack tapped:", package.name, package.priceText,
                       package.price ? package.price->currency.word() : "");
        if (package.kind == Kind::Chest) {
            showChest(package);
        } else {
            askToConfirm(*pack);
        }
    }
}

void MenuShopScreen::askToConfirm(const ShopPack& pack) {
    _confirmation.disposeAndReset();
    Point center = pack.boundsIn(overlayHost()).center();
    // With a canvas from 0 to 960, a pack centred at 30 gets its confirmation at 100. The canvas
    // must be at least two margins wide, since std::clamp needs its lower bound not to exceed the
    // upper.
    center.x = std::clamp(center.x, visibleCanvas().x + CONFIRM_MARGIN, visibleCanvas().right() - CONFIRM_MARGIN);
    _confirmation = overlayHost().addChild(make<PurchaseConfirmTooltip>(center, TextManager::getString("confirm"),
                                                                        pack.package().price.value_or(Price{})));
    // The sku is copied into the handler because the answer comes later, when the pack's reference
    // may no longer hold.
    listen(*_confirmation, CANCEL, [this, sku = pack.package().sku] {
        GameLog::print("You've Refused To buy shop Item:", sku);
        _confirmation.disposeAndReset();
        _buyingSku.clear();
    });
    // It stays until the pending overlay or the outcome takes its place; one that no purchase follows goes at once.
    listen(*_confirmation, CONFIRM, [this, listing = pack.package().listing] {
        playSound("sfx_gui_click");
        // From here on a second tap can't start the purchase again, and a cancel no longer clears
        // the sku that the outcome is matched against.
        unlisten(*_confirmation);
        if (!_purchases->startSoftPurchase(listing))
            _confirmation.disposeAndReset();
    });
}

// Shows the chest's contents, and its unlock button buys straight away without the confirmation
// tooltip. Recovery is stopped meanwhile; onActivated() and onShopDockTriggered() start it again.
void MenuShopScreen::showChest(const ShopPackage& package) {
    _chestRecovery.stop();
    // A package without contents falls back to a default item instead of reading the front of an
    // empty list.
    const PackItem content = package.contents.empty() ? PackItem{} : package.contents.front();
    ChestRecord chest;
    chest.slot = CHEST_SLOT_SHOP;
    chest.chestId = content.chestId();
    chest.arena = PlayerProgress::currentArena();
    chest.catalog = content.chestCatalog;

    _chestCatalog.disposeAndReset();
    _chestCatalog = make<ChestCatalog>(chest, CHEST_SLOT_SHOP, true, package.wholePrice);
    listen(*_chestCatalog, CLOSE, [this] { _chestCatalog.disposeAndReset(); });
    listen(*_chestCatalog, CHEST_UNLOCK_SKIP, [this, listing = package.listing] {
        _chestRecovery.stop();
        _purchases->startSoftPurchase(listing);
        _chestCatalog.disposeAndReset();
    });
    _chestCatalog->show();
}

void MenuShopScreen::onPurchaseSucceeded(const ShopPurchaseController::Success& success) {
    refreshPurchaseOverlay();
    for (ShopPack* pack : _row->packs()) {
        // Applies to background purchases too, and to every pack with that sku. The check for an
        // empty sku keeps packs that have none from being matched with each other.
        if (success.isOneTimeOffer && !success.sku.empty() && pack->package().sku == success.sku)
            pack->setSoldOut();
    }
    endPurchase(success.sku, success.foreground);
}

// A purchase that ends in the background, or for another sku, leaves the open confirmation alone:
// if pack A was tapped last, the end of B changes nothing.
void MenuShopScreen::endPurchase(const std::string& sku, bool foreground) {
    if (foreground && !_buyingSku.empty() && sku == _buyingSku) {
        _confirmation.disposeAndReset();
        _buyingSku.clear();
    }
}

void MenuShopScreen::onReferralClaimed(Kind kind) {
    for (ShopPack* pack : _row->packs()) {
        if (pack->package().kind != kind)
            continue;
        // The page is noted before the shop is requested, so the configuration that answers
        // rebuilds it.
        requestRefreshPage(pack->package().pageId);
        // The ReferredPlayers pack isn't marked as sold out by a claim; other kinds are.
        if (kind != Kind::ReferredPlayers)
            pack->setSoldOut();
    }
    ShopTraffic::instance().requestUserShop();
}

// Suspending only hides the overlay. The purchase stays pending, and the overlay comes back on
// resuming if it still is.
void MenuShopScreen::setPurchasePendingSuspended(bool suspended) {
    _overlaySuspended = suspended;
    refreshPurchaseOverlay();
}

// The one place that weighs the pending purchase, the suspension and the expired prices, so call
// it after changing any of them. Repeated calls are harmless: an overlay already up is kept.
void MenuShopScreen::refreshPurchaseOverlay() {
    for (ShopPack* pack : _row->packs())
        pack->refreshTouchable();
    const bool blocks = _purchasePending && !_overlaySuspended;
    _row->setActive(!blocks && !_pricesExpired);
    if (!blocks) {
        _pendingOverlay.disposeAndReset();
    } else if (!_pendingOverlay) {
        // The pending overlay takes the confirmation's place, so the two are never up together.
        _confirmation.disposeAndReset();
        _pendingOverlay = overlayHost().addChild(make<PurchasePendingOverlay>("purchase_pending_message"));
        // Closing only asks the controller to cancel; the overlay itself goes when a later refresh
        // finds nothing pending.
        listen(*_pendingOverlay, CLOSE, [this] { _purchases->cancelPendingPurchase(); });
    }
}

// Outside a lobby the overlays are added to this screen itself.
Sprite& MenuShopScreen::overlayHost() {
    return lobby() ? lobby()->scene() : *this;
}

}  // namespace brannoc
