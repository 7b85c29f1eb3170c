/*
 * Converts the fuels and the bots' aims of a battle between records and flat wire objects. The two
 * aim records share a deadline as their base, which one pair of helpers writes and reads, and
 * their own fields are merged in beside it. A fuel state works alike: the receiver's own baseline
 * lies at the top level of the message, while the other baselines lie in an object keyed by ID.
 * Because of this flat layout, a new key must not repeat one that is already used in the same
 * object.
 */
#include "protocol/BattleState.h"

#include "protocol/Battle.h"
#include "protocol/BotAim.h"

namespace brannoc {
namespace {

// Serves as the first initialiser of both aim records, which fills their base part. A state name
// that is not in the table becomes None, so the rest of the record can still be read.
BotAimDeadline readDeadline(const Value& record) {
    return {record[BOT_AIM_TURN].asInt(),
            readWireName<battle::BattleState>(record[BOT_AIM_STATE]).value_or(battle::BattleState::None),
            record[BOT_AIM_REMAINING_MS].asInt(), record[BOT_AIM_DELIVERY_MARGIN_MS].asInt()};
}

TypedObject deadlineDocument(const BotAimDeadline& deadline) {
    return {{BOT_AIM_TURN, deadline.turnNum},
            {BOT_AIM_STATE, wireName(deadline.state)},
            {BOT_AIM_REMAINING_MS, deadline.remainingMs},
            {BOT_AIM_DELIVERY_MARGIN_MS, deadline.deliveryMarginMs}};
}

}  // namespace

TypedObject fuelBaselineDocument(const FuelBaseline& baseline) {
    TypedObject record;
    // An empty optional leaves its key out, so the reader can tell unknown from zero: a driving
    // time of 0 goes out as 0, an unset one not at all. The reason is a plain string, so its empty
    // value is first turned into an absent one to follow the same rule.
    record.putIf(KEY_MOVEMENT_GENERATION, baseline.generation)
        .putIf(KEY_MOVEMENT_ACCEPTED_SEQUENCE, baseline.acceptedSequence)
        .putIf(KEY_MOVEMENT_DRIVING_MS, baseline.drivingMs)
        .putIf(KEY_FUEL_REMAINDER, baseline.remainder)
        .putIf(KEY_FUEL_DRAIN_PER_SECOND, baseline.drainPerSecond)
        .putIf(KEY_AIMING_MOVE_AMOUNT, baseline.aimingMoveAmount)
        .putIf(KEY_AIMING_MOVE_REMAINING, baseline.aimingMoveRemaining)
        .putIf(KEY_MOVEMENT_CORRECTION_REASON, textUnlessEmpty(baseline.correctionReason));
    return record;
}

FuelBaseline readFuelBaseline(const Value& record) {
    return {.generation = record[KEY_MOVEMENT_GENERATION].optionalInt(),
            .acceptedSequence = record[KEY_MOVEMENT_ACCEPTED_SEQUENCE].optionalInt(),
            .drivingMs = record[KEY_MOVEMENT_DRIVING_MS].optionalNumber(),
            .remainder = record[KEY_FUEL_REMAINDER].optionalNumber(),
            .drainPerSecond = record[KEY_FUEL_DRAIN_PER_SECOND].optionalNumber(),
            .aimingMoveAmount = record[KEY_AIMING_MOVE_AMOUNT].optionalNumber(),
            .aimingMoveRemaining = record[KEY_AIMING_MOVE_REMAINING].optionalNumber(),
            .correctionReason = record[KEY_MOVEMENT_CORRECTION_REASON].asText()};
}

TypedObject fuelStateDocument(const FuelState& state) {
    TypedObject message{{KEY_MOVEMENT_EPOCH, state.epoch}};
    message.putIf(KEY_FUEL_REVISION, state.revision).putIf(KEY_MAX_FUEL, state.maxFuel);
    message.put(KEY_CURRENT_FUELS, byIdDocument(state.fuels));
    // An empty set of baselines and no set at all differ: the first goes out as an empty object,
    // the second leaves the key out.
    if (state.baselines)
        message.put(KEY_FUEL_BASELINES, byIdDocument(*state.baselines, fuelBaselineDocument));
    // Merged last into the message itself, not under a key of its own. An own baseline with
    // nothing set adds no field.
    return message.merge(fuelBaselineDocument(state.own));
}

FuelState readFuelState(const Value& message) {
    // The whole message goes to the baseline's reader, the counterpart of the merge in the writer;
    // keys that are no part of a baseline are ignored there.
    FuelState state{.epoch = message[KEY_MOVEMENT_EPOCH].asInt(),
                    .revision = message[KEY_FUEL_REVISION].optionalInt(),
                    .maxFuel = message[KEY_MAX_FUEL].optionalInt(),
                    .fuels = readById(message[KEY_CURRENT_FUELS], [](const Value& fuel) { return fuel.asInt(); }),
                    .own = readFuelBaseline(message)};
    // Tested for an object and not just for presence, so a null or a number under this key leaves
    // the baselines unset. An empty object gives a set with no entries.
    if (message[KEY_FUEL_BASELINES].isObject())
        state.baselines = readById(message[KEY_FUEL_BASELINES], readFuelBaseline);
    return state;
}

TypedObject botAimTimingDocument(const BotAimTiming& timing) {
    TypedArray bots(timing.botIDs.begin(), timing.botIDs.end());
    // The timing is passed as its base, so the helper writes the four deadline fields and the
    // merge adds the four of the timing. The list of bots is moved, as it is not used again.
    return deadlineDocument(timing).merge({{BOT_AIM_PRE_DEADLINE_MS, timing.preDeadlineMs},
                                           {BOT_AIM_COSMETIC, timing.cosmeticAim},
                                           {BOT_AIM_BOT_IDS, std::move(bots)},
                                           {BOT_AIM_NATURAL_PREPARATION, timing.naturalPreparation}});
}

std::optional<BotAimTiming> readBotAimTiming(const Value& record) {
    if (!record.isObject())
        return std::nullopt;
    // The order follows the struct, where the list of bots comes last, and not the document. The
    // two flags stand side by side, so swapping them would still compile.
    return BotAimTiming{readDeadline(record), record[BOT_AIM_PRE_DEADLINE_MS].asInt(),
                        record[BOT_AIM_COSMETIC].asBool(), record[BOT_AIM_NATURAL_PREPARATION].asBool(),
                        record[BOT_AIM_BOT_IDS].asInts()};
}

TypedObject botAimTurnDocument(const BotAimTurn& turn) {
    TypedObject record = deadlineDocument(turn).merge({{BOT_AIM_FROM_ANGLE, turn.fromAngle},
                                                       {BOT_AIM_TARGET_ANGLE, turn.targetAngle},
                                                       {BOT_AIM_DURATION_MS, turn.durationMs},
                                                       {BOT_AIM_FINAL_DECISION, turn.finalDecision}});
    // The flag is written only when true, so a plain turn carries no motion keys, and motion
    // fields set on it are dropped. A new motion field belongs inside this block.
    if (turn.smooth) {
        record.put(BOT_AIM_SMOOTH, true)
            .put(BOT_AIM_START_DELAY_MS, turn.startDelayMs)
            .put(BOT_AIM_MOTION_ELAPSED_MS, turn.motionElapsedMs)
            .put(BOT_AIM_MOTION_DURATION_MS, turn.motionDurationMs)
            .putIf(BOT_AIM_MOTION_FROM_ANGLE, turn.motionFromAngle);
    }
    return record;
}

// Reads the motion fields whether or not the turn is smooth, so a user of the record has to look
// at the flag first. The motion's start stays an optional: 0 is a real angle and must not stand
// for a missing one.
BotAimTurn readBotAimTurn(const Value& record) {
    return {readDeadline(record),
            record[BOT_AIM_FROM_ANGLE].asNumber(),
            record[BOT_AIM_TARGET_ANGLE].asNumber(),
            record[BOT_AIM_DURATION_MS].asInt(),
            record[BOT_AIM_FINAL_DECISION].asBool(),
            record[BOT_AIM_SMOOTH].asBool(),
            record[BOT_AIM_START_DELAY_MS].asInt(),
            record[BOT_AIM_MOTION_ELAPSED_MS].asInt(),
            record[BOT_AIM_MOTION_DURATION_MS].asInt(),
            record[BOT_AIM_MOTION_FROM_ANGLE].optionalNumber()};
}

}  // namespace brannoc
