#include "client/manager/billing/PurchaseRecoveryPolicy.h"

#include "client/manager/billing/PurchaseJournal.h"
#include "client/manager/billing/PurchaseWords.h"

namespace brannoc {

namespace {

bool hasEndedUnpaid(const Value& purchase) {
    const std::optional<PurchaseStatus> status = statusOf(purchase);
    return status == PurchaseStatus::Canceled || status == PurchaseStatus::Expired || status == PurchaseStatus::Failed;
}

bool isFreshQuote(const Value& purchase) {
    return launchStateOf(purchase) == LaunchState::NotStarted && statusOf(purchase) == PurchaseStatus::Created &&
           paymentStateOf(purchase) == PaymentState::AwaitingEvidence && !purchase[KEY_COMPLETION].hasValue();
}

}  // namespace

bool PurchaseRecoveryPolicy::supersedes(const Value& next, const Value& previous) {
    if (!previous.hasValue() || statusOf(next) == PurchaseStatus::Completed)
        return true;
    const auto loses = [&](auto stateOf, auto state) { return stateOf(previous) == state && stateOf(next) != state; };
    if (!next.hasValue() || loses(statusOf, PurchaseStatus::Completed) ||
        loses(paymentStateOf, PaymentState::Verified) || loses(fulfillmentStateOf, FulfillmentState::NeedsResolution))
        return false;
    return !hasEndedUnpaid(previous) || hasEndedUnpaid(next) || paymentStateOf(next) == PaymentState::Verified;
}

bool PurchaseRecoveryPolicy::shouldAbandon(const PurchaseRecord& record, bool foreground) {
    return !foreground && !record.abandonRefused && record.args.has(KEY_CLIENT_REQUEST_ID) && !record.confirmed &&
           !record.walletExecutionRequested && (record.isInFlight() || record.phase == PurchasePhase::Abandon) &&
           (!record.purchase.hasValue() || isFreshQuote(record.purchase));
}

}  // namespace brannoc
