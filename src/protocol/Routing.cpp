#include "protocol/Routing.h"

#include "platform/net/TypedObject.h"
#include "protocol/AnswerKeys.h"
#include "protocol/Matchmaking.h"
#include "protocol/Rooms.h"
#include "protocol/Session.h"

namespace brannoc {

TypedObject& putRequestTiming(TypedObject& request, const std::string& telemetryRequestId) {
    return request.put(KEY_TELEMETRY_REQUEST_ID, telemetryRequestId);
}

const TypedValue* findRequestTiming(const TypedObject& request) {
    return request.find(KEY_TELEMETRY_REQUEST_ID);
}

TypedObject& putAnswerTiming(TypedObject& answer, const TypedValue& telemetryRequestId, std::int64_t serverMs) {
    return answer.put(KEY_TELEMETRY_REQUEST_ID, telemetryRequestId).putLong(KEY_TELEMETRY_SERVER_MS, serverMs);
}

AnswerEnd readAnswerEnd(const TypedObject& answer) {
    return {answer.getBool(KEY_SUCCESS, true), answer.getString(KEY_TELEMETRY_REQUEST_ID),
            answer.getDouble(KEY_TELEMETRY_SERVER_MS, -1)};
}

TypedObject& putRequestRefusal(TypedObject& details, const RequestRefusal& refusal) {
    details.put(KEY_REQUEST, refusal.request).put(KEY_REASON, refusal.reason);
    if (!refusal.roomName.empty() && !details.has(KEY_ROOM_NAME))
        details.put(KEY_ROOM_NAME, refusal.roomName);
    if (refusal.matchmakingConflict)
        details.put(KEY_MATCHMAKING_CONFLICT, true);
    return details;
}

RequestRefusal readRequestRefusal(const TypedObject& fields) {
    return {fields.getString(KEY_REQUEST), fields.getString(KEY_REASON), fields.getString(KEY_ROOM_NAME),
            fields.getBool(KEY_MATCHMAKING_CONFLICT)};
}

TypedObject refusalNaming(const std::string& roomName) {
    return {{KEY_ROOM_NAME, roomName}};
}

}  // namespace brannoc
