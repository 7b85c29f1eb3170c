#include "client/manager/billing/PurchaseCoordinator.h"

#include "client/manager/UserData.h"
#include "client/manager/billing/BillingTelemetry.h"
#include "client/manager/billing/PurchaseRecoveryPolicy.h"
#include "client/manager/loyalty/MonthlyLoyaltyManager.h"
#include "client/server/traffic/PlayerTraffic.h"
#include "client/server/traffic/SessionTraffic.h"
#include "client/server/traffic/ShopTraffic.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "protocol/Keys.h"
#include "protocol/Shop.h"

namespace brannoc {

namespace {

using Phase = PurchasePhase;
using PurchaseRecoveryPolicy::shouldAbandon;

ServerManager& hub() {
    return ServerManager::instance();
}

bool isSessionReady() {
    return hub().session().purchaseSessionReady();
}

bool isForAnotherPlayer(const Value& message) {
    const int owner = message["ownerUserId"].asInt();
    return owner != 0 && owner != UserData::instance().userID();
}

std::string eventKey(const Value& event) {
    return concat(event["eventId"].asInt64());
}

Value because(const char* reason) {
    return Value::object({{"reason", reason}});
}

}  // namespace

PurchaseCoordinator& PurchaseCoordinator::instance() {
    return service<PurchaseCoordinator>();
}

PurchaseCoordinator::PurchaseCoordinator() {
    listen(hub(), PURCHASE_UPDATE, &PurchaseCoordinator::onServer);
    listen(hub(), LOGIN, [this] {
        releaseForeground(Reason::Reconnected);
        synchronize();
    });
    listen(hub(), DISCONNECT, [this] {
        _sent.clear();
        _recovery.reset();
        releaseForeground(Reason::Disconnected);
    });
    listen(Runtime::current(), ACTIVATE, &PurchaseCoordinator::resume);
}

void PurchaseCoordinator::activate() {
    _presentationReady = true;
    synchronize();
}

void PurchaseCoordinator::resume() {
    releaseForeground(Reason::Pending);
    if (isSessionReady()) {
        hub().player().requestUserCartridges();
        hub().player().requestUserStats();
    }
    synchronize();
}

std::optional<std::string> PurchaseCoordinator::begin(const Value& pack, std::string_view purpose,
                                                      std::int64_t context) {
    if (pack["packageType"] == MONTHLY_LOYALTY || pack["sku"].asText().empty() || !isSessionReady() || _foreground)
        return std::nullopt;

    const std::optional<std::string> reused = walletRetry(pack, purpose, context);
    const std::string id = reused ? *reused : PurchaseJournal::newId();
    abandonStaleRequests(id);
    PurchaseRecord& record = _journal.scope().requests[id];
    const PurchaseRecord before = record;
    if (reused) {
        record.walletExecutionRequested = true;
        _sent.erase("prepare:" + id);
        _sent.erase("start:" + id);
    } else {
        record.args =
            Value::object({{KEY_CLIENT_REQUEST_ID, id},
                           {KEY_SHOP_SKU, pack["sku"].asText()},
                           {KEY_PAYMENT_PROVIDER, PAYMENT_PROVIDER_WALLET},
                           {KEY_PAYMENT_PURPOSE, purpose},
                           {KEY_CONTEXT_ID, context},
                           {KEY_PRICE_TRANSITION_CAMPAIGN_ID, pack["priceTransitionCampaignId"].optionalText()}});
    }
    record.phase = Phase::Prepare;
    record.confirmed = false;
    record.original = pack;
    if (!_journal.flush()) {
        record = before;
        if (!reused)
            _journal.scope().requests.erase(id);
        return std::nullopt;
    }

    _foreground = Foreground{id, PurchaseJournal::scopeKey()};
    BillingTelemetry::context(id, pack, purpose);
    if (send("prepare", id, record.args))
        return id;
    leaveToRecovery(record);
    release(id, Reason::Disconnected);
    return std::nullopt;
}

// Asked for under its old id, a purchase whose outcome was never learnt is answered with its real state.
std::optional<std::string> PurchaseCoordinator::walletRetry(const Value& pack, std::string_view purpose,
                                                            std::int64_t context) {
    for (const auto& [id, record] : _journal.scope().requests) {
        if ((record.confirmed || record.walletExecutionRequested) && record.purchase.hasValue() && !record.isFinal() &&
            record.args[KEY_SHOP_SKU].asText() == pack["sku"].asText() &&
            record.args[KEY_PAYMENT_PURPOSE].asText() == purpose && record.args[KEY_CONTEXT_ID].asInt64() == context) {
            return id;
        }
    }
    return std::nullopt;
}

void PurchaseCoordinator::confirm(const std::string& id) {
    PurchaseRecord* record = find(id);
    if (!record || !record->purchase.hasValue() || record->phase != Phase::Prepared || !isForeground(id))
        return;
    BillingTelemetry::confirmed(id, record->original);
    record->confirmed = record->walletExecutionRequested = true;
    if (commit(id, *record, Phase::Start))
        sendStart(id, *record);
}

void PurchaseCoordinator::sendStart(const std::string& id, PurchaseRecord& record) {
    const Value fields = Value::object({{KEY_PURCHASE_ATTEMPT_TOKEN, record.purchase[KEY_PURCHASE_ATTEMPT_TOKEN]},
                                        {"quoteRevision", record.purchase["quoteRevision"]}});
    if (!send("start", id, fields)) {
        leaveToRecovery(record);
        fail(id, because("not_authenticated"));
    }
}

void PurchaseCoordinator::dismiss(const std::string& id) {
    if (PurchaseRecord* record = find(id)) {
        BillingTelemetry::dismissed(id, nameOf(record->phase));
        if (shouldAbandon(*record, false)) {
            abandon(id, *record);
        } else if (record->phase != Phase::Completed) {
            leaveToRecovery(*record);
        }
    }
    release(id, Reason::Dismissed);
}

void PurchaseCoordinator::abandon(const std::string& id, PurchaseRecord& record) {
    record.phase = Phase::Abandon;
    if (_journal.flush())
        send("abandon", id,
             Value(record.args).set(KEY_PURCHASE_ATTEMPT_TOKEN, record.purchase[KEY_PURCHASE_ATTEMPT_TOKEN]));
}

void PurchaseCoordinator::abandonStaleRequests(const std::string& except) {
    for (auto& [id, record] : _journal.scope().requests) {
        if (id != except && shouldAbandon(record, isForeground(id)))
            abandon(id, record);
    }
}

void PurchaseCoordinator::synchronize() {
    _sent.clear();
    _recovery.reset();
    abandonStaleRequests();
    for (auto& [id, record] : _journal.scope().requests) {
        if (record.isInFlight() && !isForeground(id))
            record.phase = Phase::Recovered;
    }
    _journal.flush();
    recover();
    deliverEvents();
}

void PurchaseCoordinator::recover(std::int64_t cursor) {
    const std::string scope = PurchaseJournal::scopeKey();
    if ((!_recovery || _recovery->scope != scope) &&
        send("recover", concat(cursor), Value::object({{"cursor", cursor}})))
        _recovery = Recovery{scope, cursor};
}

bool PurchaseCoordinator::send(std::string_view action, const std::string& subject, const Value& fields) {
    if (!isSessionReady())
        return false;
    if (_sent.insert(concat(action, ":", subject)).second)
        hub().shop().sendPurchaseAction(action, fields);
    return true;
}

void PurchaseCoordinator::onServer(const Value& answer) {
    if (!isSessionReady() || isForAnotherPlayer(answer))
        return;
    const std::string action = answer["action"].asText();
    if (action == "recover")
        return onRecoveryPage(answer);

    const std::string id = requestFor(answer);
    _sent.erase(concat(action, ":", id));
    if (!answer[KEY_SUCCESS].isTrue())
        return onRefusal(id, action, answer);
    if (action == "ack") {
        _sent.erase("ack:" + eventKey(answer));
        _journal.scope().events.erase(eventKey(answer));
        _journal.flush();
        return;
    }

    if (PurchaseRecord* record = find(id)) {
        const bool settled =
            record->phase == Phase::Completed || record->phase == Phase::Failed || record->phase == Phase::Resolution;
        if (settled && answer[KEY_STATUS] != "completed")
            return;
        if (action == "prepare")
            return onQuote(id, *record, answer);
        if (action == "start")
            return onStarted(id, *record, answer);
        if (action == "abandon" && answer["abandonAccepted"].isFalse()) {
            record->phase = Phase::Recovered;
            record->abandonRefused = true;
        }
    }
    takeIn(answer);
}

void PurchaseCoordinator::onRefusal(const std::string& id, const std::string& action, const Value& answer) {
    PurchaseRecord* record = find(id);
    if (record && record->phase == Phase::Completed)
        return;
    const std::string code = answer[KEY_REASON_CODE].asText();
    if (action == "prepare" || action == "start") {
        if (record) {
            record->phase =
                code == "purchase_retry_required" || code == "not_authenticated" ? Phase::Recovered : Phase::Failed;
            _journal.flush();
        }
        fail(id, answer);
        recover();
    } else if (action == "abandon" && record && (code == "purchase_not_found" || code == "request_id_conflict")) {
        record->abandonRefused = true;
        leaveToRecovery(*record);
        recover();
    }
}

void PurchaseCoordinator::onRecoveryPage(const Value& page) {
    if (!_recovery || _recovery->scope != PurchaseJournal::scopeKey() ||
        page["requestCursor"].optionalInt64() != _recovery->cursor)
        return;
    _sent.erase(concat("recover:", _recovery->cursor));
    _recovery.reset();
    if (!page[KEY_SUCCESS].isTrue())
        return;
    for (const Value& purchase : page["purchases"].items())
        merge(purchase);
    for (const Value& event : page["events"].items())
        queueEvent(event);
    _journal.flush();
    deliverEvents();
    if (page["hasMore"].isTrue())
        recover(page["cursor"].asInt64());
}

void PurchaseCoordinator::onQuote(const std::string& id, PurchaseRecord& record, const Value& answer) {
    if (answer["launchState"] != "not_started" || answer[KEY_STATUS] != "created")
        return takeIn(answer);
    const bool startsAtOnce = record.confirmed && isForeground(id);
    if (record.abandonRefused && !startsAtOnce)
        return takeIn(answer);

    record.purchase = answer;
    if (startsAtOnce) {
        sendStart(id, record);
    } else if (shouldAbandon(record, isForeground(id))) {
        abandon(id, record);
    } else if (commit(id, record, Phase::Prepared) && isForeground(id)) {
        dispatch(STATE, {id, Reason::Prepared, answer["quote"]});
    }
}

void PurchaseCoordinator::onStarted(const std::string& id, PurchaseRecord& record, const Value& answer) {
    record.purchase = answer;
    if (!isForeground(id) || !record.confirmed) {
        record.phase = Phase::Recovered;
    } else if (!commit(id, record, Phase::Launched)) {
        return;
    } else if (answer[KEY_PURCHASE_ACTION] == "pending") {
        release(id, Reason::Pending);
    }
    takeIn(answer);
}

void PurchaseCoordinator::takeIn(const Value& purchase) {
    merge(purchase);
    _journal.flush();
    deliverEvents();
}

void PurchaseCoordinator::merge(const Value& purchase) {
    const std::string id = purchase[KEY_CLIENT_REQUEST_ID].asText();
    if (id.empty())
        return;
    PurchaseRecord& record = _journal.scope().requests[id];
    queueEvent(purchase["completion"]);
    queueEvent(purchase);
    if ((record.isFinal() && purchase[KEY_STATUS] != "completed") ||
        !PurchaseRecoveryPolicy::supersedes(purchase, record.purchase))
        return;

    const auto differs = [&](std::string_view state) {
        return record.purchase[state].asText() != purchase[state].asText();
    };
    if (!record.purchase.hasValue() || differs("paymentState") || differs("fulfillmentState") ||
        differs("settlementState"))
        BillingTelemetry::status(id, purchase);
    record.purchase = purchase;
    followStatus(id, record);
}

void PurchaseCoordinator::followStatus(const std::string& id, PurchaseRecord& record) {
    const std::string status = record.purchase[KEY_STATUS].asText();
    if (status == "completed") {
        record.phase = Phase::Completed;
    } else if (status == "canceled") {
        record.phase = Phase::Canceled;
        release(id, Reason::Dismissed);
    } else if (status == "expired") {
        record.phase = Phase::Expired;
        if (isForeground(id))
            fail(id, record.purchase.set(KEY_REASON_CODE, "quote_expired"));
    } else if (shouldAbandon(record, isForeground(id))) {
        abandon(id, record);
    } else if (status == "failed" || record.purchase["paymentState"] == "definitively_unpaid") {
        record.phase = Phase::Failed;
        fail(id, record.purchase);
    } else if (record.purchase["fulfillmentState"] == "needs_resolution") {
        record.phase = Phase::Resolution;
        fail(id, record.purchase);
    } else if (record.phase == Phase::Abandon) {
        record.phase = Phase::Recovered;
    }
}

void PurchaseCoordinator::queueEvent(const Value& event) {
    if (event["eventId"].hasValue() && !isForAnotherPlayer(event))
        _journal.scope().events[eventKey(event)] = event;
}

void PurchaseCoordinator::deliverEvents() {
    if (!_presentationReady || !isSessionReady())
        return;
    PurchaseJournal::Scope& scope = _journal.scope();
    // Over a copy, since merging queues events.
    for (const auto& [key, event] : std::map(scope.events)) {
        merge(event);
        if (scope.seen.insert(key).second) {
            if (!_journal.flush()) {
                scope.seen.erase(key);
                return;
            }
            const std::string id = event[KEY_CLIENT_REQUEST_ID].asText();
            hub().shop().presentPurchaseCompletion(event);
            dispatch(COMPLETE, {id, event});
            release(id, Reason::Completed);
        }
        send("ack", key, Value::object({{"eventId", event["eventId"]}}));
    }
}

bool PurchaseCoordinator::commit(const std::string& id, PurchaseRecord& record, PurchasePhase phase) {
    record.phase = phase;
    if (_journal.flush())
        return true;
    fail(id, because("purchase_storage_failed"));
    return false;
}

void PurchaseCoordinator::leaveToRecovery(PurchaseRecord& record) {
    record.phase = Phase::Recovered;
    _journal.flush();
}

void PurchaseCoordinator::fail(const std::string& id, Value data) {
    if (const PurchaseRecord* record = find(id)) {
        const Value& known = record->purchase.hasValue() ? record->purchase : record->args;
        data.merge(Value::object(
            {{KEY_SUPPORT_CODE, known[KEY_SUPPORT_CODE]}, {KEY_PAYMENT_PROVIDER, known[KEY_PAYMENT_PROVIDER]}}));
    }
    dispatch(FAILED, {id, std::move(data)});
    release(id, Reason::Failed);
}

void PurchaseCoordinator::release(const std::string& id, Reason reason) {
    if (_foreground && _foreground->id == id)
        releaseForeground(reason);
}

void PurchaseCoordinator::releaseForeground(Reason reason) {
    if (const std::optional<Foreground> released = std::exchange(_foreground, std::nullopt))
        dispatch(STATE, {released->id, reason});
}

bool PurchaseCoordinator::isForeground(const std::string& id) const {
    return _foreground && _foreground->id == id && _foreground->scope == PurchaseJournal::scopeKey();
}

PurchaseRecord* PurchaseCoordinator::find(const std::string& id) {
    auto& requests = _journal.scope().requests;
    const auto entry = requests.find(id);
    return entry == requests.end() ? nullptr : &entry->second;
}

std::string PurchaseCoordinator::requestFor(const Value& answer) {
    const Value& token = answer[KEY_PURCHASE_ATTEMPT_TOKEN];
    if (answer[KEY_CLIENT_REQUEST_ID].hasValue() || !token.hasValue())
        return answer[KEY_CLIENT_REQUEST_ID].asText();
    for (const auto& [id, record] : _journal.scope().requests) {
        if (record.purchase[KEY_PURCHASE_ATTEMPT_TOKEN] == token)
            return id;
    }
    return {};
}

}  // namespace brannoc
