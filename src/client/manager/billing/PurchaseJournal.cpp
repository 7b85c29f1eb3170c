#include "client/manager/billing/PurchaseJournal.h"

#include "client/manager/billing/PurchaseWords.h"
#include "client/server/hub/Hub.h"
#include "client/server/model/UserData.h"
#include "platform/core/NamedStore.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <array>

namespace brannoc {

namespace {

constexpr char STORE_NAME[] = "bq_purchases_v2";
constexpr int RANDOM_DIGITS = 32;
/// In the order of `PurchasePhase`.
constexpr std::array<std::string_view, 11> PHASE_NAMES{"prepare",    "prepared", "start",     "launched",
                                                       "recovered",  "abandon",  "completed", "failed",
                                                       "resolution", "canceled", "expired"};

PurchaseRecord readRecord(const Value& stored) {
    const auto name = std::ranges::find(PHASE_NAMES, stored["phase"].asText());
    const Value& order = stored["args"];
    const Value& purchase = stored["purchase"];
    return {.order = order.has(KEY_CLIENT_REQUEST_ID) ? std::optional(readOrder(order)) : std::nullopt,
            .phase = name == PHASE_NAMES.end() ? PurchasePhase::Recovered
                                               : static_cast<PurchasePhase>(name - PHASE_NAMES.begin()),
            .confirmed = stored["confirmed"].asBool(),
            .walletExecutionRequested = stored["walletExecutionRequested"].asBool(),
            .abandonRefused = stored["abandonRefused"].asBool(),
            .original = readPackListing(stored["original"]),
            .purchase = purchase.hasValue() ? std::optional(readPurchase(purchase)) : std::nullopt};
}

PurchaseJournal::Scope readScope(const Value& stored) {
    PurchaseJournal::Scope scope;
    for (const auto& [id, record] : stored["requests"].members())
        scope.requests[id] = readRecord(record);
    for (const auto& [id, event] : stored["events"].members()) {
        if (std::optional<PurchaseCompletion> completion = readCompletion(event))
            scope.events[id] = std::move(*completion);
    }
    for (const Value::Member& mark : stored["seen"].members())
        scope.seen.insert(mark.key);
    return scope;
}

Value writeScope(const PurchaseJournal::Scope& scope) {
    Value stored =
        Value::object({{"requests", Value::object()}, {"events", Value::object()}, {"seen", Value::object()}});
    for (const auto& [id, record] : scope.requests) {
        stored.edit("requests")
            .set(id, Value::object({{"args", record.order ? writeRequest(*record.order) : Value::object()},
                                    {"phase", nameOf(record.phase)},
                                    {"confirmed", record.confirmed},
                                    {"walletExecutionRequested", record.walletExecutionRequested},
                                    {"abandonRefused", record.abandonRefused},
                                    {"original", record.original.document},
                                    {"purchase", record.purchase ? purchaseDocument(*record.purchase) : Value()}}));
    }
    for (const auto& [id, event] : scope.events)
        stored.edit("events").set(id, completionDocument(event));
    for (const std::string& id : scope.seen)
        stored.edit("seen").set(id, true);
    return stored;
}

}  // namespace

std::string_view nameOf(PurchasePhase phase) {
    return PHASE_NAMES[static_cast<std::size_t>(phase)];
}

std::string PurchaseJournal::newId() {
    std::string id = concat(wallMs(), "-");
    for (int digit = 0; digit < RANDOM_DIGITS; ++digit)
        id += "0123456789abcdef"[Runtime::current().random().integer(0, 15)];
    return id;
}

std::string PurchaseJournal::scopeKey() {
    return concat(Hub::serverTargetName(), ":", UserData::instance().userID());
}

PurchaseJournal::Scope& PurchaseJournal::scope() {
    const auto [entry, isNew] = _scopes.try_emplace(scopeKey());
    if (isNew)
        entry->second = readScope(NamedStore::open(STORE_NAME).data()["scopes"][entry->first]);
    return entry->second;
}

bool PurchaseJournal::flush() {
    NamedStore& store = NamedStore::open(STORE_NAME);
    for (const auto& [key, each] : _scopes)
        store.data().edit("scopes").set(key, writeScope(each));
    return store.flush();
}

}  // namespace brannoc
