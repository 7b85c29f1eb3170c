/*
 * Moves purchase records through their phases, driven by calls from the shop on one side and by
 * server replies on the other. `begin`, `confirm` and `abandon` flush the journal before their
 * request leaves, so a restart finds a trace of what was asked. Replies enter through `onServer`,
 * which hands them to a handler for their step; most end in `merge`, where `followStatus` turns
 * the server's status into a phase. `_sent` holds the keys of requests in flight, `_foreground`
 * the request being watched, and `_recovery` the page being awaited. `synchronize` resets the
 * first and last and asks the server afresh.
 */
#include "client/manager/billing/PurchaseCoordinator.h"

#include "client/log/GameLog.h"
#include "client/manager/billing/BillingTelemetry.h"
#include "client/manager/billing/PurchaseRecoveryPolicy.h"
#include "client/manager/loyalty/MonthlyLoyaltyManager.h"
#include "client/server/model/LoggedInUser.h"
#include "client/server/traffic/CartridgeTraffic.h"
#include "client/server/traffic/SessionTraffic.h"
#include "client/server/traffic/ShopTraffic.h"
#include "client/server/traffic/StatsTraffic.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "protocol/PackKinds.h"
#include "protocol/PackListing.h"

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

// An owner of 0 names nobody, and is accepted as the current player's.
bool isForAnotherPlayer(std::int64_t owner) {
    return owner != 0 && owner != loggedInUserID();
}

std::string eventKey(std::int64_t eventId) {
    return concat(eventId);
}

PurchaseFailure because(PurchaseTrouble trouble) {
    return {.trouble = trouble};
}

std::optional<std::string> tokenOf(const PurchaseRecord& record) {
    if (!record.purchase || record.purchase->token.empty())
        return std::nullopt;
    return record.purchase->token;
}

