/*
 * Converts support requests and answers between structs and documents, and carries each document
 * as JSON text in a single field of the message. When writing, a helper picks the fields that suit
 * the action, and the public function then adds those common to all. When reading, every field is
 * looked up whatever the action, so one that was not sent comes out empty. An answer's document
 * does not name its action, which is why its writer must be told it.
 */
#include "protocol/Support.h"

#include "platform/core/Calendar.h"
#include "platform/core/Json.h"
#include "platform/core/Value.h"
#include "platform/net/TypedObject.h"
#include "protocol/Reading.h"
#include "protocol/Session.h"

#include <array>
#include <cstdio>

namespace brannoc {
namespace {

using enum SupportAction;

// A sync has no fields of its own and takes the default branch.
Value fieldsOf(const SupportRequest& request) {
    switch (request.action) {
        case List:
            return Value::object({{SUPPORT_REQUEST_BEFORE_ID, request.beforeId},
                                  {SUPPORT_REQUEST_PRESERVE_HISTORY, request.preserveHistory}});
        case Thread:
            // Only one bound is sent, and the older page wins: with `beforeSequence` 40 and
            // `afterSequence` 55, just 40 goes out. With `beforeSequence` 0 the other goes, even
            // when it is 0 as well.
            return request.beforeSequence > 0
                       ? Value::object({{SUPPORT_REQUEST_TICKET_ID, request.ticketId},
                                        {SUPPORT_REQUEST_BEFORE_SEQUENCE, request.beforeSequence}})
                       : Value::object({{SUPPORT_REQUEST_TICKET_ID, request.ticketId},
                                        {SUPPORT_REQUEST_AFTER_SEQUENCE, request.afterSequence}});
        case Read:
            return Value::object(
                {{SUPPORT_REQUEST_TICKET_ID, request.ticketId}, {SUPPORT_REQUEST_SEQUENCE, request.sequence}});
        case Create:
            return Value::object({{SUPPORT_REQUEST_CATEGORY, request.category},
                                  {SUPPORT_REQUEST_BODY, request.body},
                                  {SUPPORT_REQUEST_PURCHASE_CODE, request.purchaseCode}});
        case Reply:
            return Value::object({{SUPPORT_REQUEST_TICKET_ID, request.ticketId},
                                  {SUPPORT_REQUEST_VERSION, request.version},
                                  {SUPPORT_REQUEST_BODY, request.body}});
        case Resolve:
        case Reopen:
            return Value::object(
                {{SUPPORT_REQUEST_TICKET_ID, request.ticketId}, {SUPPORT_REQUEST_VERSION, request.version}});
        default: return Value::object();
    }
}

// The status goes out as the word it holds, so one from outside the known set survives being read
// and written again. A subject that was read in place of a preview is written as the preview.
Value ticketDocument(const SupportTicket& ticket) {
    return Value::object({{SUPPORT_TICKET_ID, ticket.id},
                          {SUPPORT_TICKET_REFERENCE, ticket.reference},
                          {SUPPORT_TICKET_STATUS, ticket.status.word()},
                          {SUPPORT_TICKET_PREVIEW, ticket.preview},
                          {SUPPORT_TICKET_UNREAD, ticket.unread},
                          {SUPPORT_TICKET_VERSION, ticket.version},
                          {SUPPORT_TICKET_READ_SEQUENCE, ticket.readSequence},
                          {SUPPORT_TICKET_CAN_REOPEN, ticket.canReopen}});
}

Value messageDocument(const SupportMessage& message) {
    return Value::object({{SUPPORT_MESSAGE_SEQUENCE, message.sequence},
                          {SUPPORT_MESSAGE_SENDER, wireName(message.sender)},
                          {SUPPORT_MESSAGE_BODY, message.body},
                          {SUPPORT_MESSAGE_CREATED_AT, message.createdAt}});
}

Value answerFields(const SupportAnswer& answer, SupportAction action) {
    // Handled before the action is looked at, so a refused list or thread carries its reason and
    // no empty page.
    if (!answer.success)
        return Value::object({{SUPPORT_SUCCESS, false},
                              {SUPPORT_REASON_CODE, answer.reasonCode},
                              {SUPPORT_NOT_APPLIED, answer.notApplied}});
    switch (action) {
        case Sync: return Value::object({{SUPPORT_UNREAD_COUNT, answer.unreadCount}});
        case List:
            return Value::object({{SUPPORT_TICKETS, documentsOf(answer.tickets, ticketDocument)},
                                  {SUPPORT_NEXT_BEFORE_ID, answer.nextBeforeId}});
        case Thread:
            return Value::object({{SUPPORT_TICKET, ticketDocument(answer.ticket)},
                                  {SUPPORT_MESSAGES, documentsOf(answer.messages, messageDocument)},
                                  {SUPPORT_HAS_MORE, answer.hasMore},
                                  {SUPPORT_NEXT_BEFORE_SEQUENCE, answer.nextBeforeSequence},
                                  {SUPPORT_HAS_MORE_NEW, answer.hasMoreNew}});
        // A read and the writes all bring the ticket back, and with it the version that the next
        // write on it must name.
        default: return Value::object({{SUPPORT_TICKET, ticketDocument(answer.ticket)}});
    }
}

/// Milliseconds, or a text that begins with a date and time in UTC.
std::int64_t readTime(const Value& time) {
    DateTime moment;
    // All six numbers must match; the separator is skipped with `%*` and is not counted. A text
    // with only a date matches three, so the partly filled `moment` is dropped and the value is
    // read as a number instead. Whatever follows the seconds is ignored, a fraction or a zone
    // included.
    const bool isDate =
        time.isText() && std::sscanf(time.asText().c_str(), "%4d-%2d-%2d%*1[T ]%2d:%2d:%2d", &moment.year,
                                     &moment.month, &moment.day, &moment.hour, &moment.minute, &moment.second) == 6;
    return isDate ? utcEpochMs(moment) : time.asInt64();
}

/// A list's ticket has its preview, or where that is absent or false, its subject.
SupportTicket readTicket(const Value& ticket) {
    const char* preview = ticket[SUPPORT_TICKET_PREVIEW].asBool() ? SUPPORT_TICKET_PREVIEW : SUPPORT_TICKET_SUBJECT;
    return {.id = ticket[SUPPORT_TICKET_ID].asInt64(),
            .reference = ticket[SUPPORT_TICKET_REFERENCE].asText(),
            .status = WireWord<SupportTicketStatus>::read(ticket[SUPPORT_TICKET_STATUS].asText()),
            .preview = ticket[preview].asText(),
            .unread = ticket[SUPPORT_TICKET_UNREAD].isTrue(),
            .version = ticket[SUPPORT_TICKET_VERSION].asInt64(),
            .readSequence = ticket[SUPPORT_TICKET_READ_SEQUENCE].asInt(),
            .canReopen = ticket[SUPPORT_TICKET_CAN_REOPEN].isTrue()};
}

SupportMessage readMessage(const Value& message) {
    // A sender that names no known value gives an empty optional, which never equals `Staff`, so
    // only the staff's exact name marks a message as theirs.
    const bool fromStaff = readWireName<SupportSender>(message[SUPPORT_MESSAGE_SENDER]) == SupportSender::Staff;
    return {.sequence = message[SUPPORT_MESSAGE_SEQUENCE].asInt(),
            .sender = fromStaff ? SupportSender::Staff : SupportSender::Player,
            .body = message[SUPPORT_MESSAGE_BODY].asText(),
            .createdAt = readTime(message[SUPPORT_MESSAGE_CREATED_AT])};
}

}  // namespace

// None of the fields that an action sends shares a key with these three, so adding them last
// overwrites nothing.
Value supportDocument(const SupportRequest& request) {
    return fieldsOf(request)
        .set(SUPPORT_REQUEST_ACTION, wireName(request.action))
        .set(SUPPORT_REQUEST_SCHEMA, SUPPORT_SCHEMA)
        .set(SUPPORT_REQUEST_ID, request.requestId);
}

std::optional<SupportRequest> readSupportRequest(const Value& document) {
    const std::optional<SupportAction> action =
        fromWireName<SupportAction>(document[SUPPORT_REQUEST_ACTION].textOr(""));
    // Returning here is what allows `*action` below. The fields are not checked against the
    // action: a reply without a body still gives a request, with the body empty, and judging that
    // is left to the caller.
    if (!action || document[SUPPORT_REQUEST_SCHEMA] != SUPPORT_SCHEMA)
        return {};
    return SupportRequest{.action = *action,
                          .requestId = readSupportRequestId(document),
                          .ticketId = document[SUPPORT_REQUEST_TICKET_ID].asInt64(),
                          .beforeId = document[SUPPORT_REQUEST_BEFORE_ID].asInt64(),
                          .preserveHistory = document[SUPPORT_REQUEST_PRESERVE_HISTORY].isTrue(),
                          .afterSequence = document[SUPPORT_REQUEST_AFTER_SEQUENCE].asInt(),
                          .beforeSequence = document[SUPPORT_REQUEST_BEFORE_SEQUENCE].asInt(),
                          .sequence = document[SUPPORT_REQUEST_SEQUENCE].asInt(),
                          .version = document[SUPPORT_REQUEST_VERSION].asInt64(),
                          .category = document[SUPPORT_REQUEST_CATEGORY].asText(),
                          .body = document[SUPPORT_REQUEST_BODY].asText(),
                          .purchaseCode = document[SUPPORT_REQUEST_PURCHASE_CODE].asText()};
}

std::string readSupportRequestId(const Value& document) {
    return document[SUPPORT_REQUEST_ID].asText();
}

// A successful answer's fields come without the flag, so it is added here; a refusal already holds
// false and is given the same value again.
Value supportAnswerDocument(const SupportAnswer& answer, SupportAction action) {
    return answerFields(answer, action).set(SUPPORT_SUCCESS, answer.success).set(SUPPORT_REQUEST_ID, answer.requestId);
}

// A ticket is built even when the answer brought none, and its id is then 0, so the presence of
// `ticket` says nothing about whether one came.
SupportAnswer readSupportAnswer(const Value& document) {
    return {.requestId = document[SUPPORT_REQUEST_ID].asText(),
            .success = document[SUPPORT_SUCCESS].asBool(),
            .reasonCode = document[SUPPORT_REASON_CODE].asText(),
            .notApplied = document[SUPPORT_NOT_APPLIED].isTrue(),
            .unreadCount = document[SUPPORT_UNREAD_COUNT].asInt(),
            .ticket = readTicket(document[SUPPORT_TICKET]),
            .tickets = readAll(document[SUPPORT_TICKETS], readTicket),
            .nextBeforeId = document[SUPPORT_NEXT_BEFORE_ID].asInt64(),
            .messages = readAll(document[SUPPORT_MESSAGES], readMessage),
            .hasMore = document[SUPPORT_HAS_MORE].asBool(),
            .nextBeforeSequence = document[SUPPORT_NEXT_BEFORE_SEQUENCE].asInt(),
            .hasMoreNew = document[SUPPORT_HAS_MORE_NEW].asBool()};
}

TypedObject supportRequestFields(const SupportRequest& request) {
    return {{KEY_SUPPORT_PAYLOAD, toJson(supportDocument(request))}};
}

TypedObject supportAnswerFields(const SupportAnswer& answer, SupportAction action) {
    return {{KEY_SUPPORT_PAYLOAD, toJson(supportAnswerDocument(answer, action))}};
}

// Requests and answers share the key, so this serves both. The document can still yield its id
// when `readSupportRequest` gives nothing for it.
Value readSupportPayload(const TypedObject& params) {
    return params.getJson(KEY_SUPPORT_PAYLOAD);
}

std::optional<SupportAnswer> readSupportAnswerFields(const TypedObject& params) {
    const Value document = readSupportPayload(params);
    // Only a missing or unparsable document gives nothing; one that parses but lacks its fields
    // still gives an answer, which reads as a refusal without a reason.
    return document.isAbsent() ? std::nullopt : std::optional(readSupportAnswer(document));
}

WireKeys supportWriteIdentity() {
    // Static, so that the keys outlive the call for a result that refers to them. As the payload
    // is one text, a repeat with another body or version differs under this single key.
    static constexpr std::array<std::string_view, 1> KEYS{KEY_SUPPORT_PAYLOAD};
    return KEYS;
}

}  // namespace brannoc
