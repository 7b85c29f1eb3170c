/*
 * Turns a player's control sync, a movement answer and the teammates' picks into keyed documents
 * and back. Optional parts are written only when they are set, so the readers take a key's
 * presence as the sign that a part exists. The readers return a record even for an incomplete
 * document; the gap functions look at the raw keys, since a record filled with defaults no longer
 * shows what was absent.
 */
#include "protocol/BattleReplies.h"

#include "protocol/Account.h"
#include "protocol/AnswerKeys.h"
#include "protocol/Battle.h"
#include "protocol/BattleMoves.h"

namespace brannoc {

TypedObject controlSyncDocument(const ControlSync& sync) {
    TypedObject params{{KEY_DB_USER_ID, sync.userID}};
    params.putIf(KEY_CONTROL_ANGLE, singlePrecision(sync.angle))
        .putIf(KEY_CONTROL_POWER, singlePrecision(sync.power))
        .put(KEY_CONTROL_REVISION, sync.revision);
    if (sync.rotation)
        params.put(KEY_CONTROL_ROTATION, botAimTurnDocument(*sync.rotation));
    // `KEY_SUCCESS` goes out for a refusal too, because its presence alone tells the reader that
    // there is a verdict. A refusal for turn 7 is written as false, 7 and its reason.
    if (sync.fire)
        params.put(KEY_SUCCESS, sync.fire->accepted).put(KEY_TURN_NO, sync.fire->turn);
    params.putIf(KEY_CONTROL_WEAPON, sync.weapon);
    if (sync.fire && !sync.fire->reason.empty())
        params.put(KEY_REASON, sync.fire->reason);
    return params;
}

ControlSync readControlSync(const TypedObject& params) {
    ControlSync sync{.userID = params.getInt(KEY_DB_USER_ID),
                     .angle = params.optDouble(KEY_CONTROL_ANGLE),
                     .power = params.optDouble(KEY_CONTROL_POWER),
                     .revision = params.getInt(KEY_CONTROL_REVISION),
                     .weapon = params.optString(KEY_CONTROL_WEAPON)};
    if (params[KEY_CONTROL_ROTATION].isObject())
        sync.rotation = readBotAimTurn(params[KEY_CONTROL_ROTATION].toValue());
    if (params.has(KEY_SUCCESS))
        sync.fire = {params.getBool(KEY_SUCCESS), params.getInt(KEY_TURN_NO), params.getString(KEY_REASON)};
    return sync;
}

TypedObject movementAckDocument(const MovementAck& ack) {
    // Works on a copy, so that the reason can be taken out before `fuelBaselineDocument` runs and
    // be written below under the movement's own key.
    FuelBaseline baseline = ack.baseline;
    const std::string reason = std::exchange(baseline.correctionReason, {});
    // The cast rounds the position, so a location such as 0.1 need not compare equal once read
    // back.
    TypedObject params = fuelBaselineDocument(baseline).merge(
        {{KEY_MOVEMENT_EPOCH, ack.epoch}, {KEY_POSITION, static_cast<float>(ack.location)}});
    params.putIf(KEY_FUEL_REVISION, ack.fuelRevision)
        .put(KEY_CURRENT_FUEL, ack.fuel)
        .put(KEY_MAX_FUEL, ack.maxFuel)
        .put(KEY_MOVEMENT_CORRECTED, ack.corrected);
    if (!reason.empty())
        params.put(KEY_MOVEMENT_CORRECTION_REASON, reason);
    if (ack.baselines)
        params.put(KEY_FUEL_BASELINES, byIdDocument(*ack.baselines, fuelBaselineDocument));
    return params;
}

StringArray controlSyncGaps(const TypedObject& params) {
    return params.missing({KEY_DB_USER_ID});
}

MovementAck readMovementAck(const TypedObject& params) {
    const Value message = params.toValue();
    // One message is read twice: its top level as the player's own baseline, and as a fuel state
    // for everyone's. The -1 keeps a missing fuel apart from an empty tank's 0.
    return {.baseline = readFuelBaseline(message),
            .epoch = params.getInt(KEY_MOVEMENT_EPOCH),
            .location = params.getDouble(KEY_POSITION),
            .fuelRevision = params.optInt(KEY_FUEL_REVISION),
            .fuel = params.getInt(KEY_CURRENT_FUEL, -1),
            .maxFuel = params.getInt(KEY_MAX_FUEL),
            .corrected = params.getBool(KEY_MOVEMENT_CORRECTED),
            .baselines = readFuelState(message).baselines};
}

StringArray movementAckGaps(const TypedObject& params) {
    return params.missing({KEY_MOVEMENT_EPOCH, KEY_MOVEMENT_ACCEPTED_SEQUENCE, KEY_POSITION});
}

// The records are the whole document, with no key around them, so the reader treats the entire
// message as the map.
TypedObject teammateWeaponsDocument(const RecordsById<std::string>& weapons) {
    return byIdDocument(weapons);
}

RecordsById<std::string> readTeammateWeapons(const TypedObject& params) {
    return readById(params.toValue(), [](const Value& weapon) { return weapon.asText(); });
}

}  // namespace brannoc
