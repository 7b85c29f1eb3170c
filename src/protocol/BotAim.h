#pragma once

// How the server wants its bots to be seen aiming: the timing of a turn's state and the turns of their barrels.
// Times are milliseconds, and the remaining time counts from the record's reception.

namespace brannoc {

// Of both: the turn and state that a record is meant for, and how long that state holds
inline constexpr char BOT_AIM_TURN[] = "turnNum";
inline constexpr char BOT_AIM_STATE[] = "state";
inline constexpr char BOT_AIM_REMAINING_MS[] = "remainingMs";
/// The part of that time which is kept for delivering the bots' controls.
inline constexpr char BOT_AIM_DELIVERY_MARGIN_MS[] = "deliveryMarginMs";

// The timing of a state
inline constexpr char BOT_AIM_PRE_DEADLINE_MS[] = "preDeadlineMs";
/// The barrels only look as if they search: the bots' aims are not taken in this state.
inline constexpr char BOT_AIM_COSMETIC[] = "cosmeticAim";
inline constexpr char BOT_AIM_NATURAL_PREPARATION[] = "naturalPreparation";
/// The bots whose barrels search.
inline constexpr char BOT_AIM_BOT_IDS[] = "botIDs";

// The turn of one bot's barrel
inline constexpr char BOT_AIM_FROM_ANGLE[] = "fromAngle";
inline constexpr char BOT_AIM_TARGET_ANGLE[] = "targetAngle";
inline constexpr char BOT_AIM_DURATION_MS[] = "durationMs";
inline constexpr char BOT_AIM_FINAL_DECISION[] = "finalDecision";
/// A smooth turn is a slice of a longer motion, which the fields below describe.
inline constexpr char BOT_AIM_SMOOTH[] = "smooth";
inline constexpr char BOT_AIM_START_DELAY_MS[] = "startDelayMs";
inline constexpr char BOT_AIM_MOTION_ELAPSED_MS[] = "motionElapsedMs";
inline constexpr char BOT_AIM_MOTION_DURATION_MS[] = "motionDurationMs";
/// Where the whole motion began; the turn's own start if absent.
inline constexpr char BOT_AIM_MOTION_FROM_ANGLE[] = "motionFromAngle";

}  // namespace brannoc
