#pragma once
// The two rules that decide what becomes of a journaled purchase.

#include <optional>

namespace brannoc {

struct PurchaseRecord;
struct PurchaseState;
struct PurchaseSummary;

namespace PurchaseRecoveryPolicy {

/// Whether the server's `next` word on a purchase replaces the `previous` one. Answers may arrive in any order.
bool supersedes(const PurchaseSummary& next, const std::optional<PurchaseState>& previous);
/// Only what the player never confirmed is given up.
bool shouldAbandon(const PurchaseRecord& record, bool foreground);

}  // namespace PurchaseRecoveryPolicy

}  // namespace brannoc
