/*
 * Runs the player's support conversations over `SupportTraffic`, with all that belongs to one
 * account held in `_account`. Reads go through `request`, which drops duplicates, and writes
 * through `write`, which allows one at a time and keeps it until it is settled. Both end in
 * `send`, which files the request under its id with a timeout; `onResult` takes it out again and
 * merges the answer. `bind` ties the state to the account and server, and a poll refreshes the
 * open view.
 */
#include "client/manager/SupportManager.h"

#include "client/lang/TextManager.h"
#include "client/server/model/PlayerSettings.h"
#include "client/server/traffic/SessionTraffic.h"
#include "client/server/traffic/SupportTraffic.h"
#include "client/util/StringUtil.h"
#include "platform/controls/Toast.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/host/UrlOpener.h"
#include "protocol/Session.h"
#include "protocol/Support.h"

namespace brannoc {
namespace {

constexpr double ANSWER_TIMEOUT_MS = 12'000;
// Longer than the answer timeout, so a read lost at one tick has expired after 12 s and does not
// block the same read at the next tick, after 15 s.
constexpr double POLL_MS = 15'000;
constexpr double TOAST_SECONDS = 1.5;

using StringUtil::base36;

using enum SupportAction;

// Gives the request the id by which its answer is found. Clock, chance and uptime together keep
// ids apart, even for two requests in the same millisecond.
SupportRequest stamped(SupportRequest request) {
    const auto chance = static_cast<std::int64_t>(randomUnit() * UINT32_MAX);
    request.requestId = concat("support_", base36(wallMs()), "_", base36(chance), "_", base36(uptimeMs()));
    return request;
}

}  // namespace

SupportManager& SupportManager::instance() {
    return service<SupportManager>();
}

SupportManager::SupportManager() {
    EventDispatcher& hub = Hub::events();
    listen(hub, CREDENTIALS_VALIDATION, &SupportManager::bind);
    listen(hub, SIGNUP, &SupportManager::bind);
    listen(hub, SUPPORT_RESULT, &SupportManager::onResult);
    listen(hub, SUPPORT_CHANGED, &SupportManager::refresh);
    listen(hub, SUPPORT_SESSION_RESET, &SupportManager::onSessionReset);
    listen(hub, DISCONNECT, &SupportManager::onSessionReset);
    // The login may have happened before this object was first used, so its events cannot be
    // relied on for the first binding.
    bind();
}

bool SupportManager::nativeEnabled() const {
    return _schema == SUPPORT_SCHEMA;
}

bool SupportManager::available() const {
    return _online && nativeEnabled() && Hub::isConnected();
}

void SupportManager::bind() {
    const int id = SupportTraffic::instance().supportAccountId();
    // The server is part of the scope, since the same number on another server is another account.
    // A new scope drops drafts, tickets and the pending write; the same account coming back after
    // a disconnect keeps them.
    if (std::string scope = id > 0 ? concat(Hub::serverTargetName(), ":", id) : ""; scope != _account.scope) {
        _account = {std::move(scope)};
        forgetRequests();
        dispatch(SESSION_CHANGED);
    }
    _schema = SupportTraffic::instance().supportSchema();
    _online = id > 0 && Hub::isConnected();
    dispatch(CHANGED);
    available() ? sync() : dispatch(SESSION_CHANGED);
}

void SupportManager::onSessionReset() {
    _online = false;
    forgetRequests();
    _poll.cancel();
    dispatch(SESSION_CHANGED);
    dispatch(CHANGED);
}

// Answers that still arrive find no entry and are ignored in `onResult`. An unsettled write stays
// in `_account` and can be sent again.
void SupportManager::forgetRequests() {
    for (auto& [id, outstanding] : std::exchange(_requests, {})) {
        outstanding.timeout.cancel();
    }
}

void SupportManager::open(std::string purchaseCode) {
    if (!available()) {
        const std::string& link = PlayerSettings::supportLink();
        // The outside link is tried only when native support is not enabled and the link is https,
        // in upper or lower case. The toast appears if it was not tried or did not open.
        if (nativeEnabled() || !toLower(link).starts_with("https://") || !service<UrlOpener>().open(link)) {
            Toast::show(TextManager::getString(nativeEnabled() ? "support_offline" : "support_unavailable"),
                        TOAST_SECONDS);
        }
        return;
    }
    // A write that is not settled keeps its ticket and purchase code, so the player returns to it.
    // Otherwise the view starts at the list.
    if (!hasPendingWrite()) {
        _account.purchaseCode = std::move(purchaseCode);
        _account.thread = {};
    }
    _account.error.clear();
    _viewOpen = true;
    dispatch(OPEN_REQUESTED);
    sync();
    loadTickets();
    if (selectedId() != 0) {
        refreshView();
    }
    // Opening the view twice must not leave two polls running.
    _poll.cancel();
    _poll = every(POLL_MS, [this] { refresh(); });
}

void SupportManager::closeView() {
    _viewOpen = false;
    _poll.cancel();
}

// Reads

void SupportManager::refresh() {
    sync();
    refreshView();
}

void SupportManager::sync() {
    request({.action = Sync});
}

void SupportManager::refreshView() {
    if (_viewOpen) {
        // The list is refreshed with its history preserved, so that a poll does not throw away
        // older pages that the player has loaded.
        selectedId() != 0 ? requestNewMessages() : loadTickets(false, true);
    }
}

void SupportManager::loadTickets(bool more, bool preserve) {
    // A `beforeId` of 0 asks for the first page; otherwise the page goes on from where the last
    // one ended.
    request({.action = List, .beforeId = more ? _account.before : 0, .preserveHistory = preserve});
}

void SupportManager::select(std::int64_t id) {
    // The pending write belongs to the selected ticket, so the selection stays until it is
    // settled.
    if (hasPendingWrite()) {
        return;
    }
    if (id != selectedId()) {
        _account.thread = {id};
    }
    _account.error.clear();
    request({.action = SupportAction::Thread, .ticketId = id});
    dispatch(VIEW_CHANGED);
}

void SupportManager::back() {
    _account.thread = {};
    loadTickets();
    dispatch(VIEW_CHANGED);
}

void SupportManager::requestNewMessages() {
    // The last message is the newest because `takeThread` keeps them in order. With 3, 4 and 9
    // held, only those after 9 are asked for; with none held, 0 asks for the latest page.
    const int newest = messages().empty() ? 0 : messages().back().sequence;
    request({.action = SupportAction::Thread, .ticketId = selectedId(), .afterSequence = newest});
}

void SupportManager::loadMoreMessages() {
    if (const int older = _account.thread.olderSequence; older > 0) {
        request({.action = SupportAction::Thread, .ticketId = selectedId(), .beforeSequence = older});
    }
}

void SupportManager::markRead(int sequence) {
    // The read mark only moves forward, so scrolling back up sends nothing.
    if (_viewOpen && ticket() && sequence > ticket()->readSequence) {
        request({.action = Read, .ticketId = selectedId(), .sequence = sequence});
    }
}

// Drops the request without notice when support is unavailable or one of the same action and
// ticket is still out. New and older messages of a ticket are both Thread requests, so one waits
// for the other.
void SupportManager::request(SupportRequest asked) {
    const auto isSame = [&](const auto& entry) {
        return entry.second.payload.action == asked.action && entry.second.payload.ticketId == asked.ticketId;
    };
    if (available() && std::none_of(_requests.begin(), _requests.end(), isSame)) {
        send(stamped(std::move(asked)));
    }
}

// Writes

std::string SupportManager::draftCategory() const {
    return pendingCreate() ? _account.pendingWrite->category : _account.draftCategory;
}

void SupportManager::create(const std::string& category, const std::string& body) {
    if (std::count(SUPPORT_CATEGORIES.begin(), SUPPORT_CATEGORIES.end(), category) > 0) {
        write({.action = Create, .category = category, .body = body, .purchaseCode = purchaseCode()});
    }
}

void SupportManager::reply(const std::string& body) {
    if (ticket()) {
        // The version tells the server which state of the ticket the player was answering; a
        // refusal as stale makes `onFailure` refresh the view.
        write({.action = Reply, .ticketId = selectedId(), .version = ticket()->version, .body = body});
    }
}

void SupportManager::changeStatus() {
    if (ticket()) {
        write({.action = ticket()->isResolved() ? Reopen : Resolve,
               .ticketId = selectedId(),
               .version = ticket()->version});
    }
}

void SupportManager::write(SupportRequest asked) {
    if (!hasPendingWrite() && available()) {
        // Stamped once: a retry sends the same id, so even a late answer to the first attempt can
        // settle it.
        _account.pendingWrite = stamped(std::move(asked));
        retry();
    }
}

void SupportManager::retry() {
    if (hasPendingWrite() && !busy() && available()) {
        _account.error.clear();
        send(*_account.pendingWrite);
        dispatch(VIEW_CHANGED);
    }
}

void SupportManager::send(const SupportRequest& payload) {
    const std::string id = payload.requestId;
    const auto onTimeout = [this, id, scope = _account.scope] {
        // Nothing is reported if the account has changed or the request is no longer outstanding.
        // A write that timed out stays pending for `retry`, since it may or may not have reached
        // the server.
        if (scope != _account.scope || _requests.erase(id) == 0)
            return;
        _account.error = TextManager::getString("support_timeout");
        dispatch(VIEW_CHANGED);
    };
    // Filed before it is sent, so that an answer always finds its entry.
    _requests[id] = {_account.scope, payload, after(ANSWER_TIMEOUT_MS, onTimeout)};
    SupportTraffic::instance().requestSupport(payload);
}

// Answers

void SupportManager::onResult(const SupportAnswer& answer) {
    // Taken out at once, so a second answer with the same id is ignored, and the follow-up
    // requests below are not dropped as duplicates of this one.
    auto answered = _requests.extract(answer.requestId);
    if (!answered || answered.mapped().scope != _account.scope) {
        return;
    }
    answered.mapped().timeout.cancel();
    const SupportRequest& asked = answered.mapped().payload;
    const bool isWrite = hasPendingWrite() && asked.requestId == _account.pendingWrite->requestId;
    if (!answer.success) {
        onFailure(answer, isWrite);
        return;
    }
    _account.error.clear();
    if (asked.action == Sync) {
        _account.unread = answer.unreadCount;
        dispatch(CHANGED);
        return;
    }
    const SupportTicket& answeredTicket = answer.ticket;
    // The player may have opened another ticket while the answer was on its way; its messages must
    // not land in that one.
    const bool isSelected = selectedId() != 0 && answeredTicket.id == selectedId();
    if (isWrite) {
        settleWrite(answeredTicket);
    } else if (asked.action == List) {
        takeTickets(asked, answer);
    } else if (asked.action == SupportAction::Thread && isSelected) {
        takeThread(asked, answer);
    } else if (asked.action == Read) {
        if (auto& held = _account.thread.ticket; held && isSelected) {
            // Answers may come out of order, and an older one must not turn read messages unread.
            held->readSequence = std::max(held->readSequence, answeredTicket.readSequence);
        }
        sync();
    }
    dispatch(VIEW_CHANGED);
}

void SupportManager::onFailure(const SupportAnswer& answer, bool isWrite) {
    const std::string& reason = answer.reasonCode;
    _account.error = TextManager::getString(reason.empty() ? "support_unavailable" : reason);
    // Given up only when the server says that it was not applied. After any other failure it stays
    // pending, because it may have taken effect.
    if (isWrite && answer.notApplied) {
        _account.pendingWrite.reset();
    }
    if (fromWireName<SupportRefusal>(reason) == SupportRefusal::StaleTicket) {
        refreshView();
    }
    dispatch(VIEW_CHANGED);
}

void SupportManager::takeTickets(const SupportRequest& asked, const SupportAnswer& answer) {
    const std::vector<SupportTicket>& page = answer.tickets;
    std::vector<SupportTicket>& held = _account.tickets;
    // The fresh page goes in front and replaces its older copies. With 30 tickets held, a page of
    // 20 that repeats 18 of them leaves 12 + 20 = 32. `before` stays as it is, because the end of
    // the list has not moved.
    if (asked.preserveHistory && held.size() > page.size()) {
        std::erase_if(held, [&](const SupportTicket& old) {
            return std::any_of(page.begin(), page.end(),
                               [&](const SupportTicket& fresh) { return fresh.id == old.id; });
        });
        held.insert(held.begin(), page.begin(), page.end());
        return;
    }
    if (asked.beforeId == 0) {
        held.clear();
    }
    held.insert(held.end(), page.begin(), page.end());
    _account.before = answer.nextBeforeId;
}

void SupportManager::takeThread(const SupportRequest& asked, const SupportAnswer& answer) {
    Thread& thread = _account.thread;
    // A late answer with an older version still adds its messages but does not turn back the
    // ticket.
    if (!thread.ticket || answer.ticket.version >= thread.ticket->version) {
        thread.ticket = answer.ticket;
    }
    for (const SupportMessage& message : answer.messages) {
        // Finds the first held message that is not older, which keeps the order and drops
        // duplicates: with 3 and 5 held, 4 goes before 5, and another 5 is skipped.
        const auto place = std::find_if(thread.messages.begin(), thread.messages.end(),
                                        [&](const SupportMessage& held) { return held.sequence >= message.sequence; });
        if (place == thread.messages.end() || place->sequence != message.sequence) {
            thread.messages.insert(place, message);
        }
    }
    // A request for new messages says nothing about the older end, so its answer must not move the
    // place where the history goes on.
    if (asked.afterSequence == 0) {
        thread.hasMore = answer.hasMore;
        thread.olderSequence = answer.nextBeforeSequence;
    }
    if (answer.hasMoreNew) {
        refreshView();
    }
}

void SupportManager::settleWrite(const SupportTicket& answeredTicket) {
    // `onResult` calls this only while a write is pending, so the value exists. It is cleared
    // first, so that the next write is possible.
    const SupportRequest written = *std::exchange(_account.pendingWrite, std::nullopt);
    if (written.action == Create || written.action == Reply) {
        _account.drafts.erase(written.ticketId);
    }
    if (written.action == Create) {
        // The new ticket becomes the selected one, so the check below stores it and the last call
        // asks for its messages.
        _account.thread = {answeredTicket.id};
        _account.purchaseCode.clear();
        _account.draftCategory.clear();
    }
    if (answeredTicket.id == selectedId()) {
        _account.thread.ticket = answeredTicket;
    }
    sync();
    requestNewMessages();
}

}  // namespace brannoc
