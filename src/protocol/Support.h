#pragma once

// The support desk's one request and its answer, with the tickets and messages that the answer holds. The request
// carries a JSON document under `KEY_SUPPORT_PAYLOAD`, and the answer one under the same name, which repeats the
// request's id.

#include "protocol/WireKeys.h"
#include "protocol/WireNames.h"
#include "protocol/WireWord.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brannoc {

class TypedObject;
class Value;

/// The topics of support tickets, in the order in which they are offered.
inline constexpr std::array<std::string_view, 5> SUPPORT_CATEGORIES{"payment", "account", "bug", "player", "other"};

/// The first four read, the others write, and a write is done once whatever its repeats.
enum class SupportAction { Sync, List, Thread, Read, Create, Reply, Resolve, Reopen };
template <>
struct WireNames<SupportAction> {
    static constexpr auto NAMES =
        wireTable<SupportAction::Reopen>("sync", "list", "thread", "read", "create", "reply", "resolve", "reopen");
};

constexpr bool isSupportWrite(SupportAction action) {
    return action >= SupportAction::Create;
}

/// Whose turn it is on a ticket. Its text has the key "support_" and the name.
enum class SupportTicketStatus { WaitingStaff, WaitingPlayer, Resolved };
template <>
struct WireNames<SupportTicketStatus> {
    static constexpr auto NAMES =
        wireTable<SupportTicketStatus::Resolved>("waiting_staff", "waiting_player", "resolved");
};

/// Who wrote a message.
enum class SupportSender { Player, Staff };
template <>
struct WireNames<SupportSender> {
    static constexpr auto NAMES = wireTable<SupportSender::Staff>("player", "staff");
};

/// A request to the desk. Each action sends only its own fields: a list where it starts (0 for the newest) and whether
/// the tickets already shown stay; a thread its ticket and the messages after a sequence (0 for the newest page) or
/// before one; a read its ticket and the sequence read up to; a new ticket its category, body and purchase code; a
/// reply its ticket, version and body; a resolve or reopen its ticket and version.
struct SupportRequest {
    SupportAction action = SupportAction::Sync;
    /// Different for each request, and the same for each repeat of one write.
    std::string requestId;
    std::int64_t ticketId = 0;
    std::int64_t beforeId = 0;
    bool preserveHistory = false;
    int afterSequence = 0;
    /// Of a thread: when above 0, the page before it, instead of those after `afterSequence`.
    int beforeSequence = 0;
    int sequence = 0;
    /// The version of the ticket that a write was made against; the desk refuses it for any other.
    std::int64_t version = 0;
    std::string category;
    std::string body;
    std::string purchaseCode;
};

/// The request's document, for the desk: the action's fields, then the action, the schema and the id.
Value supportDocument(const SupportRequest& request);
/// Nothing for a document of another schema, or of an action that the desk does not know. A field that is absent or of
/// another type reads as empty or 0.
std::optional<SupportRequest> readSupportRequest(const Value& document);
/// The id of any document, also of one that is no request, so that the refusal of it can repeat the id.
std::string readSupportRequestId(const Value& document);

/// A ticket as the desk describes it. A list's tickets are read for their preview and unread mark; a thread's, a read's
/// and a write's for the rest too.
struct SupportTicket {
    bool isResolved() const { return status == SupportTicketStatus::Resolved; }
    bool awaitsPlayer() const { return status == SupportTicketStatus::WaitingPlayer; }
    bool operator==(const SupportTicket&) const = default;

    std::int64_t id = 0;
    std::string reference;
    /// A word outside the set is kept as it came: the status's text has the key "support_" and the word.
    WireWord<SupportTicketStatus> status;
    std::string preview;
    bool unread = false;
    std::int64_t version = 0;
    int readSequence = 0;
    bool canReopen = false;
};

struct SupportMessage {
    bool operator==(const SupportMessage&) const = default;

    int sequence = 0;
    /// Anyone but the staff reads as the player.
    SupportSender sender = SupportSender::Player;
    std::string body;
    /// In milliseconds; 0 when it cannot be read.
    std::int64_t createdAt = 0;
};

/// The desk's answer to a request, with the request's id. What the request's action does not bring is empty.
struct SupportAnswer {
    std::string requestId;
    bool success = false;
    /// Of a refusal: its reason, and whether the write was not made.
    std::string reasonCode;
    bool notApplied = false;
    /// Of a sync.
    int unreadCount = 0;
    /// Of a thread, a read and a write.
    SupportTicket ticket;
    /// Of a list: a page, newest first, and the id below which the next starts (0 for none).
    std::vector<SupportTicket> tickets;
    std::int64_t nextBeforeId = 0;
    /// Of a thread: a page of messages, oldest first, whether older ones remain and where they end, and whether newer
    /// ones remain after a page of those after a sequence.
    std::vector<SupportMessage> messages;
    bool hasMore = false;
    int nextBeforeSequence = 0;
    bool hasMoreNew = false;
};

/// The answer's document: a refusal's reason, or the fields that the action brings, then whether it succeeded and the
/// request's id.
Value supportAnswerDocument(const SupportAnswer& answer, SupportAction action);
/// A field that is absent or of another type reads as empty or 0.
SupportAnswer readSupportAnswer(const Value& document);

