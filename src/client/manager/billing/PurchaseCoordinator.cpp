#include "client/manager/billing/PurchaseCoordinator.h"

#include "client/manager/billing/BillingTelemetry.h"
#include "client/manager/billing/PurchaseRecoveryPolicy.h"
#include "client/manager/billing/PurchaseWords.h"
#include "client/manager/loyalty/MonthlyLoyaltyManager.h"
#include "client/server/model/UserData.h"
#include "client/server/traffic/PlayerTraffic.h"
#include "client/server/traffic/SessionTraffic.h"
#include "client/server/traffic/ShopTraffic.h"
#include "client/util/GameLog.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "protocol/Shop.h"

namespace brannoc {

namespace {

using Phase = PurchasePhase;
using PurchaseRecoveryPolicy::shouldAbandon;

EventDispatcher& hub() {
    return Hub::events();
}

bool isSessionReady() {
    return SessionTraffic::instance().purchaseSessionReady();
}

bool isForAnotherPlayer(const Value& message) {
    const int owner = message[KEY_OWNER_USER_ID].asInt();
    return owner != 0 && owner != UserData::instance().userID();
}

std::string eventKey(const Value& event) {
    return concat(event[KEY_EVENT_ID].asInt64());
}

Value because(const char* reason) {
    return Value::object({{"reason", reason}});
}

/// Tells apart the copies of requests in flight.
std::string sentKey(PurchaseStep step, std::string_view subject) {
    return concat(wireName(step), ":", subject);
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
        PlayerTraffic::instance().requestUserCartridges();
        PlayerTraffic::instance().requestUserStats();
    }
    synchronize();
}

std::optional<std::string> PurchaseCoordinator::begin(const Value& pack, std::string_view purpose,
                                                      std::int64_t context) {
    if (pack[PACK_TYPE] == MONTHLY_LOYALTY || pack[PACK_SKU].asText().empty() || !isSessionReady() || _foreground)
        return std::nullopt;

    const std::optional<std::string> reused = walletRetry(pack, purpose, context);
    const std::string id = reused ? *reused : PurchaseJournal::newId();
    abandonStaleRequests(id);
    PurchaseRecord& record = _journal.scope().requests[id];
    const PurchaseRecord before = record;
    if (reused) {
        record.walletExecutionRequested = true;
        _sent.erase(sentKey(PurchaseStep::Prepare, id));
        _sent.erase(sentKey(PurchaseStep::Start, id));
    } else {
        record.args = writeRequest(PurchaseOrder{.requestId = id,
                                                 .sku = pack[PACK_SKU].asText(),
                                                 .provider = PAYMENT_PROVIDER_WALLET,
                                                 .purpose = std::string(purpose),
                                                 .context = context,
                                                 .priceCampaignId = pack[PACK_PRICE_CAMPAIGN_ID].optionalText()});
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
    if (send(PurchaseStep::Prepare, id, record.args))
        return id;
    leaveToRecovery(record);
    release(id, Reason::Disconnected);
    return std::nullopt;
}

// Asked for under its old id, a purchase whose outcome was never learnt is answered with its real state.
std::optional<std::string> PurchaseCoordinator::walletRetry(const Value& pack, std::string_view purpose,
                                                            std::int64_t context) {
    for (const auto& [id, record] : _journal.scope().requests) {
        const PurchaseOrder order = readOrder(record.args);
        if ((record.confirmed || record.walletExecutionRequested) && record.purchase.hasValue() && !record.isFinal() &&
            order.sku == pack[PACK_SKU].asText() && order.purpose == purpose && order.context == context) {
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
    const PurchasePayment payment{.token = record.purchase[KEY_PURCHASE_ATTEMPT_TOKEN].optionalText(),
                                  .quoteRevision = record.purchase[KEY_QUOTE_REVISION].optionalInt()};
    if (!send(PurchaseStep::Start, id, writeRequest(payment))) {
        leaveToRecovery(record);
        fail(id, because(PURCHASE_REFUSED_NOT_AUTHENTICATED));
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
        send(PurchaseStep::Abandon, id,
             writeRequest(PurchaseWithdrawal{readOrder(record.args),
                                             record.purchase[KEY_PURCHASE_ATTEMPT_TOKEN].optionalText()}));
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
        send(PurchaseStep::Recover, concat(cursor), writeRequest(PurchaseRecovery{cursor})))
        _recovery = Recovery{scope, cursor};
}

bool PurchaseCoordinator::send(PurchaseStep step, const std::string& subject, const Value& fields) {
    if (!isSessionReady())
        return false;
    const std::string key = sentKey(step, subject);
    if (!_sent.insert(key).second)
        return true;
    // What the hub could not send is not in flight, and goes out with the next synchronization.
    try {
        if (ShopTraffic::instance().sendPurchaseAction(step, fields))
            return true;
    } catch (const std::exception& error) {
        GameLog::print("Purchase request not sent:", error.what());
    }
    _sent.erase(key);
    return false;
}

void PurchaseCoordinator::onServer(const PurchaseUpdate& update) {
    const Value& answer = update.document;
    if (!isSessionReady() || isForAnotherPlayer(answer))
        return;
    const std::optional<PurchaseStep> step = update.step;
    if (step == PurchaseStep::Recover)
        return onRecoveryPage(answer);

    const std::string id = requestFor(answer);
    if (step)
        _sent.erase(sentKey(*step, id));
    if (!update.success)
        return onRefusal(id, step, answer);
    if (step == PurchaseStep::Ack) {
        _sent.erase(sentKey(PurchaseStep::Ack, eventKey(answer)));
        _journal.scope().events.erase(eventKey(answer));
        _journal.flush();
        return;
    }

    if (PurchaseRecord* record = find(id)) {
        const bool settled =
            record->phase == Phase::Completed || record->phase == Phase::Failed || record->phase == Phase::Resolution;
        if (settled && statusOf(answer) != PurchaseStatus::Completed)
            return;
        if (step == PurchaseStep::Prepare)
            return onQuote(id, *record, answer);
        if (step == PurchaseStep::Start)
            return onStarted(id, *record, answer);
        if (step == PurchaseStep::Abandon && answer[KEY_ABANDON_ACCEPTED].isFalse()) {
            record->phase = Phase::Recovered;
            record->abandonRefused = true;
        }
    }
    takeIn(answer);
}

void PurchaseCoordinator::onRefusal(const std::string& id, std::optional<PurchaseStep> step, const Value& answer) {
    PurchaseRecord* record = find(id);
    if (record && record->phase == Phase::Completed)
        return;
    const std::string code = answer[KEY_REASON_CODE].asText();
    if (step == PurchaseStep::Prepare || step == PurchaseStep::Start) {
        if (record) {
            record->phase = code == PURCHASE_REFUSED_RETRY || code == PURCHASE_REFUSED_NOT_AUTHENTICATED
                                ? Phase::Recovered
                                : Phase::Failed;
            _journal.flush();
        }
        fail(id, answer);
        recover();
    } else if (step == PurchaseStep::Abandon && record &&
               (code == PURCHASE_REFUSED_NOT_FOUND || code == PURCHASE_REFUSED_CONFLICT)) {
        record->abandonRefused = true;
        leaveToRecovery(*record);
        recover();
    }
}

void PurchaseCoordinator::onRecoveryPage(const Value& page) {
    if (!_recovery || _recovery->scope != PurchaseJournal::scopeKey() ||
        page[KEY_REQUEST_CURSOR].optionalInt64() != _recovery->cursor)
        return;
    _sent.erase(sentKey(PurchaseStep::Recover, concat(_recovery->cursor)));
    _recovery.reset();
    if (!page[KEY_SUCCESS].isTrue())
        return;
    for (const Value& purchase : page[KEY_PURCHASES].items())
        merge(purchase);
    for (const Value& event : page[KEY_PURCHASE_EVENTS].items())
        queueEvent(event);
    _journal.flush();
    deliverEvents();
    if (page[KEY_HAS_MORE].isTrue())
        recover(page[KEY_CURSOR].asInt64());
}

void PurchaseCoordinator::onQuote(const std::string& id, PurchaseRecord& record, const Value& answer) {
    if (launchStateOf(answer) != LaunchState::NotStarted || statusOf(answer) != PurchaseStatus::Created)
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
        dispatch(STATE, {id, Reason::Prepared, answer[KEY_QUOTE]});
    }
}

void PurchaseCoordinator::onStarted(const std::string& id, PurchaseRecord& record, const Value& answer) {
    record.purchase = answer;
    if (!isForeground(id) || !record.confirmed) {
        record.phase = Phase::Recovered;
    } else if (!commit(id, record, Phase::Launched)) {
        return;
    } else if (answer[KEY_PURCHASE_ACTION] == PURCHASE_ACTION_PENDING) {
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
    queueEvent(purchase[KEY_COMPLETION]);
    queueEvent(purchase);
    if ((record.isFinal() && statusOf(purchase) != PurchaseStatus::Completed) ||
        !PurchaseRecoveryPolicy::supersedes(purchase, record.purchase))
        return;

    const auto differs = [&](std::string_view state) {
        return record.purchase[state].asText() != purchase[state].asText();
    };
    if (!record.purchase.hasValue() || differs(KEY_PAYMENT_STATE) || differs(KEY_FULFILLMENT_STATE) ||
        differs(KEY_SETTLEMENT_STATE))
        BillingTelemetry::status(id, purchase);
    record.purchase = purchase;
    followStatus(id, record);
}

void PurchaseCoordinator::followStatus(const std::string& id, PurchaseRecord& record) {
    const std::optional<PurchaseStatus> status = statusOf(record.purchase);
    if (status == PurchaseStatus::Completed) {
        record.phase = Phase::Completed;
    } else if (status == PurchaseStatus::Canceled) {
        record.phase = Phase::Canceled;
        release(id, Reason::Dismissed);
    } else if (status == PurchaseStatus::Expired) {
        record.phase = Phase::Expired;
        if (isForeground(id))
            fail(id, record.purchase.set(KEY_REASON_CODE, PURCHASE_REFUSED_QUOTE_EXPIRED));
    } else if (shouldAbandon(record, isForeground(id))) {
        abandon(id, record);
    } else if (status == PurchaseStatus::Failed ||
               paymentStateOf(record.purchase) == PaymentState::DefinitivelyUnpaid) {
        record.phase = Phase::Failed;
        fail(id, record.purchase);
    } else if (fulfillmentStateOf(record.purchase) == FulfillmentState::NeedsResolution) {
        record.phase = Phase::Resolution;
        fail(id, record.purchase);
    } else if (record.phase == Phase::Abandon) {
        record.phase = Phase::Recovered;
    }
}

void PurchaseCoordinator::queueEvent(const Value& event) {
    if (event[KEY_EVENT_ID].hasValue() && !isForAnotherPlayer(event))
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
            ShopTraffic::instance().presentPurchaseCompletion(event);
            dispatch(COMPLETE, {id, event});
            release(id, Reason::Completed);
        }
        send(PurchaseStep::Ack, key, writeRequest(PurchaseAcknowledgement{event[KEY_EVENT_ID].asInt64()}));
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
