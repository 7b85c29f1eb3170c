/*
 * Turns the steps of a purchase into named telemetry events and hands them to `TelemetryManager`.
 * Each public function builds its fields in a lambda that `report` runs, swallowing whatever it
 * throws. Events that belong to a request go through `emitFor`, which adds the request id as
 * `attempt_id`; `intent` takes no id and emits directly. Nothing is kept between calls.
 */
#include "client/manager/billing/BillingTelemetry.h"

#include "client/server/model/PlayerProgress.h"
#include "client/server/model/PlayerWallet.h"
#include "client/telemetry/TelemetryManager.h"
#include "protocol/PackKinds.h"
#include "protocol/PackListing.h"
#include "protocol/Purchases.h"

#include <cmath>

namespace brannoc {

namespace {

std::string orUnknown(std::string_view text) {
    return std::string(text.empty() ? "unknown" : text);
}

// An absent state goes out as an explicit null, so the field itself is still in the event.
template <typename Enum>
Value nameOrNull(const std::optional<Enum>& state) {
    return state ? Value(wireName(*state)) : Value(nullptr);
}

Value textOrNull(const std::optional<std::string>& text) {
    return text ? Value(*text) : Value(nullptr);
}

/// A report that cannot be made is dropped: it never stands in a purchase's way.
template <class Report>
void report(Report report) {
    // The lambda runs inside the try, so an exception from reading the wallet or building a field
    // is caught as well as one from the emit.
    try {
        report();
    } catch (...) {
    }
}

void emitFor(std::string_view request, std::string_view event, const Value& fields) {
    TelemetryManager::instance().emit(event, Value::object({{"attempt_id", request}}).merge(fields));
}

}  // namespace

void BillingTelemetry::intent(const PackListing& pack, std::string_view purpose) {
    report([&] {
        TelemetryManager::instance().emit("purchase_intent",
                                          Value::object({{"sku", orUnknown(pack.sku)},
                                                         {"purpose", purpose},
                                                         {"gateway", PAYMENT_PROVIDER_WALLET},
                                                         {"placement", orUnknown(pack.pageId.value_or(""))}}));
    });
}

void BillingTelemetry::context(std::string_view request, const PackListing& pack, std::string_view purpose) {
    report([&] {
        // These three fields serve both events below. The merge works on a copy, so
        // `purchase_attempt` goes out with these alone. `PurchaseCoordinator::begin` has already
        // refused an empty sku, so `orUnknown` is not needed as it is in `intent`.
        const Value attempt =
            Value::object({{"sku", pack.sku}, {"purpose", purpose}, {"gateway", PAYMENT_PROVIDER_WALLET}});
        // A price that is NaN or infinite is sent as null, and an absent or empty page id as
        // "unknown".
        emitFor(request, "purchase_context",
                Value(attempt).merge(
                    Value::object({{"placement", orUnknown(pack.pageId.value_or(""))},
                                   {"coin", PlayerWallet::coin()},
                                   {"gem", PlayerWallet::gem()},
                                   {"xp", PlayerProgress::xp()},
                                   {"medal", PlayerProgress::medal()},
                                   {"account_level", PlayerProgress::level()},
                                   {"arena", PlayerProgress::currentArena()},
                                   {"quantity", 1},
                                   {"value", std::isfinite(pack.price) ? Value(pack.price) : Value(nullptr)},
                                   {"currency", textOrNull(pack.currency)},
                                   {"price_source", "catalog"}})));
        // Shares the lambda with the wider event, so if building or emitting `purchase_context`
        // throws, this one is not sent either.
        emitFor(request, "purchase_attempt", attempt);
    });
}

void BillingTelemetry::reviewShown(std::string_view request, const QuotedPack& quote) {
    report([&] {
        emitFor(request, "purchase_review_shown",
                Value::object({{"sku", quote.sku}, {"phase", "quote_changed"}, {"price_source", "catalog"}}));
    });
}

void BillingTelemetry::confirmed(std::string_view request, const PackListing& pack) {
    report([&] {
        emitFor(request, "virtual_purchase_attempt",
                Value::object({{"sku", pack.sku},
                               {"gateway", PAYMENT_PROVIDER_WALLET},
                               {"quantity", 1},
                               {"price_source", "virtual"}}));
    });
}

void BillingTelemetry::status(std::string_view request, const PurchaseSummary& purchase) {
    report([&] {
        // A missing status becomes the word "unknown", while missing payment, fulfillment and
        // launch states and an empty settlement become null.
        emitFor(request, "purchase_status",
                Value::object({{"status", purchase.status ? wireName(*purchase.status) : "unknown"},
                               {"payment_state", nameOrNull(purchase.payment)},
                               {"fulfillment_state", nameOrNull(purchase.fulfillment)},
                               {"settlement_state", purchase.settlement.empty() ? Value(nullptr) : purchase.settlement},
                               {"launch_state", nameOrNull(purchase.launch)}}));
    });
}

// `PurchaseCoordinator::dismiss` calls this before it changes the record, so `phase` is where the
// purchase stood when it was dismissed.
void BillingTelemetry::dismissed(std::string_view request, std::string_view phase) {
    report([&] {
        emitFor(request, "purchase_dismissed",
                Value::object({{"phase", phase}, {"reason_code", "presentation_dismissed"}}));
    });
}

}  // namespace brannoc
