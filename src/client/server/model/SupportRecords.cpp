/*
 * Turns the support desk's answers into plain records. `SupportAnswer::read` is the widest entry:
 * it reads the single ticket and both lists through the readers of SupportTicket and
 * SupportMessage, which can also be used alone. The records hold copies and keep no tie to the
 * value they were read from.
 */
#include "client/server/model/SupportRecords.h"

#include "platform/core/Calendar.h"
#include "protocol/Reading.h"

#include <cstdio>

namespace brannoc {
namespace {

/// Milliseconds, or a text that begins with a date and time in UTC.
std::int64_t readTime(const Value& time) {
    DateTime moment;
    // The separator, a "T" or a space, is matched but not stored, so a full match counts six
    // fields. What follows the seconds, such as a fraction, is ignored. A text with a date alone
    // gives three and falls through to `asInt64`.
    const bool isDate =
        time.isText() && std::sscanf(time.asText().c_str(), "%4d-%2d-%2d%*1[T ]%2d:%2d:%2d", &moment.year,
                                     &moment.month, &moment.day, &moment.hour, &moment.minute, &moment.second) == 6;
    return isDate ? utcEpochMs(moment) : time.asInt64();
}

}  // namespace

SupportTicket SupportTicket::read(const Value& ticket) {
    // Picks the key, not the text: the subject takes the preview's place when the preview does not
    // count as true.
    const char* preview = ticket[SUPPORT_TICKET_PREVIEW].asBool() ? SUPPORT_TICKET_PREVIEW : SUPPORT_TICKET_SUBJECT;
    return {.id = ticket[SUPPORT_TICKET_ID].asInt64(),
            .reference = ticket[SUPPORT_TICKET_REFERENCE].asText(),
            .status = ticket[SUPPORT_TICKET_STATUS].asText(),
            .preview = ticket[preview].asText(),
            .unread = ticket[SUPPORT_TICKET_UNREAD].isTrue(),
            .version = ticket[SUPPORT_TICKET_VERSION].asInt64(),
            .readSequence = ticket[SUPPORT_TICKET_READ_SEQUENCE].asInt(),
            .canReopen = ticket[SUPPORT_TICKET_CAN_REOPEN].isTrue()};
}

SupportMessage SupportMessage::read(const Value& message) {
    // Filled by position, so the order must follow the members of SupportMessage. Any sender but
    // the staff's name, even an absent one, reads as not from staff.
    return {message[SUPPORT_MESSAGE_SEQUENCE].asInt(),
            message[SUPPORT_MESSAGE_SENDER] == wireName(SupportSender::Staff), message[SUPPORT_MESSAGE_BODY].asText(),
            readTime(message[SUPPORT_MESSAGE_CREATED_AT])};
}

SupportAnswer SupportAnswer::read(const Value& answer) {
    SupportAnswer read{.requestId = answer[SUPPORT_REQUEST_ID].asText(),
                       .success = answer[SUPPORT_SUCCESS].asBool(),
                       .reasonCode = answer[SUPPORT_REASON_CODE].asText(),
                       .notApplied = answer[SUPPORT_NOT_APPLIED].isTrue(),
                       .unreadCount = answer[SUPPORT_UNREAD_COUNT].asInt(),
                       .ticket = SupportTicket::read(answer[SUPPORT_TICKET]),
                       .nextBeforeId = answer[SUPPORT_NEXT_BEFORE_ID].asInt64(),
                       .hasMore = answer[SUPPORT_HAS_MORE].asBool(),
                       .nextBeforeSequence = answer[SUPPORT_NEXT_BEFORE_SEQUENCE].asInt(),
                       .hasMoreNew = answer[SUPPORT_HAS_MORE_NEW].asBool()};
    // The lists are filled after the rest, each entry by its own reader.
    read.tickets = readAll(answer[SUPPORT_TICKETS], SupportTicket::read);
    read.messages = readAll(answer[SUPPORT_MESSAGES], SupportMessage::read);
    return read;
}

}  // namespace brannoc
