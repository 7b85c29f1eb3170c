/*
 * Builds the toast for a failed purchase from locale keys: `reasonKey` picks the reason, and
 * `buildFailureToast` adds a wallet line and a support code where they apply.
 * `PurchaseCoordinator::fail` fills in the provider and support code that it uses.
 */
#include "client/manager/billing/PurchaseFeedbackFormatter.h"

#include "client/lang/TextManager.h"
#include "platform/core/Text.h"
#include "protocol/PackKinds.h"

#include <array>

namespace brannoc {

namespace {

/// In the order of `PurchaseTrouble`.
constexpr std::array<std::string_view, PURCHASE_TROUBLES> TROUBLE_KEYS{
    "purchase_already_pending",
    "purchase_retry_required",
    "purchase_storage_failed",
    "purchase_not_ready",
    "purchase_reconnect_required",
    "purchase_insufficient_funds",
    "price_transition_purchase_stale",
    "purchase_quote_expired",
    "purchase_not_found",
    "purchase_product_unavailable",
    "purchase_already_owned",
    "purchase_bank_threshold_not_reached",
    "purchase_prerequisite_missing",
    "purchase_use_referral_claim",
    "purchase_processing_retry",
    "purchase_rewards_pending",
    "purchase_canceled",
    "purchase_offer_invalid",
    "purchase_requires_support",
};

bool paysFromWallet(std::string_view currency) {
    return isWalletCurrency(fromWireName<Currency>(currency));
}

}  // namespace

std::string_view PurchaseFeedbackFormatter::reasonKey(const PurchaseFailure& failure) {
    // The trouble's numeric value is the index into the table, so a value of 5 gives
    // "purchase_insufficient_funds". A new trouble needs its key at the same position.
    if (failure.trouble)
        return TROUBLE_KEYS[static_cast<std::size_t>(*failure.trouble)];
    return failure.needsResolution ? "purchase_requires_support" : "purchase_fail";
}

std::string PurchaseFeedbackFormatter::buildFailureToast(const PurchaseFailure& failure, const PackListing& pack) {
    std::string text = TextManager::getString(reasonKey(failure));
    // Any one of the three signs is enough. The provider is trimmed and lowercased first, so
    // spacing and case do not matter.
    if (paysFromWallet(pack.currency.value_or("")) || paysFromWallet(failure.quoteCurrency) ||
        toLower(trim(failure.provider)) == PAYMENT_PROVIDER_WALLET) {
        text += "\n" + TextManager::getString("purchase_gateway_wallet");
    }
    if (!failure.supportCode.empty())
        text += concat("\n", TextManager::getString("purchase_support_code"), ": ", failure.supportCode);
    return text;
}

}  // namespace brannoc
