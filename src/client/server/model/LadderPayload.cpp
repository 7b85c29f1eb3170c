#include "client/server/model/LadderPayload.h"

#include "platform/core/Json.h"
#include "protocol/Keys.h"
#include "protocol/Ladder.h"

namespace brannoc {

Value newLadderPayload() {
    return Value::object({{"format", LADDER_FORMAT}, {"protocolVersion", LADDER_PROTOCOL_VERSION}});
}

Value parseKeshMapResponse(const Value& answer) {
    Value document = tryParseJson(answer[KEY_KESH_MAP_LADDER_PAYLOAD].asText());
    if (document["format"].asText() != LADDER_FORMAT || document["protocolVersion"].asInt() != LADDER_PROTOCOL_VERSION)
        return Value::object({{"success", false}, {"reasonCode", "kesh_map_update_required"}});

    document.set("success", answer[KEY_SUCCESS].boolOr(document["success"].boolOr(true)));
    if (answer.has(KEY_REASON_CODE))
        document.set("reasonCode", answer[KEY_REASON_CODE]);
    return document;
}

std::vector<KeshMapImpact> parseKeshMapBattleResults(const Value& answers) {
    std::vector<KeshMapImpact> impacts;
    for (const Value& answer : answers.items()) {
        const Value record = parseKeshMapResponse(answer);
        if (!record.has("userId"))
            continue;
        const std::string resolved = record["resolvedTargetCode"].asText();
        impacts.push_back({.playerId = record["userId"].asInt(),
                           .scoreAdded = record["earnedScore"].asInt(),
                           .sectorCode = resolved.empty() ? record["admittedTargetCode"].asText() : resolved,
                           .reservationToken = record["reservationToken"].asText(),
                           .reasonCode = record["reasonCode"].asText(),
                           .phase = record["phase"].asText(),
                           .resolutionReason = record["resolutionReason"].asText(),
                           .success = record["success"].asBool(),
                           .pending = record["pending"].asBool(),
                           .duplicate = record["duplicate"].asBool(),
                           .captured = record["captured"].asBool()});
    }
    return impacts;
}

}  // namespace brannoc
