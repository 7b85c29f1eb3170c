#include "localserver/support/SupportDesk.h"

#include "localserver/accounts/Accounts.h"
#include "platform/core/Json.h"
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

constexpr char WAITING_STAFF[] = "waiting_staff";
constexpr char WAITING_PLAYER[] = "waiting_player";
constexpr char RESOLVED[] = "resolved";
constexpr char INVALID_REQUEST[] = "support_invalid_request";

std::string bodyOf(const Value& asked) {
    const std::string body = asked["body"].asText();
    require(!trim(body).empty() && cutToLength(body, MAX_BODY_LENGTH) == body, INVALID_REQUEST);
    return body;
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
    const Value asked = tryParseJson(request.params.getString("payload"));
    const std::string requestId = asked["requestId"].asText();
    Value result;
    // Every check precedes the first change, so a refusal can travel inside the payload.
    try {
        require(asked["schema"] == SUPPORT_SCHEMA && !requestId.empty(), INVALID_REQUEST);
        if (const Value& action = asked["action"];
            action == "sync" || action == "list" || action == "thread" || action == "read") {
            result = read(request.user, asked);
        } else {
            const int id = once(request, requestId, {"payload"}, [&] {
                               return TypedObject{{"id", write(request.user, asked)}};
                           }).getInt("id");
            result = Value::object({{"ticket", describe(ticketOf(request.user, id))}});
        }
        result.set("success", true);
    } catch (const Refusal& refusal) {
        result = Value::object({{"success", false}, {"reasonCode", refusal.what()}, {"operationNotApplied", true}});
    }
    return {{"payload", toJson(result.set("requestId", requestId))}};
}

Value SupportDesk::read(UserId user, const Value& asked) {
    if (asked["action"] == "sync")
        return Value::object(
            {{"unreadTicketCount", static_cast<int>(std::ranges::count_if(_tickets.get(user), &Ticket::isUnread))}});
    if (asked["action"] == "list")
        return list(user, asked["beforeId"].asInt());
    Ticket& ticket = ticketOf(user, asked["ticketId"].asInt());
    if (asked["action"] == "thread")
        return thread(ticket, asked);
    ticket.readSequence =
        std::clamp(asked["sequence"].asInt(), ticket.readSequence, static_cast<int>(ticket.messages.size()));
    return Value::object({{"ticket", describe(ticket)}});
}

Value SupportDesk::list(UserId user, int beforeId) {
    Tickets older = _tickets.get(user);
    std::erase_if(older, [&](const Ticket& ticket) { return beforeId > 0 && ticket.id >= beforeId; });
    std::vector<Value> page;
    for (; !older.empty() && page.size() < TICKETS_PER_PAGE; older.pop_back())
        page.push_back(describe(older.back()));
    return Value::object({{"tickets", page}, {"nextBeforeId", older.empty() ? 0 : older.back().id + 1}});
}

Value SupportDesk::thread(const Ticket& ticket, const Value& asked) const {
    const auto count = static_cast<int>(ticket.messages.size());
    const int after = std::clamp(asked["afterSequence"].asInt(), 0, count);
    const int before = std::clamp(asked["beforeSequence"].asInt(), 0, count + 1);
    const int last = after > 0 ? std::min(count, after + MESSAGES_PER_PAGE) : before > 0 ? before - 1 : count;
    const int first = after > 0 ? after + 1 : std::max(1, last - MESSAGES_PER_PAGE + 1);
    std::vector<Value> page;
    for (int sequence = first; sequence <= last; ++sequence) {
        const Message& message = ticket.messages[static_cast<std::size_t>(sequence - 1)];
        page.push_back(Value::object({{"sequence", sequence},
                                      {"sender", message.fromStaff ? "staff" : "player"},
                                      {"body", message.body},
                                      {"createdAt", message.createdAt}}));
    }
    return Value::object({{"ticket", describe(ticket)},
                          {"messages", page},
                          {"hasMore", first > 1},
                          {"nextBeforeSequence", first > 1 ? first : 0},
                          {"hasMoreNew", after > 0 && last < count}});
}

int SupportDesk::write(UserId user, const Value& asked) {
    const Value& action = asked["action"];
    if (action == "create")
        return create(user, asked);
    require(action == "reply" || action == "resolve" || action == "reopen", INVALID_REQUEST);
    Ticket& ticket = ticketOf(user, asked["ticketId"].asInt());
    require(asked["version"] == ticket.version, "support_stale_ticket");
    require(ticket.status != RESOLVED || canReopen(ticket), "support_ticket_closed");
    if (action == "reply")
        ticket.messages.push_back({false, bodyOf(asked), now()});
    setStatus(ticket, action == "resolve" ? RESOLVED : WAITING_STAFF);
    return ticket.id;
}

int SupportDesk::create(UserId user, const Value& asked) {
    const std::string category = asked["category"].asText();
    require(std::ranges::count(SUPPORT_CATEGORIES, category) > 0, INVALID_REQUEST);
    const auto open =
        std::ranges::count_if(_tickets.get(user), [](const Ticket& ticket) { return ticket.status != RESOLVED; });
    require(open < MAX_OPEN_TICKETS, "support_too_many_tickets");

    Ticket ticket{.category = category,
                  .purchaseCode = cutToLength(asked["purchaseCode"].asText(), PREVIEW_LENGTH),
                  .messages = {{false, bodyOf(asked), now()}}};
    ticket.id = static_cast<int>(db().nextId("support_ticket"));
    setStatus(ticket, WAITING_STAFF);
    _tickets.edit(user).push_back(ticket);
    after(CONFIRMATION_DELAY, [this, user, id = ticket.id] {
        if (ticketOf(user, id).status == WAITING_STAFF) {
            const Value& texts = data("support")["confirmation"];
            const std::string& language = feature<Accounts>().get(user).language;
            answerAsStaff(user, id, texts[texts.has(language) ? language : "en"].asText(), WAITING_PLAYER);
        }
    });
    return ticket.id;
}

SupportDesk::Ticket& SupportDesk::ticketOf(UserId user, int id) {
    Tickets& tickets = _tickets.edit(user);
    const auto found = std::ranges::find(tickets, id, &Ticket::id);
    require(found != tickets.end(), "support_not_found");
    return *found;
}

void SupportDesk::setStatus(Ticket& ticket, std::string status) {
    ticket.status = std::move(status);
    ticket.changedAt = now();
    ++ticket.version;
}

void SupportDesk::answerAsStaff(UserId user, int id, std::string body, std::string status) {
    Ticket& ticket = ticketOf(user, id);
    ticket.messages.push_back({true, std::move(body), now()});
    setStatus(ticket, std::move(status));
    send(user, CMD_SUPPORT_CHANGED, {});
}

bool SupportDesk::canReopen(const Ticket& ticket) const {
    return ticket.status == RESOLVED && now() < ticket.changedAt + REOPEN_WINDOW;
}

Value SupportDesk::describe(const Ticket& ticket) const {
    return Value::object({{"id", ticket.id},
                          {"reference", concat("BR-", 1000 + ticket.id)},
                          {"status", ticket.status},
                          {"preview", cutToLength(ticket.messages.back().body, PREVIEW_LENGTH)},
                          {"unread", ticket.isUnread()},
                          {"version", ticket.version},
                          {"readSequence", ticket.readSequence},
                          {"canReopen", canReopen(ticket)}});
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
                  resolves ? RESOLVED : WAITING_PLAYER);
    return {};
}

}  // namespace brannoc::localserver
