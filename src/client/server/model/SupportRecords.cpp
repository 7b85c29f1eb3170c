#include "client/server/model/SupportRecords.h"

#include "platform/core/Calendar.h"

#include <cstdio>

namespace brannoc {
namespace {

/// Milliseconds, or a text that begins with a date and time in UTC.
std::int64_t readTime(const Value& time) {
    DateTime moment;
    const bool isDate =
        time.isText() && std::sscanf(time.asText().c_str(), "%4d-%2d-%2d%*1[T ]%2d:%2d:%2d", &moment.year,
                                     &moment.month, &moment.day, &moment.hour, &moment.minute, &moment.second) == 6;
    return isDate ? utcEpochMs(moment) : time.asInt64();
}

}  // namespace

SupportTicket SupportTicket::read(const Value& ticket) {
    return {.id = ticket["id"].asInt64(),
            .reference = ticket["reference"].asText(),
            .status = ticket["status"].asText(),
            .preview = ticket[ticket["preview"].asBool() ? "preview" : "subject"].asText(),
            .unread = ticket["unread"].isTrue(),
            .version = ticket["version"].asInt64(),
            .readSequence = ticket["readSequence"].asInt(),
            .canReopen = ticket["canReopen"].isTrue()};
}

SupportMessage SupportMessage::read(const Value& message) {
    return {message["sequence"].asInt(), message["sender"] == "staff", message["body"].asText(),
            readTime(message["createdAt"])};
}

}  // namespace brannoc
