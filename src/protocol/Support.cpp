#include "protocol/Support.h"

#include "platform/core/Value.h"
#include "protocol/Session.h"

namespace brannoc {
namespace {

using enum SupportAction;

Value fieldsOf(const SupportRequest& request) {
    switch (request.action) {
        case List:
            return Value::object({{SUPPORT_REQUEST_BEFORE_ID, request.beforeId},
                                  {SUPPORT_REQUEST_PRESERVE_HISTORY, request.preserveHistory}});
        case Thread:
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

}  // namespace

Value supportDocument(const SupportRequest& request) {
    return fieldsOf(request)
        .set(SUPPORT_REQUEST_ACTION, wireName(request.action))
        .set(SUPPORT_REQUEST_SCHEMA, SUPPORT_SCHEMA)
        .set(SUPPORT_REQUEST_ID, request.requestId);
}

std::optional<SupportRequest> readSupportRequest(const Value& document) {
    const std::optional<SupportAction> action =
        fromWireName<SupportAction>(document[SUPPORT_REQUEST_ACTION].textOr(""));
    if (!action || document[SUPPORT_REQUEST_SCHEMA] != SUPPORT_SCHEMA)
        return {};
    return SupportRequest{.action = *action,
                          .requestId = document[SUPPORT_REQUEST_ID].asText(),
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

}  // namespace brannoc
