/*
 * Builds a bot's barrel rotation from the turn that the server sent.
 */
#include "client/server/battle/BotAim.h"

namespace brannoc {

BotAimRotation BotAimRotation::of(const BotAimTurn& turn) {
    // The turn itself fills the deadline base. Without a motionFromAngle the motion starts at
    // fromAngle: 30 there gives 30 in both.
    return {turn,
            {.fromAngle = turn.fromAngle,
             .targetAngle = turn.targetAngle,
             .durationMs = turn.durationMs,
             .finalDecision = turn.finalDecision,
             .deliveryMarginMs = turn.deliveryMarginMs,
             .smooth = turn.smooth,
             .startDelayMs = turn.startDelayMs,
             .motionElapsedMs = turn.motionElapsedMs,
             .motionDurationMs = turn.motionDurationMs,
             .motionFromAngle = turn.motionFromAngle.value_or(turn.fromAngle)}};
}

}  // namespace brannoc
