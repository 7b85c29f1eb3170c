#include "client/manager/billing/PurchaseFeedbackFormatter.h"

#include "client/lang/TextManager.h"
#include "platform/core/Text.h"
#include "platform/core/Value.h"
#include "protocol/Keys.h"
#include "protocol/Shop.h"

namespace brannoc {

namespace {

struct ReasonText {
    std::string_view key;
    /// With blanks between them.
    std::string_view codes;
};

constexpr ReasonText REASON_KEYS[] = {
    {"purchase_already_pending", "purchase_already_pending"},
    {"purchase_retry_required", "purchase_retry_required wallet_fulfillment_failed stats_missing chest_id_missing"},
    {"purchase_storage_failed", "purchase_storage_failed"},
    {"purchase_not_ready", "purchase_not_ready"},
    {"purchase_reconnect_required", "not_authenticated"},
    {"purchase_insufficient_funds", "insufficient_funds"},
    {"price_transition_purchase_stale", "price_changed quote_changed"},
    {"purchase_quote_expired", "quote_expired purchase_window_expired purchase_not_launchable expired"},
    {"purchase_not_found", "purchase_not_found"},
    {"purchase_product_unavailable",
     "package_not_found offer_unavailable bank_not_found bank_ineligible use_loyalty_claim"},
    {"purchase_already_owned", "bank_already_purchased offer_context_conflict"},
    {"purchase_bank_threshold_not_reached", "threshold_not_reached"},
    {"purchase_prerequisite_missing", "skin_prerequisite_missing"},
    {"purchase_use_referral_claim", "use_referral_claim"},
    {"purchase_processing_retry", "pending processing"},
    {"purchase_rewards_pending", "fulfillment_pending"},
    {"purchase_canceled", "canceled cancelled"},
    {"purchase_offer_invalid",
     "invalid_purchase_request unknown_purchase_action unknown_product_kind unsupported_currency invalid_price "
     "invalid_wallet_price invalid_rewards invalid_reward invalid_reward_quantity invalid_reward_currency "
     "reward_overflow cartridge_not_found chest_not_found unsupported_reward"},
    {"purchase_requires_support", "request_id_conflict"},
};

std::string firstCode(const Value& object, std::initializer_list<std::string_view> fields) {
    for (const std::string_view field : fields) {
        if (const std::string text = object[field].asText(); !text.empty())
            return toLower(trim(text));
    }
    return {};
}

std::string_view keyOf(const std::string& code) {
    for (const auto& [key, codes] : REASON_KEYS) {
        for (const std::string& known : split(codes, " ")) {
            if (known == code)
                return key;
        }
    }
    return {};
}

std::string readReason(const Value& failure) {
    if (std::string code = firstCode(failure, {KEY_REASON_CODE, "reason"}); !code.empty())
        return code;
    for (const std::string_view field : {"error", "key_message", "message"}) {
        if (std::string code = firstCode(failure, {field}); !keyOf(code).empty())
            return code;
    }
    return firstCode(failure, {KEY_STATUS, "status"});
}

bool isPricedForWallet(const Value& pack) {
    return pack["currency"] == "coin" || pack["currency"] == "gem";
}

}  // namespace

std::string_view PurchaseFeedbackFormatter::reasonKey(const Value& failure) {
    if (const std::string_view key = keyOf(readReason(failure)); !key.empty())
        return key;
    return failure["fulfillmentState"] == "needs_resolution" ? "purchase_requires_support" : "purchase_fail";
}

std::string PurchaseFeedbackFormatter::buildFailureToast(const Value& failure, const Value& pack) {
    std::string text = TextManager::getString(reasonKey(failure));
    if (isPricedForWallet(pack) || isPricedForWallet(failure["quote"]) ||
        firstCode(failure, {KEY_PAYMENT_PROVIDER, "provider", "paymentProvider", "gateway"}) ==
            PAYMENT_PROVIDER_WALLET) {
        text += "\n" + TextManager::getString("purchase_gateway_wallet");
    }
    if (const std::string code = failure[KEY_SUPPORT_CODE].asText(); !code.empty())
        text += concat("\n", TextManager::getString("purchase_support_code"), ": ", code);
    return text;
}

}  // namespace brannoc
