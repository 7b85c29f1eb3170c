#pragma once

// A purchase's request of any step, named apart from its records (Purchases.h) for those who only pass one on.

#include <variant>

namespace brannoc {

struct PurchaseOrder;
struct PurchasePayment;
struct PurchaseWithdrawal;
struct PurchaseRecovery;
struct PurchaseAcknowledgement;

/// Each step that the client asks for has its record: an order prepares, a payment starts, a withdrawal abandons, a
/// recovery recovers and an acknowledgement acks.
using PurchaseRequest =
    std::variant<PurchaseOrder, PurchasePayment, PurchaseWithdrawal, PurchaseRecovery, PurchaseAcknowledgement>;

}  // namespace brannoc
