#include "client/manager/billing/PurchaseRecoveryPolicy.h"

#include "client/manager/billing/PurchaseJournal.h"
#include "protocol/Keys.h"

namespace brannoc {

namespace {

bool hasEndedUnpaid(const Value& purchase) {
    const std::string status = purchase[KEY_STATUS].asText();
    return status == "canceled" || status == "expired" || status == "failed";
}

bool isFreshQuote(const Value& purchase) {
    return purchase["launchState"] == "not_started" && purchase[KEY_STATUS] == "created" &&
           purchase["paymentState"] == "awaiting_evidence" && !purchase["completion"].hasValue();
}

}  // namespace

bool PurchaseRecoveryPolicy::supersedes(const Value& next, const Value& previous) {
    if (!previous.hasValue() || next[KEY_STATUS] == "completed")
        return true;
    const auto loses = [&](std::string_view field, const char* state) {
        return previous[field] == state && next[field] != state;
    };
    if (!next.hasValue() || loses(KEY_STATUS, "completed") || loses("paymentState", "verified") ||
        loses("fulfillmentState", "needs_resolution"))
        return false;
    return !hasEndedUnpaid(previous) || hasEndedUnpaid(next) || next["paymentState"] == "verified";
}

bool PurchaseRecoveryPolicy::shouldAbandon(const PurchaseRecord& record, bool foreground) {
    return !foreground && !record.abandonRefused && record.args.has(KEY_CLIENT_REQUEST_ID) && !record.confirmed &&
           !record.walletExecutionRequested && (record.isInFlight() || record.phase == PurchasePhase::Abandon) &&
           (!record.purchase.hasValue() || isFreshQuote(record.purchase));
}

}  // namespace brannoc
