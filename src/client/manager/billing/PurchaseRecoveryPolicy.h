#pragma once
// The two rules that decide what becomes of a journaled purchase.

namespace brannoc {

class Value;
struct PurchaseRecord;

namespace PurchaseRecoveryPolicy {

/// Whether the server's `next` word on a purchase replaces the `previous` one. Answers may arrive in any order.
bool supersedes(const Value& next, const Value& previous);
/// Only what the player never confirmed is given up.
bool shouldAbandon(const PurchaseRecord& record, bool foreground);

}  // namespace PurchaseRecoveryPolicy

}  // namespace brannoc