/// A completion stands for its purchase too.
PurchaseState purchaseOf(const PurchaseCompletion& completion) {
    PurchaseState purchase{completion};
    purchase.completion = completion;
    return purchase;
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
        // Released first, so that `synchronize` treats the request as a background one and moves
        // it to `Recovered` if it is in flight.
        releaseForeground(Reason::Reconnected);
        synchronize();
    });
    listen(hub(), DISCONNECT, [this] {
        // A key left here would make `send` take a request for still in flight after the
        // reconnection and never send it.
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
    // From here on the interrupted request is a background one: its outcome comes from the
    // recovery that `synchronize` starts, not from the reply the foreground was waiting for.
    releaseForeground(Reason::Pending);
    if (isSessionReady()) {
        CartridgeTraffic::instance().requestUserCartridges();
        StatsTraffic::instance().requestUserStats();
    }
    synchronize();
}

std::optional<std::string> PurchaseCoordinator::begin(const PackListing& pack, std::string_view purpose,
                                                      std::int64_t context) {
    // Any foreground request blocks a new one, even for another pack, until it is released.
    if (pack.type == PackType::MonthlyLoyalty || pack.sku.empty() || !isSessionReady() || _foreground)
        return std::nullopt;

    const std::optional<std::string> reused = walletRetry(pack, purpose, context);
    const std::string id = reused ? *reused : PurchaseJournal::newId();
    // The request being opened is exempt, since a reused record might otherwise be withdrawn just
    // before it is prepared again.
    abandonStaleRequests(id);
    PurchaseRecord& record = _journal.scope().requests[id];
    // Kept so that a failed flush can put a reused record back as it was. A new record was created
    // by the lookup above and is erased instead.
    const PurchaseRecord before = record;
    if (reused) {
        record.walletExecutionRequested = true;
        // Without this, a key left from the earlier attempt would make `send` report success
        // without sending anything.
        _sent.erase(sentKey(PurchaseStep::Prepare, id));
        _sent.erase(sentKey(PurchaseStep::Start, id));
    } else {
        record.order = PurchaseOrder{.requestId = id,
                                     .sku = pack.sku,
                                     .provider = PAYMENT_PROVIDER_WALLET,
                                     .purpose = std::string(purpose),
                                     .context = context,
                                     .priceCampaignId = pack.priceCampaignId};
    }
    record.phase = Phase::Prepare;
    // A reused purchase must be confirmed again. `walletExecutionRequested` stays set, so
    // `walletRetry` can still find the record although this flag is cleared.
    record.confirmed = false;
    record.original = pack;
    if (!_journal.flush()) {
        record = before;
        if (!reused)
            _journal.scope().requests.erase(id);
        return std::nullopt;
    }

    // Set before the request leaves, because `release` below tells listeners of a failed send only
    // if the request holds the foreground.
    _foreground = Foreground{id, PurchaseJournal::scopeKey()};
    BillingTelemetry::context(id, pack, purpose);
    if (send(id, *record.order))
        return id;
    leaveToRecovery(record);
    release(id, Reason::Disconnected);
    return std::nullopt;
}

// Asked for under its old id, a purchase whose outcome was never learnt is answered with its real state.
std::optional<std::string> PurchaseCoordinator::walletRetry(const PackListing& pack, std::string_view purpose,
                                                            std::int64_t context) {
    for (const auto& [id, record] : _journal.scope().requests) {
        const std::optional<PurchaseOrder>& order = record.order;
        // The record must have got as far as confirmation, hold a purchase and not be final. Sku,
        // purpose and context must all match: the same sku asked for with context 5 does not reuse
        // an order made with context 4, but opens a new request.
        if ((record.confirmed || record.walletExecutionRequested) && record.purchase && !record.isFinal() && order &&
            order->sku == pack.sku && order->purpose == purpose && order->context == context) {
            return id;
        }
    }
    return std::nullopt;
}

void PurchaseCoordinator::confirm(const std::string& id) {
    PurchaseRecord* record = find(id);
    // `commit` moves the phase on to `Start`, so a second confirmation of the same quote stops
    // here.
    if (!record || !record->purchase || record->phase != Phase::Prepared || !isForeground(id))
        return;
    BillingTelemetry::confirmed(id, record->original);
    // Both marks go to disk with the phase in the flush below, before `Start` is sent. After a
    // restart they let `walletRetry` recognize a purchase that may already have been paid.
    record->confirmed = record->walletExecutionRequested = true;
    if (commit(id, *record, Phase::Start))
        sendStart(id, *record);
}

void PurchaseCoordinator::sendStart(const std::string& id, PurchaseRecord& record) {
    const PurchasePayment payment{.token = tokenOf(record),
                                  .quoteRevision = record.purchase ? record.purchase->quoteRevision : std::nullopt};
    // A start that could not leave is not a failed purchase: the record goes to `Recovered`, while
    // listeners are told to expect a reconnect.
    if (!send(id, payment)) {
        leaveToRecovery(record);
        fail(id, because(PurchaseTrouble::Reconnect));
    }
}

void PurchaseCoordinator::dismiss(const std::string& id) {
    if (PurchaseRecord* record = find(id)) {
        BillingTelemetry::dismissed(id, wireName(record->phase));
        // Passed as not in the foreground, although it is released only at the end, because the
        // player is leaving it now.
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
    // The withdrawal leaves only once the `Abandon` phase is on disk. A record without an order
    // still sends one, with a blank order and whatever token its purchase has.
    if (_journal.flush())
        send(id, PurchaseWithdrawal{record.order.value_or(PurchaseOrder{}), tokenOf(record)});
}

void PurchaseCoordinator::abandonStaleRequests(const std::string& except) {
    for (auto& [id, record] : _journal.scope().requests) {
        if (id != except && shouldAbandon(record, isForeground(id)))
            abandon(id, record);
    }
}

void PurchaseCoordinator::synchronize() {
    // With the keys and the awaited page forgotten, each request may go out again, and a late page
    // from the earlier recovery no longer matches unless its cursor does.
    _sent.clear();
    _recovery.reset();
    abandonStaleRequests();
    for (auto& [id, record] : _journal.scope().requests) {
        // The foreground request is spared, since its own reply is still expected.
        if (record.isInFlight() && !isForeground(id))
            record.phase = Phase::Recovered;
    }
    _journal.flush();
    recover();
    deliverEvents();
}

void PurchaseCoordinator::recover(std::int64_t cursor) {
    const std::string scope = PurchaseJournal::scopeKey();
    // One page is awaited at a time. A recovery begun under another account or server does not
    // count and is replaced. `_recovery` is set only if the request left, so a failed send does
    // not block the next try.
    if ((!_recovery || _recovery->scope != scope) && send(concat(cursor), PurchaseRecovery{cursor}))
        _recovery = Recovery{scope, cursor};
}

bool PurchaseCoordinator::send(const std::string& subject, const PurchaseRequest& request) {
    if (!isSessionReady())
        return false;
    const std::string key = sentKey(purchaseStepOf(request), subject);
    // A request already in flight counts as sent, so callers get true and wait for the first one's
    // reply.
    if (!_sent.insert(key).second)
        return true;
    // What the hub could not send is not in flight, and goes out with the next synchronization.
    try {
        if (ShopTraffic::instance().sendPurchaseAction(request))
            return true;
    } catch (const std::exception& error) {
        GameLog::print("Purchase request not sent:", error.what());
    }
    _sent.erase(key);
    return false;
}

void PurchaseCoordinator::onServer(const PurchaseReply& reply) {
    const PurchaseAnswer& answer = reply.answer;
    if (!isSessionReady() || isForAnotherPlayer(answer.owner))
        return;
    // A reply without a step answers no request in particular; it skips the handlers by step and
    // is merged as news of its purchase.
    const std::optional<PurchaseStep> step = reply.step;
    if (step == PurchaseStep::Recover)
        return onRecoveryPage(reply);

    const PurchaseState purchase = answer.purchase.value_or(PurchaseState{});
    // Found by token when the reply carries no request id, so that the key erased below is the one
    // `send` inserted.
    const std::string id = requestFor(purchase);
    if (step)
        _sent.erase(sentKey(*step, id));
    if (!reply.success)
        return onRefusal(id, step, reply.refusal);
    if (step == PurchaseStep::Ack) {
        // Acknowledgements are keyed by event id, not by request id, so the key is rebuilt here. A
        // refused one has returned above: its event stays in the journal, and `deliverEvents` can
        // send it again once `synchronize` has cleared `_sent`.
        const std::string key = eventKey(answer.acknowledged.value_or(PurchaseAcknowledgement{}).eventId);
        _sent.erase(sentKey(PurchaseStep::Ack, key));
        _journal.scope().events.erase(key);
        _journal.flush();
        return;
    }

    if (PurchaseRecord* record = find(id)) {
        const bool settled =
            record->phase == Phase::Completed || record->phase == Phase::Failed || record->phase == Phase::Resolution;
        // A late reply cannot reopen a settled record. If the record is `Failed` and an old quote
        // arrives with status `Created`, it is dropped, but news of `Completed` still gets
        // through.
        if (settled && purchase.status != PurchaseStatus::Completed)
            return;
        if (step == PurchaseStep::Prepare)
            return onQuote(id, *record, purchase);
        if (step == PurchaseStep::Start)
            return onStarted(id, *record, purchase, answer.rewardsPending);
        if (step == PurchaseStep::Abandon && answer.abandonAccepted == false) {
            record->phase = Phase::Recovered;
            // Keeps `onQuote` from offering this purchase for confirmation later. `takeIn` below
            // flushes the change even if the reply names no purchase.
            record->abandonRefused = true;
        }
    }
    takeIn(purchase);
}

void PurchaseCoordinator::onRefusal(const std::string& id, std::optional<PurchaseStep> step,
                                    const PurchaseFailure& refusal) {
    PurchaseRecord* record = find(id);
    if (record && record->phase == Phase::Completed)
        return;
    const WireWord<PurchaseRefusal>& code = refusal.code;
    if (step == PurchaseStep::Prepare || step == PurchaseStep::Start) {
        if (record) {
            // These two codes leave the purchase open, so the record waits for recovery; any other
            // code ends it as `Failed`. Either way listeners hear of a failure and the server is
            // asked for the real state.
            record->phase = code == PurchaseRefusal::RetryRequired || code == PurchaseRefusal::NotAuthenticated
                                ? Phase::Recovered
                                : Phase::Failed;
            _journal.flush();
        }
        fail(id, refusal);
        recover();
    } else if (step == PurchaseStep::Abandon && record &&
               (code == PurchaseRefusal::NotFound || code == PurchaseRefusal::Conflict)) {
        record->abandonRefused = true;
        leaveToRecovery(*record);
        recover();
    }
}

void PurchaseCoordinator::onRecoveryPage(const PurchaseReply& reply) {
    const std::optional<PurchaseRecoveryPage>& page = reply.answer.page;
    // Only the page that was asked for is taken: same account and server, same cursor.
    if (!_recovery || _recovery->scope != PurchaseJournal::scopeKey() || !page ||
        page->requestCursor != _recovery->cursor)
        return;
    _sent.erase(sentKey(PurchaseStep::Recover, concat(_recovery->cursor)));
    // Must be cleared before the next page is requested, since `recover` does nothing while a page
    // of this scope is awaited.
    _recovery.reset();
    if (!reply.success)
        return;
    for (const PurchaseState& purchase : page->purchases)
        merge(purchase);
    for (const PurchaseCompletion& event : page->events)
        queueEvent(event);
    _journal.flush();
    deliverEvents();
    if (page->hasMore)
        recover(page->cursor.value_or(0));
}

void PurchaseCoordinator::onQuote(const std::string& id, PurchaseRecord& record, const PurchaseState& purchase) {
    // Only a purchase that is created but not launched is a quote. Any other state means it has
    // moved on, and is merged as news.
    if (purchase.launch != LaunchState::NotStarted || purchase.status != PurchaseStatus::Created)
        return takeIn(purchase);
    const bool startsAtOnce = record.confirmed && isForeground(id);
    if (record.abandonRefused && !startsAtOnce)
        return takeIn(purchase);

    // Stored before the branches, because `sendStart` and `abandon` read the token from the
    // record.
    record.purchase = purchase;
    if (startsAtOnce) {
        sendStart(id, record);
    } else if (shouldAbandon(record, isForeground(id))) {
        abandon(id, record);
    } else if (commit(id, record, Phase::Prepared) && isForeground(id)) {
        dispatch(STATE, {id, Reason::Prepared, purchase.quote});
    }
}

void PurchaseCoordinator::onStarted(const std::string& id, PurchaseRecord& record, const PurchaseState& purchase,
                                    bool rewardsPending) {
    record.purchase = purchase;
    // The player has left the request or not confirmed it in this round, so the result is followed
    // up in the background.
    if (!isForeground(id) || !record.confirmed) {
        record.phase = Phase::Recovered;
    } else if (!commit(id, record, Phase::Launched)) {
        return;
    } else if (rewardsPending) {
        // The payment went through to the server but the rewards are still to come, so the
        // foreground is freed now and the completion is presented whenever it arrives.
        release(id, Reason::Pending);
    }
    takeIn(purchase);
}

void PurchaseCoordinator::takeIn(const PurchaseState& purchase) {
    merge(purchase);
    _journal.flush();
    deliverEvents();
}

void PurchaseCoordinator::merge(const PurchaseState& purchase) {
    const std::string& id = purchase.requestId;
    if (id.empty())
        return;
    // Creates the record if the journal has none, as with a purchase first learnt from a recovery
    // page.
    PurchaseRecord& record = _journal.scope().requests[id];
    // Queued before the checks below, so a state that is too old to replace the record still
    // delivers its completion.
    if (purchase.completion)
        queueEvent(*purchase.completion);
    if ((record.isFinal() && purchase.status != PurchaseStatus::Completed) ||
        !PurchaseRecoveryPolicy::supersedes(purchase, record.purchase))
        return;

    // Compared before the record is overwritten. A change of status or launch state alone makes no
    // report.
    if (!record.purchase || record.purchase->payment != purchase.payment ||
        record.purchase->fulfillment != purchase.fulfillment || record.purchase->settlement != purchase.settlement)
        BillingTelemetry::status(id, purchase);
    record.purchase = purchase;
    followStatus(id, record);
}

void PurchaseCoordinator::followStatus(const std::string& id, PurchaseRecord& record) {
    const PurchaseState& purchase = *record.purchase;
    if (purchase.status == PurchaseStatus::Completed) {
        // The foreground is kept here; `deliverEvents` releases it once the completion has been
        // presented.
        record.phase = Phase::Completed;
    } else if (purchase.status == PurchaseStatus::Canceled) {
        record.phase = Phase::Canceled;
        release(id, Reason::Dismissed);
    } else if (purchase.status == PurchaseStatus::Expired) {
        record.phase = Phase::Expired;
        // Expiry in the background passes silently, unlike the failures below, which are raised
        // for any request.
        if (isForeground(id)) {
            PurchaseFailure failure = purchaseFailure(purchase);
            failure.trouble = PurchaseTrouble::QuoteExpired;
            fail(id, std::move(failure));
        }
    } else if (shouldAbandon(record, isForeground(id))) {
        abandon(id, record);
    } else if (purchase.status == PurchaseStatus::Failed || purchase.payment == PaymentState::DefinitivelyUnpaid) {
        record.phase = Phase::Failed;
        fail(id, purchaseFailure(purchase));
    } else if (purchase.fulfillment == FulfillmentState::NeedsResolution) {
        record.phase = Phase::Resolution;
        fail(id, purchaseFailure(purchase));
    } else if (record.phase == Phase::Abandon) {
        // The server still knows the purchase as live and it is no longer to be withdrawn, so it
        // is followed like any other recovered one.
        record.phase = Phase::Recovered;
    }
}

void PurchaseCoordinator::queueEvent(const PurchaseCompletion& event) {
    // Keyed by event id, so the same completion arriving twice takes one entry.
    if (!isForAnotherPlayer(event.owner))
        _journal.scope().events[eventKey(event.eventId)] = event;
}

void PurchaseCoordinator::deliverEvents() {
    if (!_presentationReady || !isSessionReady())
        return;
    PurchaseJournal::Scope& scope = _journal.scope();
    // Over a copy, since merging queues events.
    for (const auto& [key, event] : std::map(scope.events)) {
        merge(purchaseOf(event));
        // The mark is on disk before anything is shown, so a crash in between cannot show the
        // completion twice. If the flush fails the mark is taken back and delivery stops, leaving
        // the event for a later call.
        if (scope.seen.insert(key).second) {
            if (!_journal.flush()) {
                scope.seen.erase(key);
                return;
            }
            ShopTraffic::instance().presentPurchaseCompletion(event);
            dispatch(COMPLETE, event);
            release(event.requestId, Reason::Completed);
        }
        // Sent for events already seen too. If event 7 was presented but its acknowledgement was
        // lost, the next synchronization finds 7 in `seen`, skips the presentation and
        // acknowledges again.
        send(key, PurchaseAcknowledgement{event.eventId});
    }
}

bool PurchaseCoordinator::commit(const std::string& id, PurchaseRecord& record, PurchasePhase phase) {
    record.phase = phase;
    if (_journal.flush())
        return true;
    fail(id, because(PurchaseTrouble::StorageFailed));
    return false;
}

void PurchaseCoordinator::leaveToRecovery(PurchaseRecord& record) {
    record.phase = Phase::Recovered;
    _journal.flush();
}

/// What the journal knows of the purchase stands over what told of the failure.
void PurchaseCoordinator::fail(const std::string& id, PurchaseFailure failure) {
    if (const PurchaseRecord* record = find(id)) {
        const std::string provider = record->purchase ? record->purchase->provider
                                     : record->order  ? record->order->provider
                                                      : std::string();
        if (!provider.empty())
            failure.provider = provider;
        if (record->purchase && !record->purchase->supportCode.empty())
            failure.supportCode = record->purchase->supportCode;
    }
    // The foreground is still held while `FAILED` is handled, so a listener that calls `begin` for
    // a new purchase is refused until the `STATE` that follows.
    dispatch(FAILED, {id, std::move(failure)});
    release(id, Reason::Failed);
}

void PurchaseCoordinator::release(const std::string& id, Reason reason) {
    if (_foreground && _foreground->id == id)
        releaseForeground(reason);
}

void PurchaseCoordinator::releaseForeground(Reason reason) {
    // Emptied before the dispatch, so a listener may open the next request from within the event.
    if (const std::optional<Foreground> released = std::exchange(_foreground, std::nullopt))
        dispatch(STATE, {released->id, reason});
}

bool PurchaseCoordinator::isForeground(const std::string& id) const {
    // The scope is compared as well, so a request opened under one account or server is not in the
    // foreground of another.
    return _foreground && _foreground->id == id && _foreground->scope == PurchaseJournal::scopeKey();
}

PurchaseRecord* PurchaseCoordinator::find(const std::string& id) {
    auto& requests = _journal.scope().requests;
    const auto entry = requests.find(id);
    return entry == requests.end() ? nullptr : &entry->second;
}

std::string PurchaseCoordinator::requestFor(const PurchaseSummary& purchase) {
    if (!purchase.requestId.empty() || purchase.token.empty())
        return purchase.requestId;
    for (const auto& [id, record] : _journal.scope().requests) {
        if (record.purchase && record.purchase->token == purchase.token)
            return id;
    }
    return {};
}

}  // namespace brannoc
