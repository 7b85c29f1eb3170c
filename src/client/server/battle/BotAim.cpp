#include "client/server/battle/BotAim.h"

#include "platform/core/Value.h"

namespace brannoc {
namespace {

BotAimDeadline readDeadline(const Value& record) {
    return {record["turnNum"].asInt(), battle::parseBattleState(record["state"].asText()),
            record["remainingMs"].asInt(), record["deliveryMarginMs"].asInt()};
}

}  // namespace

std::optional<BotAimTiming> BotAimTiming::read(const Value& record) {
    if (!record.isObject())
        return std::nullopt;
    return BotAimTiming{readDeadline(record), record["preDeadlineMs"].asInt(), record["cosmeticAim"].asBool(),
                        record["naturalPreparation"].asBool(), record["botIDs"].asInts()};
}

BotAimRotation BotAimRotation::read(const Value& record) {
    const BotAimDeadline deadline = readDeadline(record);
    const double fromAngle = record["fromAngle"].asNumber();
    return {deadline,
            {.fromAngle = fromAngle,
             .targetAngle = record["targetAngle"].asNumber(),
             .durationMs = record["durationMs"].asInt(),
             .finalDecision = record["finalDecision"].asBool(),
             .deliveryMarginMs = deadline.deliveryMarginMs,
             .smooth = record["smooth"].asBool(),
             .startDelayMs = record["startDelayMs"].asInt(),
             .motionElapsedMs = record["motionElapsedMs"].asInt(),
             .motionDurationMs = record["motionDurationMs"].asInt(),
             .motionFromAngle = record["motionFromAngle"].numberOr(fromAngle)}};
}

}  // namespace brannoc
