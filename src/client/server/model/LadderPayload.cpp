#include "client/server/model/LadderPayload.h"

#include "protocol/Ladder.h"
#include "protocol/Reading.h"

namespace brannoc {

Value newLadderPayload() {
    return Value::object({{KEY_LADDER_FORMAT, LADDER_FORMAT}, {KEY_LADDER_PROTOCOL_VERSION, LADDER_PROTOCOL_VERSION}});
}

std::vector<KeshMapImpact> parseKeshMapBattleResults(const Value& answers) {
    std::vector<KeshMapImpact> impacts;
    for (const Value& answer : answers.items()) {
        const Value record = readLadderPayload(answer);
        if (!record.has(IMPACT_USER_ID))
            continue;
        const std::string resolved = record[IMPACT_RESOLVED_TARGET].asText();
        impacts.push_back({.playerId = record[IMPACT_USER_ID].asInt(),
                           .scoreAdded = record[IMPACT_EARNED_SCORE].asInt(),
                           .sectorCode = resolved.empty() ? record[IMPACT_ADMITTED_TARGET].asText() : resolved,
                           .reservationToken = record[IMPACT_TOKEN].asText(),
                           .reasonCode = record[LADDER_REASON_CODE].asText(),
                           .phase = readWireName<SeasonPhase>(record[IMPACT_PHASE]),
                           .resolution = readWireName<ImpactResolution>(record[IMPACT_RESOLUTION]),
                           .success = record[LADDER_SUCCESS].asBool(),
                           .pending = record[IMPACT_PENDING].asBool(),
                           .duplicate = record[IMPACT_DUPLICATE].asBool(),
                           .captured = record[IMPACT_CAPTURED].asBool()});
    }
    return impacts;
}

Value describeKeshMapImpact(const KeshMapImpact& impact) {
    return newLadderPayload().merge(
        Value::object({{IMPACT_USER_ID, impact.playerId},
                       {IMPACT_EARNED_SCORE, impact.scoreAdded},
                       {IMPACT_RESOLVED_TARGET, impact.sectorCode},
                       {IMPACT_TOKEN, impact.reservationToken},
                       {LADDER_REASON_CODE, impact.reasonCode},
                       {IMPACT_PHASE, impact.phase ? wireName(*impact.phase) : std::string_view()},
                       {IMPACT_RESOLUTION, impact.resolution ? wireName(*impact.resolution) : std::string_view()},
                       {LADDER_SUCCESS, impact.success},
                       {IMPACT_PENDING, impact.pending},
                       {IMPACT_DUPLICATE, impact.duplicate},
                       {IMPACT_CAPTURED, impact.captured}}));
}

}  // namespace brannoc
