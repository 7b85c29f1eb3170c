#include "client/server/battle/BattleStateTraffic.h"

#include "client/server/battle/BattleEntryTraffic.h"
#include "client/server/battle/BattleEvents.h"
#include "client/server/battle/BattleLogSequence.h"
#include "client/server/battle/BattleStateLog.h"
#include "client/server/hub/HubDiagnostics.h"
#include "platform/core/Runtime.h"
#include "protocol/Literature.h"

namespace brannoc {

BattleStateTraffic& BattleStateTraffic::instance() {
    return service<BattleStateTraffic>();
}

BattleStateTraffic::BattleStateTraffic() {
    route(CMD_BATTLE_CHANGE_STATE, &BattleStateTraffic::onChangeState);
    route(CMD_BATTLE_STATE_REFRESH, &BattleStateTraffic::onRefresh);
    route(CMD_BATTLE_FUEL_SYNC, &BattleStateTraffic::onFuelSync);
    route(CMD_BATTLE_START_COUNTDOWN, &BattleStateTraffic::onCountdown);
}

void BattleStateTraffic::onChangeState(const TypedObject& params) {
    BattleLogSequence::instance().applyStateTransition(params.getString(KEY_BATTLE_STATE_NAME));
    const StringArray missing = params.missing(
        {KEY_BATTLE_SNAPSHOT, KEY_BATTLE_ACTIONS, KEY_BATTLE_STATE_NAME, KEY_BATTLE_STATE_TIME, KEY_TURN_NO});
    if (missing.empty()) {
        onWholeChange(params);
    } else {
        onPiecewiseChange(params);
    }
}

void BattleStateTraffic::onWholeChange(const TypedObject& params) {
    BattleStatePayload payload = BattleStatePayload::read(params.toValue());
    if (payload.actions.result)
        BattleEntryTraffic::instance().finishEnteredAttempt();
    publish(UPDATE_BATTLE_STATE_PAYLOAD, std::move(payload));
}

void BattleStateTraffic::onPiecewiseChange(const TypedObject& params) {
    const Value message = params.toValue();
    logBattleStateSnapshot(message, StateLogKind::Fresh);
    publishPieces(CMD_BATTLE_CHANGE_STATE, params, message);

    if (const auto result = BattleResult::read(message)) {
        if (!requireKeys(CMD_BATTLE_CHANGE_STATE, params, {KEY_ADDED_STATS, KEY_BATTLE_CHEST_RESULT}))
            return;
        BattleEntryTraffic::instance().finishEnteredAttempt();
        publish(UPDATE_BATTLE_WINNER, *result);
    }
    if (!requireKeys(CMD_BATTLE_CHANGE_STATE, params, {KEY_BATTLE_STATE_NAME}))
        return;
    BattleStateRecord record{.state = battle::parseBattleState(params.getString(KEY_BATTLE_STATE_NAME)),
                             .matchRemaining = params.optInt(KEY_BATTLE_MATCH_REMAINING),
                             .movementEpoch = params.optInt(KEY_MOVEMENT_EPOCH)};
    if (params.has(KEY_VANISHED_TANK_IDS))
        record.vanishedTankIds = params.getInts(KEY_VANISHED_TANK_IDS);
    publish(UPDATE_BATTLE_STATE, record);
}

void BattleStateTraffic::onRefresh(const TypedObject& params) {
    const Value message = params.toValue();
    logBattleStateSnapshot(message, StateLogKind::Refresh);
    publishPieces(CMD_BATTLE_STATE_REFRESH, params, message);
}

void BattleStateTraffic::publishPieces(std::string_view response, const TypedObject& params, const Value& message) {
    const BattleSnapshot world = BattleSnapshot::read(message);
    const BattleActions actions = BattleActions::read(message);
    std::optional<battle::BattleState> state;
    if (message.has(KEY_BATTLE_STATE_NAME))
        state = battle::parseBattleState(message[KEY_BATTLE_STATE_NAME].asText());

    // A piece of the wrong kind is reported, and the others still go out.
    const auto sent = [&](std::string_view key, bool readable) {
        if (message.has(key) && !readable)
            HubDiagnostics::instance().logMissingExtensionParams(response, {std::string(key)}, &params,
                                                                 Severity::Error);
        return readable;
    };
    // A refresh leaves alone what only a new state may change.
    const bool isChange = response == CMD_BATTLE_CHANGE_STATE;

    if (isChange && actions.randoms)
        publish(UPDATE_RANDOM_NUMBER_ARRAY, *actions.randoms);
    if (message.has(KEY_BATTLE_STATE_TIME))
        publish(UPDATE_BATTLE_STATE_DURATION, message[KEY_BATTLE_STATE_TIME].asInt());
    if (sent(KEY_BATTLE_TERRAIN_DATA, world.terrainData.has_value()))
        publish(UPDATE_TERRAIN, *world.terrainData);
    if (isChange && sent(KEY_PLAYER_AIM_ANGLES, world.angles.has_value()))
        publish(UPDATE_BATTLE_AIM_ANGLES, {*world.angles, state});
    if (isChange && sent(KEY_PLAYER_AIM_POWERS, world.powers.has_value()))
        publish(UPDATE_BATTLE_AIM_POWERS, {*world.powers, state});
    if (isChange && sent(KEY_PLAYER_LOCATIONS, world.locations.has_value()))
        publish(UPDATE_BATTLE_LOCATIONS, *world.locations);
    if (sent(KEY_PLAYER_HEALTHS, world.healths.has_value()))
        publish(UPDATE_BATTLE_HEALTHS, *world.healths);
    if (sent(KEY_TURRET_DATA, world.turrets.has_value()))
        publish(UPDATE_BATTLE_TURRETS, {*world.turrets, message[KEY_TURRET_DATA]});
    if (sent(KEY_MINE_DATA, world.mines.has_value()))
        publish(UPDATE_BATTLE_MINES, {*world.mines, message[KEY_MINE_DATA]});
    if (sent(KEY_TURRET_HEALTHS, world.turretHealths.has_value()))
        publish(UPDATE_BATTLE_TURRET_HEALTHS, *world.turretHealths);
    if (sent(KEY_HERO_SCORE_ACTIONS, message[KEY_HERO_SCORE_ACTIONS].isArray()))
        publish(HERO_SCORE_ACTION, {actions.heroScoreActions, message[KEY_HERO_SCORE_ACTIONS]});
    if (isChange && sent(KEY_HERO_FROZEN_TANK_IDS, actions.frozenTankIds.has_value()))
        publish(UPDATE_BATTLE_FROZEN_TANK_IDS, *actions.frozenTankIds);
    if (isChange && sent(KEY_HERO_AIM_SCRAMBLES, actions.aimScrambledTankIds.has_value()))
        publish(UPDATE_BATTLE_AIM_SCRAMBLES, {*actions.aimScrambledTankIds, message[KEY_HERO_AIM_SCRAMBLES]});
    if (isChange && sent(KEY_PLAYER_WEAPON_IDS, world.weapons.has_value()))
        publish(UPDATE_BATTLE_WEAPONS, {*world.weapons, state});
    if (isChange && sent(KEY_CURRENT_ENERGIES, world.energies.has_value()))
        publish(UPDATE_BATTLE_ENERGIES, *world.energies);
    if (sent(KEY_CURRENT_FUELS, world.fuel.has_value()))
        publishFuels(message);
    if (isChange && sent(KEY_USER_DECKS, world.userDecks.has_value()))
        publish(UPDATE_BATTLE_USER_DECKS, *world.userDecks);
}

void BattleStateTraffic::onFuelSync(const TypedObject& params) {
    if (params[KEY_CURRENT_FUELS].isObject()) {
        publishFuels(params.toValue());
    } else {
        HubDiagnostics::instance().logMissingExtensionParams(CMD_BATTLE_FUEL_SYNC, {KEY_CURRENT_FUELS}, &params,
                                                             Severity::Error);
    }
}

void BattleStateTraffic::publishFuels(const Value& message) const {
    FuelUpdate update = FuelUpdate::read(message);
    update.maxFuel = update.maxFuel.value_or(0);
    publish(UPDATE_BATTLE_FUELS, std::move(update));
}

void BattleStateTraffic::onCountdown(const TypedObject& params) {
    if (requireKeys(CMD_BATTLE_START_COUNTDOWN, params, {KEY_BATTLE_READY_TIMEOUT, KEY_BATTLE_READY_REMAINING})) {
        publish(BATTLE_START_COUNTDOWN,
                {params.getInt(KEY_BATTLE_READY_TIMEOUT), params.getInt(KEY_BATTLE_READY_REMAINING)});
    }
}

}  // namespace brannoc
