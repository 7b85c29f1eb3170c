#include "client/server/battle/BotAim.h"

#include "platform/core/Value.h"
#include "protocol/BotAim.h"

namespace brannoc {
namespace {

BotAimDeadline readDeadline(const Value& record) {
    return {record[BOT_AIM_TURN].asInt(), battle::parseBattleState(record[BOT_AIM_STATE].asText()),
            record[BOT_AIM_REMAINING_MS].asInt(), record[BOT_AIM_DELIVERY_MARGIN_MS].asInt()};
}

}  // namespace

std::optional<BotAimTiming> BotAimTiming::read(const Value& record) {
    if (!record.isObject())
        return std::nullopt;
    return BotAimTiming{readDeadline(record), record[BOT_AIM_PRE_DEADLINE_MS].asInt(),
                        record[BOT_AIM_COSMETIC].asBool(), record[BOT_AIM_NATURAL_PREPARATION].asBool(),
                        record[BOT_AIM_BOT_IDS].asInts()};
}

BotAimRotation BotAimRotation::read(const Value& record) {
    const BotAimDeadline deadline = readDeadline(record);
    const double fromAngle = record[BOT_AIM_FROM_ANGLE].asNumber();
    return {deadline,
            {.fromAngle = fromAngle,
             .targetAngle = record[BOT_AIM_TARGET_ANGLE].asNumber(),
             .durationMs = record[BOT_AIM_DURATION_MS].asInt(),
             .finalDecision = record[BOT_AIM_FINAL_DECISION].asBool(),
             .deliveryMarginMs = deadline.deliveryMarginMs,
             .smooth = record[BOT_AIM_SMOOTH].asBool(),
             .startDelayMs = record[BOT_AIM_START_DELAY_MS].asInt(),
             .motionElapsedMs = record[BOT_AIM_MOTION_ELAPSED_MS].asInt(),
             .motionDurationMs = record[BOT_AIM_MOTION_DURATION_MS].asInt(),
             .motionFromAngle = record[BOT_AIM_MOTION_FROM_ANGLE].numberOr(fromAngle)}};
}

}  // namespace brannoc
