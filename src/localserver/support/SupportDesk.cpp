#include "localserver/support/SupportDesk.h"

#include "localserver/accounts/Accounts.h"
#include "protocol/Support.h"

#include <algorithm>

namespace brannoc::localserver {
namespace {

constexpr int TICKETS_PER_PAGE = 10;
constexpr int MESSAGES_PER_PAGE = 20;
constexpr int MAX_OPEN_TICKETS = 5;
constexpr std::size_t MAX_BODY_LENGTH = 4000;
constexpr std::size_t PREVIEW_LENGTH = 120;
constexpr Millis REOPEN_WINDOW = 14 * DAY_MS;
constexpr Millis CONFIRMATION_DELAY = 4000;

using enum SupportTicketStatus;

constexpr std::string_view RESOLVED = wireName(Resolved);
/// What the first serving of a write keeps for its repeats: the ticket that it wrote.
constexpr char WRITTEN_TICKET[] = "id";

const std::string& bodyOf(const SupportRequest& asked) {
    require(!trim(asked.body).empty() && cutToLength(asked.body, MAX_BODY_LENGTH) == asked.body,
            SupportRefusal::InvalidRequest);
    return asked.body;
}

}  // namespace

bool SupportDesk::Ticket::isUnread() const {
    return std::any_of(messages.begin() + readSequence, messages.end(),
                       [](const Message& message) { return message.fromStaff; });
}

SupportDesk::SupportDesk(Server& server) : Feature(server) {
    answer(REQ_SUPPORT, CMD_SUPPORT, &SupportDesk::serveRequest);
    command("tickets USER", "Shows a player's support tickets.", &SupportDesk::listForOperator);
    command("answer USER TICKET TEXT [resolve=yes]", "Answers a support ticket.", &SupportDesk::answerForOperator);
}

TypedObject SupportDesk::serveRequest(const Request& request) {
    const Value document = readSupportPayload(request.params);
    const std::string requestId = readSupportRequestId(document);
    SupportAction action = SupportAction::Sync;
    SupportAnswer answered;
    // Every check precedes the first change, so a refusal can travel inside the payload.
    try {
        const std::optional<SupportRequest> asked = readSupportRequest(document);
        require(asked && !requestId.empty(), SupportRefusal::InvalidRequest);
        action = asked->action;
        if (!isSupportWrite(action)) {
            answered = read(request.user, *asked);
        } else {
            const int id = once(request, requestId, supportWriteIdentity(), [&] {
                               return TypedObject{{WRITTEN_TICKET, write(request.user, *asked)}};
                           }).getInt(WRITTEN_TICKET);
            answered.ticket = describe(ticketOf(request.user, id));
        }
        answered.success = true;
    } catch (const Refusal& refusal) {
        answered = {.reasonCode = refusal.what(), .notApplied = true};
    }
    answered.requestId = requestId;
    return supportAnswerFields(answered, action);
}

SupportAnswer SupportDesk::read(UserId user, const SupportRequest& asked) {
    if (asked.action == SupportAction::Sync)
        return {.unreadCount = static_cast<int>(std::ranges::count_if(_tickets.get(user), &Ticket::isUnread))};
    if (asked.action == SupportAction::List)
        return list(user, asked.beforeId);
    Ticket& ticket = ticketOf(user, asked.ticketId);
    if (asked.action == SupportAction::Thread)
        return thread(ticket, asked);
    ticket.readSequence = std::clamp(asked.sequence, ticket.readSequence, static_cast<int>(ticket.messages.size()));
    return {.ticket = describe(ticket)};
}

SupportAnswer SupportDesk::list(UserId user, std::int64_t beforeId) {
    Tickets older = _tickets.get(user);
    std::erase_if(older, [&](const Ticket& ticket) { return beforeId > 0 && ticket.id >= beforeId; });
    SupportAnswer page;
    for (; !older.empty() && page.tickets.size() < TICKETS_PER_PAGE; older.pop_back())
        page.tickets.push_back(describe(older.back()));
    page.nextBeforeId = older.empty() ? 0 : older.back().id + 1;
    return page;
}

SupportAnswer SupportDesk::thread(const Ticket& ticket, const SupportRequest& asked) const {
    const auto count = static_cast<int>(ticket.messages.size());
    const int after = std::clamp(asked.afterSequence, 0, count);
    const int before = std::clamp(asked.beforeSequence, 0, count + 1);
    const int last = after > 0 ? std::min(count, after + MESSAGES_PER_PAGE) : before > 0 ? before - 1 : count;
    const int first = after > 0 ? after + 1 : std::max(1, last - MESSAGES_PER_PAGE + 1);
    SupportAnswer page{.ticket = describe(ticket),
                       .hasMore = first > 1,
                       .nextBeforeSequence = first > 1 ? first : 0,
                       .hasMoreNew = after > 0 && last < count};
    for (int sequence = first; sequence <= last; ++sequence) {
        const Message& message = ticket.messages[static_cast<std::size_t>(sequence - 1)];
        page.messages.push_back({.sequence = sequence,
                                 .sender = message.fromStaff ? SupportSender::Staff : SupportSender::Player,
                                 .body = message.body,
                                 .createdAt = message.createdAt});
    }
    return page;
}

int SupportDesk::write(UserId user, const SupportRequest& asked) {
    if (asked.action == SupportAction::Create)
        return create(user, asked);
    Ticket& ticket = ticketOf(user, asked.ticketId);
    require(asked.version == ticket.version, SupportRefusal::StaleTicket);
    require(ticket.status != RESOLVED || canReopen(ticket), SupportRefusal::TicketClosed);
    if (asked.action == SupportAction::Reply)
        ticket.messages.push_back({false, bodyOf(asked), now()});
    setStatus(ticket, asked.action == SupportAction::Resolve ? Resolved : WaitingStaff);
    return ticket.id;
}

int SupportDesk::create(UserId user, const SupportRequest& asked) {
    const std::string& category = asked.category;
    require(std::ranges::count(SUPPORT_CATEGORIES, category) > 0, SupportRefusal::InvalidRequest);
    const auto open =
        std::ranges::count_if(_tickets.get(user), [](const Ticket& ticket) { return ticket.status != RESOLVED; });
    require(open < MAX_OPEN_TICKETS, SupportRefusal::TooManyTickets);

    Ticket ticket{.category = category,
                  .purchaseCode = cutToLength(asked.purchaseCode, PREVIEW_LENGTH),
                  .messages = {{false, bodyOf(asked), now()}}};
    ticket.id = static_cast<int>(db().nextId("support_ticket"));
    setStatus(ticket, WaitingStaff);
    _tickets.edit(user).push_back(ticket);
    after(CONFIRMATION_DELAY, [this, user, id = ticket.id] {
        if (ticketOf(user, id).status == wireName(WaitingStaff)) {
            const Value& texts = data("support")["confirmation"];
            const std::string& language = feature<Accounts>().get(user).language;
            answerAsStaff(user, id, texts[texts.has(language) ? language : "en"].asText(), WaitingPlayer);
        }
    });
    return ticket.id;
}

SupportDesk::Ticket& SupportDesk::ticketOf(UserId user, std::int64_t id) {
    Tickets& tickets = _tickets.edit(user);
    const auto found = std::ranges::find(tickets, id, &Ticket::id);
    require(found != tickets.end(), SupportRefusal::NotFound);
    return *found;
}

void SupportDesk::setStatus(Ticket& ticket, SupportTicketStatus status) {
    ticket.status = wireName(status);
    ticket.changedAt = now();
    ++ticket.version;
}

void SupportDesk::answerAsStaff(UserId user, int id, std::string body, SupportTicketStatus status) {
    Ticket& ticket = ticketOf(user, id);
    ticket.messages.push_back({true, std::move(body), now()});
    setStatus(ticket, status);
    send(user, CMD_SUPPORT_CHANGED, {});
}

bool SupportDesk::canReopen(const Ticket& ticket) const {
    return ticket.status == RESOLVED && now() < ticket.changedAt + REOPEN_WINDOW;
}

SupportTicket SupportDesk::describe(const Ticket& ticket) const {
    return {.id = ticket.id,
            .reference = concat("BR-", 1000 + ticket.id),
            .status = WireWord<SupportTicketStatus>::read(ticket.status),
            .preview = cutToLength(ticket.messages.back().body, PREVIEW_LENGTH),
            .unread = ticket.isUnread(),
            .version = ticket.version,
            .readSequence = ticket.readSequence,
            .canReopen = canReopen(ticket)};
}

std::string SupportDesk::listForOperator(const Arguments& arguments) {
    std::string text;
    for (const Ticket& ticket : _tickets.get(feature<Accounts>().named(arguments.text(0)))) {
        text += concat(ticket.id, " ", ticket.category, " ", ticket.status, " ", ticket.purchaseCode, "\n");
        for (const Message& message : ticket.messages)
            text += concat(message.fromStaff ? "  < " : "  > ", message.body, "\n");
    }
    return text;
}

std::string SupportDesk::answerForOperator(const Arguments& arguments) {
    const bool resolves = Arguments::toFlag(arguments.option("resolve", "no"));
    answerAsStaff(feature<Accounts>().named(arguments.text(0)), arguments.number(1), arguments.text(2),
                  resolves ? Resolved : WaitingPlayer);
    return {};
}

}  // namespace brannoc::localserver
