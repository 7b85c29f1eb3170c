/*
 * Keeps purchase records, undelivered completions and the ids of presented events in a named
 * store, apart for each server and account. `scope` loads the current account's part on first use
 * and then serves it from `_scopes`, where callers change it directly. Those changes reach the
 * store only with `flush`, whose result callers check before they act on what must be remembered.
 */
#include "client/manager/billing/PurchaseJournal.h"

#include "client/server/hub/Hub.h"
#include "client/server/model/LoggedInUser.h"
#include "platform/core/NamedStore.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "protocol/Reading.h"

namespace brannoc {

namespace {

// This name and the keys below are the stored format: after a change, what was saved under the old
// word is no longer found.
constexpr char STORE_NAME[] = "bq_purchases_v2";
constexpr int RANDOM_DIGITS = 32;

// The journal's keys: the scopes by account, and in each the records by request id, the completions by event id and
// the ids of the events presented.
constexpr char STORED_SCOPES[] = "scopes";
constexpr char SCOPE_REQUESTS[] = "requests";
constexpr char SCOPE_EVENTS[] = "events";
constexpr char SCOPE_SEEN[] = "seen";
// A record
constexpr char RECORD_ORDER[] = "args";
constexpr char RECORD_PHASE[] = "phase";
constexpr char RECORD_CONFIRMED[] = "confirmed";
constexpr char RECORD_WALLET_EXECUTION_REQUESTED[] = "walletExecutionRequested";
constexpr char RECORD_ABANDON_REFUSED[] = "abandonRefused";
constexpr char RECORD_ORIGINAL[] = "original";
constexpr char RECORD_PURCHASE[] = "purchase";

// A phase that is missing or not recognized is read as `Recovered`, so the purchase is followed up
// with the server rather than resumed from a guess.
PurchaseRecord readRecord(const Value& stored) {
    const Value& purchase = stored[RECORD_PURCHASE];
    return {.order = readKeptPurchaseOrder(stored[RECORD_ORDER]),
            .phase = readWireName<PurchasePhase>(stored[RECORD_PHASE]).value_or(PurchasePhase::Recovered),
            .confirmed = stored[RECORD_CONFIRMED].asBool(),
            .walletExecutionRequested = stored[RECORD_WALLET_EXECUTION_REQUESTED].asBool(),
            .abandonRefused = stored[RECORD_ABANDON_REFUSED].asBool(),
            .original = readPackListing(stored[RECORD_ORIGINAL]),
            .purchase = purchase.hasValue() ? std::optional(readPurchase(purchase)) : std::nullopt};
}

PurchaseJournal::Scope readScope(const Value& stored) {
    PurchaseJournal::Scope scope;
    for (const auto& [id, record] : stored[SCOPE_REQUESTS].members())
        scope.requests[id] = readRecord(record);
    for (const auto& [id, event] : stored[SCOPE_EVENTS].members()) {
        // A completion that cannot be read is left out; the rest of the scope still loads.
        if (std::optional<PurchaseCompletion> completion = readCompletion(event))
            scope.events[id] = std::move(*completion);
    }
    // The set is stored as an object whose keys are the event ids. Only the keys are read back;
    // the `true` beside each has no meaning.
    for (const Value::Member& mark : stored[SCOPE_SEEN].members())
        scope.seen.insert(mark.key);
    return scope;
}

Value writeRecord(const PurchaseRecord& record) {
    return Value::object({{RECORD_ORDER, record.order ? purchaseRequestDocument(*record.order) : Value::object()},
                          {RECORD_PHASE, wireName(record.phase)},
                          {RECORD_CONFIRMED, record.confirmed},
                          {RECORD_WALLET_EXECUTION_REQUESTED, record.walletExecutionRequested},
                          {RECORD_ABANDON_REFUSED, record.abandonRefused},
                          {RECORD_ORIGINAL, packDocument(record.original)},
                          {RECORD_PURCHASE, record.purchase ? purchaseDocument(*record.purchase) : Value()}});
}

Value writeScope(const PurchaseJournal::Scope& scope) {
    // Rebuilt whole from memory each time, so a request or event erased from the scope also
    // disappears from the store with the next flush.
    Value stored = Value::object(
        {{SCOPE_REQUESTS, Value::object()}, {SCOPE_EVENTS, Value::object()}, {SCOPE_SEEN, Value::object()}});
    for (const auto& [id, record] : scope.requests)
        stored.edit(SCOPE_REQUESTS).set(id, writeRecord(record));
    for (const auto& [id, event] : scope.events)
        stored.edit(SCOPE_EVENTS).set(id, completionDocument(event));
    for (const std::string& id : scope.seen)
        stored.edit(SCOPE_SEEN).set(id, true);
    return stored;
}

}  // namespace

std::string PurchaseJournal::newId() {
    std::string id = concat(wallMs(), "-");
    // The index 0 to 15 covers the sixteen hex characters, so 10 gives "a". After the time in
    // front and a dash come 32 such digits, which keep ids made in the same millisecond apart.
    for (int digit = 0; digit < RANDOM_DIGITS; ++digit)
        id += "0123456789abcdef"[Runtime::current().random().integer(0, 15)];
    return id;
}

std::string PurchaseJournal::scopeKey() {
    return concat(Hub::serverTargetName(), ":", loggedInUserID());
}

PurchaseJournal::Scope& PurchaseJournal::scope() {
    // The key is worked out on every call, so after a change of account or server this returns
    // another scope. A reference taken earlier still points at the old one.
    const auto [entry, isNew] = _scopes.try_emplace(scopeKey());
    if (isNew)
        entry->second = readScope(NamedStore::open(STORE_NAME).data()[STORED_SCOPES][entry->first]);
    return entry->second;
}

bool PurchaseJournal::flush() {
    NamedStore& store = NamedStore::open(STORE_NAME);
    // Writes back each scope loaded so far, not just the current one, under its own key.
    for (const auto& [key, each] : _scopes)
        store.data().edit(STORED_SCOPES).set(key, writeScope(each));
    return store.flush();
}

}  // namespace brannoc
