#pragma once
// The client's requests of the purchase exchange, written as the journal keeps them and the traffic sends them.

#include "platform/core/Value.h"
#include "protocol/Purchases.h"

namespace brannoc {

Value writeRequest(const PurchaseOrder& order);
Value writeRequest(const PurchasePayment& payment);
Value writeRequest(const PurchaseWithdrawal& withdrawal);
Value writeRequest(const PurchaseRecovery& recovery);
Value writeRequest(const PurchaseAcknowledgement& acknowledgement);
/// As the journal keeps it.
PurchaseOrder readOrder(const Value& order);

}  // namespace brannoc
