#include "client/manager/loyalty/LoyaltyRecord.h"

#include "platform/core/NamedStore.h"

namespace brannoc {
namespace {

constexpr char STORE_NAME[] = "bq_monthly_loyalty";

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
    if (const Value& pending = stored["pending"]; pending.isObject()) {
        record.pending = Claim{pending["month"].asText(), pending["expected"].asInt()};
    }
    record.claimedMonths = readFlags(stored["claims"]);
    record.receipts.merge(stored["receipts"]);
    record.presented = readFlags(stored["presented"]);
    record.accountExcluded = stored["accountExcluded"].asBool();
    return record;
}

bool LoyaltyRecord::save(std::string_view scope) const {
    NamedStore& store = NamedStore::open(STORE_NAME);
    const Value before = store.data()[scope];
    store.data().set(scope, Value::object({{"pending", pending ? Value::object({{"month", pending->month},
                                                                                {"expected", pending->expectedGems}})
                                                               : Value(nullptr)},
                                           {"claims", toFlags(claimedMonths)},
                                           {"receipts", receipts},
                                           {"presented", toFlags(presented)},
                                           {"accountExcluded", accountExcluded}}));
    if (store.flush()) {
        return true;
    }
    // Or another account's write would carry it to the disk later.
    store.data().set(scope, before);
    return false;
}

void LoyaltyRecord::markAllPresented() {
    presented.merge(readFlags(receipts));
}

}  // namespace brannoc