/// The request as it goes out: its document, as JSON, under `KEY_SUPPORT_PAYLOAD`.
TypedObject supportRequestFields(const SupportRequest& request);
/// The answer as it comes back, in the same way.
TypedObject supportAnswerFields(const SupportAnswer& answer, SupportAction action);
/// The document that a request or an answer carries; absent where it carries none that parses.
Value readSupportPayload(const TypedObject& params);
/// The answer as it comes back: nothing where it carries no document that parses.
std::optional<SupportAnswer> readSupportAnswerFields(const TypedObject& params);

inline constexpr char KEY_SUPPORT_PAYLOAD[] = "payload";
/// The field of a write that a repeat under the same request id must bring alike: the whole document.
WireKeys supportWriteIdentity();

// The request's document
inline constexpr char SUPPORT_REQUEST_ACTION[] = "action";
/// `SUPPORT_SCHEMA`, which the desk refuses any other.
inline constexpr char SUPPORT_REQUEST_SCHEMA[] = "schema";
/// Also of the answer.
inline constexpr char SUPPORT_REQUEST_ID[] = "requestId";
inline constexpr char SUPPORT_REQUEST_TICKET_ID[] = "ticketId";
inline constexpr char SUPPORT_REQUEST_BEFORE_ID[] = "beforeId";
inline constexpr char SUPPORT_REQUEST_PRESERVE_HISTORY[] = "preserveHistory";
inline constexpr char SUPPORT_REQUEST_AFTER_SEQUENCE[] = "afterSequence";
inline constexpr char SUPPORT_REQUEST_BEFORE_SEQUENCE[] = "beforeSequence";
inline constexpr char SUPPORT_REQUEST_SEQUENCE[] = "sequence";
inline constexpr char SUPPORT_REQUEST_VERSION[] = "version";
inline constexpr char SUPPORT_REQUEST_CATEGORY[] = "category";
inline constexpr char SUPPORT_REQUEST_BODY[] = "body";
inline constexpr char SUPPORT_REQUEST_PURCHASE_CODE[] = "purchaseCode";

// The answer's document, beside the request's id. A refusal has the reason and whether the write was not made.
inline constexpr char SUPPORT_SUCCESS[] = "success";
inline constexpr char SUPPORT_REASON_CODE[] = "reasonCode";
inline constexpr char SUPPORT_NOT_APPLIED[] = "operationNotApplied";
/// Of a sync.
inline constexpr char SUPPORT_UNREAD_COUNT[] = "unreadTicketCount";
/// Of a thread, a read and a write.
inline constexpr char SUPPORT_TICKET[] = "ticket";
// Of a list: a page of tickets, and where the next starts (0 for none)
inline constexpr char SUPPORT_TICKETS[] = "tickets";
inline constexpr char SUPPORT_NEXT_BEFORE_ID[] = "nextBeforeId";
// Of a thread: a page of messages, oldest first, whether older ones remain and where they end, and whether newer ones
// remain after a page of those after a sequence
inline constexpr char SUPPORT_MESSAGES[] = "messages";
inline constexpr char SUPPORT_HAS_MORE[] = "hasMore";
inline constexpr char SUPPORT_NEXT_BEFORE_SEQUENCE[] = "nextBeforeSequence";
inline constexpr char SUPPORT_HAS_MORE_NEW[] = "hasMoreNew";
// A ticket. A list's has its preview, or where that is absent or false, its subject
inline constexpr char SUPPORT_TICKET_ID[] = "id";
inline constexpr char SUPPORT_TICKET_REFERENCE[] = "reference";
/// A `SupportTicketStatus`.
inline constexpr char SUPPORT_TICKET_STATUS[] = "status";
inline constexpr char SUPPORT_TICKET_PREVIEW[] = "preview";
inline constexpr char SUPPORT_TICKET_SUBJECT[] = "subject";
inline constexpr char SUPPORT_TICKET_UNREAD[] = "unread";
inline constexpr char SUPPORT_TICKET_VERSION[] = "version";
inline constexpr char SUPPORT_TICKET_READ_SEQUENCE[] = "readSequence";
inline constexpr char SUPPORT_TICKET_CAN_REOPEN[] = "canReopen";
// A message
inline constexpr char SUPPORT_MESSAGE_SEQUENCE[] = "sequence";
/// A `SupportSender`.
inline constexpr char SUPPORT_MESSAGE_SENDER[] = "sender";
inline constexpr char SUPPORT_MESSAGE_BODY[] = "body";
/// Milliseconds, or a text that begins with a date and time in UTC.
inline constexpr char SUPPORT_MESSAGE_CREATED_AT[] = "createdAt";

/// Why the support refuses a request, each also the key of its text. After a stale ticket's, which says that the
/// ticket has changed since the version that the write names, the client reads it again; it shows the others.
enum class SupportRefusal { StaleTicket, InvalidRequest, TicketClosed, TooManyTickets, NotFound };
template <>
struct WireNames<SupportRefusal> {
    static constexpr auto NAMES =
        wireTable<SupportRefusal::NotFound>("support_stale_ticket", "support_invalid_request", "support_ticket_closed",
                                            "support_too_many_tickets", "support_not_found");
};

// Requests
inline constexpr char REQ_SUPPORT[] = "req_support";

// Answers
inline constexpr char CMD_SUPPORT[] = "cmd_support";
inline constexpr char CMD_SUPPORT_CHANGED[] = "cmd_support_changed";

}  // namespace brannoc
