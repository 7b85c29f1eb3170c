/*
 * Keeps each account's loyalty record as one entry of a named store, under the account's scope.
 * load() builds a record from what is there, and save() replaces the whole entry and flushes it.
 * Changes to a record live in memory until then, so a caller may rely on them after a restart only
 * if save() returned true.
 */
#include "client/manager/loyalty/LoyaltyRecord.h"

#include "platform/core/NamedStore.h"
#include "platform/core/Value.h"

#include <algorithm>

namespace brannoc {
namespace {

// Records on a device are found by this name and the keys below; with a changed one they would go
// unread.
constexpr char STORE_NAME[] = "bq_monthly_loyalty";
// An account's record, by its scope
constexpr char STORED_PENDING[] = "pending";
constexpr char STORED_CLAIMS[] = "claims";
constexpr char STORED_RECEIPTS[] = "receipts";
constexpr char STORED_PRESENTED[] = "presented";
constexpr char STORED_ACCOUNT_EXCLUDED[] = "accountExcluded";
// Its claim that waits
constexpr char PENDING_MONTH[] = "month";
constexpr char PENDING_EXPECTED_GEMS[] = "expected";

// Only the keys count: a flag is set by being there, whatever its value.
std::set<std::string> readFlags(const Value& flags) {
    std::set<std::string> keys;
    for (const Value::Member& flag : flags.members()) {
        keys.insert(flag.key);
    }
    return keys;
}

Value toFlags(const std::set<std::string>& keys) {
    Value flags = Value::object();
    for (const std::string& key : keys) {
        flags.set(key, true);
    }
    return flags;
}

}  // namespace

LoyaltyRecord LoyaltyRecord::load(std::string_view scope) {
    const Value& stored = NamedStore::open(STORE_NAME).data()[scope];
    LoyaltyRecord record;
    // save() writes null when no claim waits, which fails this test and leaves the claim empty.
    if (const Value& pending = stored[STORED_PENDING]; pending.isObject()) {
        record.pending = Claim{pending[PENDING_MONTH].asText(), pending[PENDING_EXPECTED_GEMS].asInt()};
    }
    record.claimedMonths = readFlags(stored[STORED_CLAIMS]);
    for (const auto& [claimId, receipt] : stored[STORED_RECEIPTS].members())
        record.receipts.emplace_back(claimId, readLoyaltyReceipt(receipt));
    record.presented = readFlags(stored[STORED_PRESENTED]);
    record.accountExcluded = stored[STORED_ACCOUNT_EXCLUDED].asBool();
    return record;
}

bool LoyaltyRecord::save(std::string_view scope) const {
    NamedStore& store = NamedStore::open(STORE_NAME);
    // A copy, since the entry itself is overwritten below and has to be put back if the flush
    // fails.
    const Value before = store.data()[scope];
    Value kept = Value::object();
    for (const auto& [claimId, receipt] : receipts)
        kept.set(claimId, loyaltyReceiptDocument(receipt));
    const Value claim =
        pending ? Value::object({{PENDING_MONTH, pending->month}, {PENDING_EXPECTED_GEMS, pending->expectedGems}})
                : Value(nullptr);
    store.data().set(scope, Value::object({{STORED_PENDING, claim},
                                           {STORED_CLAIMS, toFlags(claimedMonths)},
                                           {STORED_RECEIPTS, std::move(kept)},
                                           {STORED_PRESENTED, toFlags(presented)},
                                           {STORED_ACCOUNT_EXCLUDED, accountExcluded}}));
    if (store.flush()) {
        return true;
    }
    // Or another account's write would carry it to the disk later.
    store.data().set(scope, before);
    return false;
}

void LoyaltyRecord::markAllPresented() {
    // Marks them without announcing them, so that takeNotification() passes over them later.
    for (const auto& [claimId, receipt] : receipts)
        presented.insert(claimId);
}

void LoyaltyRecord::keep(const LoyaltyReceipt& receipt) {
    // A receipt that is replaced keeps its place, and so its turn among the announcements.
    const auto kept = std::ranges::find(receipts, receipt.claimId, &std::pair<std::string, LoyaltyReceipt>::first);
    if (kept != receipts.end())
        kept->second = receipt;
    else
        receipts.emplace_back(receipt.claimId, receipt);
}

}  // namespace brannoc
