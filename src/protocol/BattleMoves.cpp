/*
 * Turns the records of a player's moves in a battle, and of the answers to them, into keyed
 * documents and back. The functions hold no state and come in pairs that share their keys, so a
 * key or wire type changed in one half has to change in the other. The writers narrow angles,
 * powers and positions to float, so a value that has gone out and come back may differ slightly
 * from the double it began as. The readers report no failure: they fill a whole record from
 * whatever the document holds.
 */
#include "protocol/BattleMoves.h"

#include "protocol/Account.h"
#include "protocol/AnswerKeys.h"
#include "protocol/Battle.h"
#include "protocol/PlayerCards.h"
#include "protocol/Reading.h"
#include "protocol/Tutorial.h"

#include <limits>
#include <string_view>

namespace brannoc {
namespace {

/// A number, where the field holds one.
std::optional<double> numberAt(const TypedObject& params, std::string_view key) {
    // The kind is tested before the conversion, so that a caller can tell a real 0 from nothing:
    // an angle of 0 reads as 0.0, a missing one or a text as no value.
    return params[key].isNumber() ? std::optional(params[key].asDouble()) : std::nullopt;
}

}  // namespace

std::optional<float> singlePrecision(std::optional<double> value) {
    // Nothing stays nothing, so that `putIf` can leave the key out. A double of 0.1 goes out as
    // the nearest float and reads back as about 0.1000000015, so aims are not to be compared
    // exactly with what was sent.
    return value ? std::optional(static_cast<float>(*value)) : std::nullopt;
}

TypedObject battleControlRequest(const BattleControl& control) {
    TypedObject params;
    params.putIf(KEY_CONTROL_ANGLE, singlePrecision(control.angle))
        .putIf(KEY_CONTROL_POWER, singlePrecision(control.power))
        .putIf(KEY_CONTROL_FIRE, control.fire);
    // The weapon has to be tested before it is dereferenced. One that is set but empty is still
    // handed on, unlike one that is not set.
    if (control.weapon)
        params.putText(KEY_CONTROL_WEAPON, *control.weapon);
    params.putIf(KEY_TURN_NO, control.turn)
        .putIf(KEY_MOVEMENT_EPOCH, control.movementEpoch)
        .putIf(KEY_MOVEMENT_SEQUENCE, control.movementSequence)
        .putIf(KEY_MOVEMENT_GENERATION, control.movementGeneration)
        .putIf(KEY_CONTROL_REVISION, control.revision);
    return params;
}

BattleControl readBattleControl(const TypedObject& params) {
    // Designated initialisers must follow the order of the struct's members, so a new field needs
    // the same place in both.
    return {.angle = numberAt(params, KEY_CONTROL_ANGLE),
            .power = numberAt(params, KEY_CONTROL_POWER),
            .fire = params.optBool(KEY_CONTROL_FIRE),
            .weapon = params.optString(KEY_CONTROL_WEAPON),
            .turn = params.optInt(KEY_TURN_NO),
            .movementEpoch = params.optInt(KEY_MOVEMENT_EPOCH),
            .movementSequence = params.optInt(KEY_MOVEMENT_SEQUENCE),
            .movementGeneration = params.optInt(KEY_MOVEMENT_GENERATION),
            .revision = params.optInt(KEY_CONTROL_REVISION)};
}

TypedObject movementSampleRequest(const MovementSample& sample) {
    return {{KEY_MOVEMENT_EPOCH, sample.epoch},
            {KEY_MOVEMENT_SEQUENCE, sample.sequence},
            {KEY_POSITION, static_cast<float>(sample.positionX)},
            {KEY_MOVEMENT_NEXT_DIRECTION, sample.nextDirection},
            {KEY_MOVEMENT_FINAL, sample.finalSample},
            {KEY_MOVEMENT_GENERATION, sample.generation},
            {KEY_MOVEMENT_DRIVING_MS, sample.drivingMs}};
}

MovementSample readMovementSample(const TypedObject& params) {
    // A missing position becomes NaN and not 0, which would pass for a real place on the field. As
    // NaN equals nothing, such a sample does not even compare equal to its own copy; test it with
    // `std::isnan`.
    return {.epoch = params.getInt(KEY_MOVEMENT_EPOCH),
            .sequence = params.getInt(KEY_MOVEMENT_SEQUENCE),
            .positionX = numberAt(params, KEY_POSITION).value_or(std::numeric_limits<double>::quiet_NaN()),
            .nextDirection = params.getInt(KEY_MOVEMENT_NEXT_DIRECTION),
            .finalSample = params.getBool(KEY_MOVEMENT_FINAL),
            .generation = params.getInt(KEY_MOVEMENT_GENERATION),
            .drivingMs = params.getDouble(KEY_MOVEMENT_DRIVING_MS)};
}

TypedObject weaponPickRequest(const std::string& weaponID) {
    TypedObject params;
    // The pick travels under the same key as the weapon of a control, so changing what that key
    // holds touches both documents.
    params.putText(KEY_CONTROL_WEAPON, weaponID);
    return params;
}

std::string readWeaponPick(const TypedObject& params) {
    return params.getString(KEY_CONTROL_WEAPON);
}

TypedObject positionsDeltaDocument(const PositionsDelta& delta) {
    // Entry i of each list belongs to the same player, so the order must be kept. The range
    // constructor narrows each position to float on the way.
    return {{KEY_MOVEMENT_EPOCH, delta.epoch},
            {KEY_MOVEMENT_PLAYER_IDS, delta.playerIDs},
            {KEY_MOVEMENT_SEQUENCES, delta.sequences},
            {KEY_MOVEMENT_POSITIONS, std::vector<float>(delta.positions.begin(), delta.positions.end())}};
}

PositionsDelta readPositionsDelta(const TypedObject& params) {
    // The values go by position into the struct. The ids and the sequences are both lists of ints,
    // so swapping them would still compile.
    return {params.getInt(KEY_MOVEMENT_EPOCH), params.getInts(KEY_MOVEMENT_PLAYER_IDS),
            params.getInts(KEY_MOVEMENT_SEQUENCES), params.getDoubles(KEY_MOVEMENT_POSITIONS)};
}

TypedObject weaponSelectionDocument(const WeaponSelection& selection) {
    TypedObject answer;
    // Only the success is written in every case; each other field goes out just where it is set.
    answer.putIf(KEY_DB_USER_ID, selection.userID)
        .putIf(KEY_CARTRIDGE_ID, selection.cartridgeID)
        .putIf(KEY_LEVEL, selection.level)
        .put(KEY_SUCCESS, selection.success)
        .putIf(KEY_REASON, selection.reason);
    return answer;
}

WeaponSelection readWeaponSelection(const TypedObject& params) {
    return {params.getBool(KEY_SUCCESS), params.optInt(KEY_DB_USER_ID), params.optString(KEY_CARTRIDGE_ID),
            params.optInt(KEY_LEVEL), params.optString(KEY_REASON)};
}

TypedObject battleEmoteRequest(const std::string& emoteID) {
    return {{KEY_EMOTE_ID, emoteID}};
}

std::string readBattleEmoteRequest(const TypedObject& params) {
    return params.getString(KEY_EMOTE_ID);
}

TypedObject battleEmoteDocument(const BattleEmote& emote) {
    return {{KEY_DB_USER_ID, emote.userID}, {KEY_EMOTE_ID, emote.emoteID}};
}

BattleEmote readBattleEmote(const TypedObject& params) {
    return {params.getInt(KEY_DB_USER_ID), params.getString(KEY_EMOTE_ID)};
}

TypedObject tutorialStepCompletionRequest(const TutorialStepCompletion& completion) {
    TypedObject params;
    // The three ids are written unconditionally, the aim only where the completion has one, as a
    // step that is merely read has none.
    params.putText(KEY_TUTORIAL_STEP_ID, completion.stepId)
        .putText(KEY_TUTORIAL_ACTIVATION_ID, completion.activationId)
        .putText(KEY_TUTORIAL_REQUEST_ID, completion.requestId)
        .putIf(KEY_CONTROL_ANGLE, singlePrecision(completion.angle))
        .putIf(KEY_CONTROL_POWER, singlePrecision(completion.power));
    return params;
}

TutorialStepCompletion readTutorialStepCompletion(const TypedObject& params) {
    return {.stepId = params.getString(KEY_TUTORIAL_STEP_ID),
            .activationId = params.getString(KEY_TUTORIAL_ACTIVATION_ID),
            .requestId = params.getString(KEY_TUTORIAL_REQUEST_ID),
            .angle = numberAt(params, KEY_CONTROL_ANGLE),
            .power = numberAt(params, KEY_CONTROL_POWER)};
}

TypedObject tutorialStepResultDocument(const TutorialStepResult& result) {
    TypedObject answer;
    // An empty reason is left out of the document instead of being sent as an empty text.
    answer.putIf(KEY_TUTORIAL_REQUEST_ID, result.requestID)
        .putIf(KEY_TUTORIAL_STEP_ID, result.stepId)
        .putIf(KEY_TUTORIAL_ACTIVATION_ID, result.activationId)
        .put(KEY_SUCCESS, result.success)
        .putIf(KEY_REASON, textUnlessEmpty(result.reason));
    return answer;
}

TutorialStepResult readTutorialStepResult(const TypedObject& params) {
    // The order is that of the struct's members. Three of them are optional texts, so a swap would
    // go unnoticed by the compiler.
    return {params.optString(KEY_TUTORIAL_REQUEST_ID), params.getBool(KEY_SUCCESS), params.getString(KEY_REASON),
            params.optString(KEY_TUTORIAL_STEP_ID), params.optString(KEY_TUTORIAL_ACTIVATION_ID)};
}

}  // namespace brannoc
