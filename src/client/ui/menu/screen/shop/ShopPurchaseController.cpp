/*
 * Carries a purchase from the tap to its result, with every open request kept in _requests under
 * the coordinator's id. begin opens a request and puts it in the foreground; when its quote is
 * prepared, reviewQuote confirms it outright or asks the player first. onComplete and onFailed
 * report the end, and forgetRequest clears up. One request at most is in the foreground, and begin
 * refuses another until it has left; a pending one stays in the map so that its result can still
 * be told.
 */
#include "client/ui/menu/screen/shop/ShopPurchaseController.h"

#include "client/config/ShopConfig.h"
#include "client/manager/billing/BillingTelemetry.h"
#include "client/manager/billing/PurchaseFeedbackFormatter.h"
#include "client/manager/billing/ShopOfferAttention.h"
#include "client/manager/loyalty/MonthlyLoyaltyManager.h"
#include "client/ui/general/WidgetEvents.h"
#include "client/ui/menu/screen/shop/PaymentChoiceAlert.h"
#include "platform/controls/PopUps.h"
#include "protocol/PackKinds.h"
#include "protocol/PackListing.h"

#include <cmath>
#include <set>
#include <tuple>

namespace brannoc {

namespace {

using Reason = PurchaseCoordinator::Reason;

/// A reward's kind, id, quantity and, of a skin, its number.
using RewardIdentity = std::tuple<PackItemType, std::string, double, std::string>;

/// Nothing for contents that cannot be compared: none, or an item of an unknown kind, without an id, or not counted in
/// whole numbers above 0.
std::optional<std::multiset<RewardIdentity>> rewardIdentities(const std::vector<QuotedItem>& contents) {
    if (contents.empty())
        return std::nullopt;
    // A multiset ignores order but not repetition: two items of 10 are not the same as one of 20.
    std::multiset<RewardIdentity> identities;
    for (const QuotedItem& item : contents) {
        const double quantity = item.quantity.value_or(1);
        // The test for finite values is needed because infinity equals its own truncation and
        // would pass as a whole number.
        if (!item.type || item.id.empty() || !std::isfinite(quantity) || std::trunc(quantity) != quantity ||
            quantity <= 0)
            return std::nullopt;
        identities.emplace(*item.type, item.id, quantity, item.type == PackItemType::Skin ? item.graphic : "");
    }
    return identities;
}

/// A pack without a page of its own is told by the page that lists it now.
std::string pageOf(const PackListing& pack) {
    if (pack.pageId)
        return *pack.pageId;
    const PackListing* const listed = findShopPackage(pack.sku);
    return listed ? listed->pageId.value_or("") : "";
}

bool isOneTimeOffer(const QuotedPack& bought, const PackListing& pack) {
    return bought.type == PackType::DailyDeal || bought.type == PackType::SpecialOffer ||
           ShopOfferAttention::isOffersPage(pageOf(pack));
}

}  // namespace

// Two missing prices, or two lists that cannot be compared, would count as equal, so a missing
// quote price and missing rewards are tested on their own and lead to a review. A piggy bank is
// reviewed even if nothing differs.
bool ShopPurchaseController::needsReview(const PackListing& pack, const QuotedPack& quote) {
    const QuotedPack tapped = quoteOf(pack);
    const auto rewards = rewardIdentities(tapped.contents);
    return quote.type == PackType::PiggyBank || !quote.price || tapped.price != quote.price ||
           tapped.currency != quote.currency || !rewards || rewards != rewardIdentities(quote.contents);
}

void ShopPurchaseController::initialize() {
    PurchaseCoordinator& coordinator = PurchaseCoordinator::instance();
    listen(coordinator, PurchaseCoordinator::STATE, &ShopPurchaseController::onState);
    listen(coordinator, PurchaseCoordinator::COMPLETE, &ShopPurchaseController::onComplete);
    listen(coordinator, PurchaseCoordinator::FAILED, &ShopPurchaseController::onFailed);
}

bool ShopPurchaseController::startSoftPurchase(const PackListing& pack) {
    return begin(pack, PURPOSE_SHOP_PACKAGE, 0);
}

// A bank without an id, or one that cannot be bought, is turned down without a failure being
// reported. An unknown price is passed as NOT_A_NUMBER, so that it does not read as 0.
bool ShopPurchaseController::startContextPurchase(const MvpPiggyBankState& bank) {
    return bank.bankId != 0 && bank.canPurchase &&
           begin(
               PackListing{
                   .sku = bank.sku, .price = bank.price ? *bank.price : NOT_A_NUMBER, .currency = bank.currency},
               PURPOSE_PIGGY_BANK, bank.bankId);
}

bool ShopPurchaseController::begin(const PackListing& pack, std::string_view purpose, std::int64_t context) {
    // These refusals are silent; the one by the coordinator below is reported as a failure.
    if (pack.type == PackType::MonthlyLoyalty || isDisposed() || !_foregroundId.empty())
        return false;
    BillingTelemetry::intent(pack, purpose);
    const std::optional<std::string> id = PurchaseCoordinator::instance().begin(pack, purpose, context);
    if (!id) {
        reportFailure({.trouble = PurchaseTrouble::NotReady}, pack, true);
        return false;
    }
    // Both fields are set before the dispatch, so a listener that cancels at once finds the
    // request.
    _requests[*id] = {pack};
    _foregroundId = *id;
    dispatch(PENDING_CHANGED, true);
    return true;
}

void ShopPurchaseController::onState(const PurchaseCoordinator::State& state) {
    if (state.requestId == _foregroundId) {
        if (state.reason == Reason::Prepared)
            return reviewQuote(state.requestId, state.quote);
        // Any other state releases the player. With Pending the request lives on in the
        // background; the remaining reasons drop it below.
        _foregroundId.clear();
        dispatch(PENDING_CHANGED, false);
    }
    if (state.reason != Reason::Prepared && state.reason != Reason::Pending)
        forgetRequest(state.requestId);
}

void ShopPurchaseController::reviewQuote(const std::string& id, const std::optional<QuotedPack>& quote) {
    if (!quote)
        return cancelRequest(id);
    // The entry is there, because begin sets the foreground id together with it and forgetRequest
    // clears both.
    Request& request = _requests.at(id);
    if (!needsReview(request.pack, *quote))
        return PurchaseCoordinator::instance().confirm(id);

    PaymentChoiceAlert& alert = *popUps().add(make<PaymentChoiceAlert>(*quote));
    request.review = &alert;
    // An alert that goes away unconfirmed, for whatever cause, gives up the request.
    listen(alert, REMOVED_FROM_STAGE, [this, id] { cancelRequest(id); });
    // The coordinator refuses this once the request has left the foreground, as it does with the account or the
    // connection.
    listen(alert, CONFIRM, [this, id, &alert] {
        // Without this, the alert's leaving the stage would cancel the request that is being
        // confirmed.
        unlisten(alert);
        PurchaseCoordinator::instance().confirm(id);
    });
    BillingTelemetry::reviewShown(id, *quote);
}

void ShopPurchaseController::onComplete(const PurchaseCompletion& completion) {
    const std::string& id = completion.requestId;
    // The coordinator is shared, so results of requests that were not opened here can arrive too.
    if (!_requests.contains(id))
        return;
    // The pack and the foreground flag are taken before forgetRequest erases them. It runs before
    // the dispatch, so a listener can already start the next purchase.
    const PackListing pack = _requests.at(id).pack;
    const QuotedPack bought = completion.package.value_or(QuotedPack{});
    const bool foreground = id == _foregroundId;
    forgetRequest(id);
    dispatch(SUCCEEDED, {bought.sku, foreground, isOneTimeOffer(bought, pack), completion.piggyBank});
}

void ShopPurchaseController::onFailed(const PurchaseCoordinator::Failure& failed) {
    if (!_requests.contains(failed.requestId))
        return;
    // Unlike a success, this goes out while the request is still held, so a purchase started from
    // within it is refused if this one is in the foreground.
    reportFailure(failed.failure, _requests.at(failed.requestId).pack, failed.requestId == _foregroundId);
    forgetRequest(failed.requestId);
}

void ShopPurchaseController::reportFailure(const PurchaseFailure& failure, const PackListing& pack, bool foreground) {
    dispatch(FAILED, {pack.sku, PurchaseFeedbackFormatter::buildFailureToast(failure, pack), foreground});
}

void ShopPurchaseController::cancelPendingPurchase() {
    // The id is copied because the map's key dies with its entry, and cancelRequest still needs it
    // for the coordinator.
    while (!_requests.empty())
        cancelRequest(std::string(_requests.begin()->first));
}

void ShopPurchaseController::cancelRequest(const std::string& id) {
    if (_requests.contains(id)) {
        // Forgotten first, so that whatever the coordinator sends in answer to the dismissal finds
        // no request here.
        forgetRequest(id);
        PurchaseCoordinator::instance().dismiss(id);
    }
}

void ShopPurchaseController::forgetRequest(const std::string& id) {
    // Taken out of the map before its alert is disposed: the alert's removal calls cancelRequest
    // again, which then finds nothing and does nothing.
    auto request = _requests.extract(id);
    if (request)
        request.mapped().review.disposeAndReset();
    if (id == _foregroundId) {
        _foregroundId.clear();
        dispatch(PENDING_CHANGED, false);
    }
}

}  // namespace brannoc
