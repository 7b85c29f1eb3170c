#pragma once
// The client's side of the purchase exchange: its requests written, and the closed sets of the server's word on a
// purchase read. Absent or unknown, each of those equals no value.

#include "platform/core/Value.h"
#include "protocol/Keys.h"
#include "protocol/Purchases.h"

namespace brannoc {

Value writeRequest(const PurchaseOrder& order);
Value writeRequest(const PurchasePayment& payment);
Value writeRequest(const PurchaseWithdrawal& withdrawal);
Value writeRequest(const PurchaseRecovery& recovery);
Value writeRequest(const PurchaseAcknowledgement& acknowledgement);
/// As the journal keeps it.
PurchaseOrder readOrder(const Value& order);

inline std::optional<PurchaseStep> stepOf(const Value& answer) {
    return fromWireName<PurchaseStep>(answer[KEY_PURCHASE_STEP].asText());
}
inline std::optional<PurchaseStatus> statusOf(const Value& purchase) {
    return fromWireName<PurchaseStatus>(purchase[KEY_STATUS].asText());
}
inline std::optional<LaunchState> launchStateOf(const Value& purchase) {
    return fromWireName<LaunchState>(purchase[KEY_LAUNCH_STATE].asText());
}
inline std::optional<PaymentState> paymentStateOf(const Value& purchase) {
    return fromWireName<PaymentState>(purchase[KEY_PAYMENT_STATE].asText());
}
inline std::optional<FulfillmentState> fulfillmentStateOf(const Value& purchase) {
    return fromWireName<FulfillmentState>(purchase[KEY_FULFILLMENT_STATE].asText());
}

}  // namespace brannoc
