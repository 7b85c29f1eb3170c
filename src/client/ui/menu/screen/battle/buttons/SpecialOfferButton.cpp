/*
 * Picks one active offer from the shop's offers page, and glows until the player opens it.
 * `refresh` chooses the offer into `_sku` and compares it with the visited one, which is shared
 * through a service; `onTap` marks it visited and shows it in a modal. The purchase controller
 * then reports back to `onBought`.
 */
#include "client/ui/menu/screen/battle/buttons/SpecialOfferButton.h"

#include "client/config/ShopConfig.h"
#include "client/manager/billing/ShopOfferAttention.h"
#include "client/ui/menu/screen/shop/ShopPurchaseController.h"
#include "client/ui/menu/screen/shop/SpecialOfferModal.h"
#include "platform/controls/PopUps.h"
#include "platform/controls/Toast.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "platform/display/Touch.h"
#include "protocol/PackListing.h"
#include "protocol/Shop.h"

namespace brannoc {

namespace {

/// It outlasts the battle tab, so that the same offer does not glow again.
struct VisitedOffer {
    std::string sku;
};

bool isActive(const PackListing& offer) {
    // An offer without a time limit counts as having 1 second left, so it stays active; at 0 or
    // below it is not.
    return !offer.sku.empty() && !offer.soldOut && (offer.remainingSeconds ? toInt32(*offer.remainingSeconds) : 1) > 0;
}

bool isActive(const PackListing* offer) {
    return offer && isActive(*offer);
}

std::string lastActiveOffer() {
    std::string sku;
    for (const ShopPageListing& page : shopPages()) {
        if (!ShopOfferAttention::isOffersPage(page.id))
            continue;
        for (const PackListing& offer : page.packs) {
            // Each active offer overwrites the one before, so the last wins. The search ends after
            // the first offers page, and gives an empty text if nothing there is active.
            if (isActive(offer))
                sku = offer.sku;
        }
        break;
    }
    return sku;
}

}  // namespace

void SpecialOfferButton::initialize() {
    SideButton::initialize();
    _purchases = make<ShopPurchaseController>();
    listen(*_purchases, ShopPurchaseController::SUCCEEDED,
           [this](const ShopPurchaseController::Success& success) { onBought(success.sku); });
    listen(*_purchases, ShopPurchaseController::FAILED,
           [](const ShopPurchaseController::Failure& failure) { Toast::show(failure.toastText); });
}

void SpecialOfferButton::onDispose() {
    _purchases->dispose();
    _modal.disposeAndReset();
}

void SpecialOfferButton::refresh() {
    // An offer that has been shown without being opened, or no offer at all, lets the opened one glow again later.
    std::string& visited = service<VisitedOffer>().sku;
    // This looks at the offer of the previous refresh. If A was visited and B takes its place, the
    // refresh that brings B keeps A; the next one finds B in `_sku` and forgets A, so A would glow
    // again.
    if (!_sku.empty() && _sku != visited) {
        visited.clear();
    }
    _sku = isTutorialFinished() ? lastActiveOffer() : "";
    // An empty `_sku` before the tutorial's end means locked rather than no offer, so the visit is
    // kept.
    if (_sku.empty() && isTutorialFinished()) {
        visited.clear();
    }
    setPresent(!_sku.empty());
    // Undoes the disabling in `onBought`, as `_sku` may be another offer by now.
    setEnabled(true);
    !_sku.empty() && _sku != visited ? startGlow() : stopGlow();

    // One that has just been bought stays, to show that.
    if (_modal && !_modal->tile().isSoldOut() && !isActive(findShopPackage(_modal->tile().package().sku)))
        _modal.disposeAndReset();
}

void SpecialOfferButton::onTap() {
    // Looked up again, since the offer may have run out or sold out after the last refresh; then
    // the tap just brings the button up to date.
    const PackListing* const offer = findShopPackage(_sku);
    if (_modal || !isActive(offer))
        return refresh();
    service<VisitedOffer>().sku = _sku;
    stopGlow();
    _modal = popUps().add(make<SpecialOfferModal>(*offer));
    // The listener holds its own copy of the offer, so a purchase does not depend on the shop's
    // listing staying in place.
    listen(*_modal, TRIGGERED, [this, offer = *offer] { _purchases->startSoftPurchase(offer); });
}

void SpecialOfferButton::onBought(const std::string& sku) {
    markShopPackageSoldOut(sku);
    // The modal and the button are checked separately, as a refresh may have moved `_sku` on while
    // the purchase was running.
    if (_modal && _modal->tile().package().sku == sku)
        _modal->tile().setSoldOut();
    if (sku == _sku) {
        setEnabled(false);
        stopGlow();
    }
}

}  // namespace brannoc
