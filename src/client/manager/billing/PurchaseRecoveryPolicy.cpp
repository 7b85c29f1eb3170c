/*
 * Holds two pure rules over purchase records: which of two server answers to keep, and when an
 * unconfirmed purchase is given up. Neither changes its arguments, so acting on the verdict is
 * left to the caller.
 */
#include "client/manager/billing/PurchaseRecoveryPolicy.h"

#include "client/manager/billing/PurchaseJournal.h"

namespace brannoc {

namespace {

bool hasEndedUnpaid(const PurchaseSummary& purchase) {
    return purchase.status == PurchaseStatus::Canceled || purchase.status == PurchaseStatus::Expired ||
           purchase.status == PurchaseStatus::Failed;
}

bool isFreshQuote(const PurchaseState& purchase) {
    return purchase.launch == LaunchState::NotStarted && purchase.status == PurchaseStatus::Created &&
           purchase.payment == PaymentState::AwaitingEvidence && !purchase.completion;
}

}  // namespace

bool PurchaseRecoveryPolicy::supersedes(const PurchaseSummary& next, const std::optional<PurchaseState>& previous) {
    if (!previous || next.status == PurchaseStatus::Completed)
        return true;
    // A late answer cannot take back a completion, a verified payment or a need for resolution.
    // Only a completed answer, let through above, overrides the last two.
    const auto loses = [&](auto state, auto value) { return (*previous).*state == value && next.*state != value; };
    if (loses(&PurchaseSummary::status, PurchaseStatus::Completed) ||
        loses(&PurchaseSummary::payment, PaymentState::Verified) ||
        loses(&PurchaseSummary::fulfillment, FulfillmentState::NeedsResolution))
        return false;
    // After Canceled, a late Created is dropped, but Created with a verified payment replaces it.
    return !hasEndedUnpaid(*previous) || hasEndedUnpaid(next) || next.payment == PaymentState::Verified;
}

// Launched is past the in-flight phases and stays. Abandon qualifies again, so an unfinished
// withdrawal can be repeated.
bool PurchaseRecoveryPolicy::shouldAbandon(const PurchaseRecord& record, bool foreground) {
    return !foreground && !record.abandonRefused && record.order && !record.confirmed &&
           !record.walletExecutionRequested && (record.isInFlight() || record.phase == PurchasePhase::Abandon) &&
           (!record.purchase || isFreshQuote(*record.purchase));
}

}  // namespace brannoc
