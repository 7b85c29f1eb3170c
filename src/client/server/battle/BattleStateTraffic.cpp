/*
 * Receives four of the server's battle commands and publishes at most one event for each message.
 * A change of state with all its parts goes through onWholeChange as a single payload; any other
 * goes through onPiecewiseChange, which shares readPieces with the refresh. readPieces reads
 * everything the message has, then strips what that kind of message may not change and reports
 * fields that are present but gave no value. Pieces and whole payloads go out under the same
 * event, so its listeners have to take both types.
 */
#include "client/server/battle/BattleStateTraffic.h"

#include "battle/model/BattleState.h"
#include "battle/util/ReadByID.h"
#include "client/server/battle/BattleEntryTraffic.h"
#include "client/server/battle/BattleEvents.h"
#include "client/server/battle/BattleLogSequence.h"
#include "client/server/battle/BattleStateLog.h"
#include "client/server/hub/HubDiagnostics.h"
#include "platform/core/Runtime.h"
#include "protocol/Battle.h"
#include "protocol/Matchmaking.h"
#include "protocol/PlayerCards.h"
#include "protocol/WorldState.h"

namespace brannoc {
namespace {

/// Fuels that come loose carry a maximum, 0 when the message names none.
void settleMaxFuel(std::optional<FuelUpdate>& fuel) {
    if (fuel)
        fuel->maxFuel = fuel->maxFuel.value_or(0);
}

}  // namespace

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
    const Value message = params.toValue();
    const StateFields fields = readStateFields(message);
    // Comes before the branches, so that the log sequence has the new state's name by the time
    // onPiecewiseChange writes its lines.
    BattleLogSequence::instance().applyStateTransition(fields.stateName);
    // With every part but the actions, the set holds bits 01111 of 11111; the missing 10000 is not
    // empty, so the message is taken piece by piece.
    if (StateParts::of(message).missingOf(StateParts::all()).empty()) {
        onWholeChange(message);
    } else {
        onPiecewiseChange(params, message, fields);
    }
}

void BattleStateTraffic::onWholeChange(const Value& message) {
    BattleStatePayload payload = BattleStatePayload::read(message);
    // The result has to be looked at before the payload is moved into the event.
    if (payload.actions.result)
        BattleEntryTraffic::instance().finishEnteredAttempt();
    publish(UPDATE_BATTLE_STATE, std::move(payload));
}

void BattleStateTraffic::onPiecewiseChange(const TypedObject& params, const Value& message, const StateFields& fields) {
    logBattleStateSnapshot(message, StateLogKind::Fresh);
    BattleStatePieces pieces = readPieces(CMD_BATTLE_CHANGE_STATE, params, message, fields);

    // A result counts only together with the added stats and the chest result. Without them it
    // alone is dropped, and the other pieces are still published; a message with no result is not
    // asked for them.
    if (pieces.actions.result &&
        !requireKeys(CMD_BATTLE_CHANGE_STATE, params,
                     missingFields(message, {StateField::AddedStats, StateField::ChestResult}))) {
        pieces.actions.result.reset();
    }
    // Tested again because the result may just have been dropped, and then the entered attempt
    // must stay open.
    if (pieces.actions.result)
        BattleEntryTraffic::instance().finishEnteredAttempt();
    // Without a state name `change` stays unset, and the pieces go out as updates within the
    // current state.
    if (requireKeys(CMD_BATTLE_CHANGE_STATE, params, missingFields(message, {StateField::StateName}))) {
        // A name that gives no state counts as None. The vanished tanks come from `fields`, since
        // readPieces has cleared the world's copy.
        pieces.change = {.state = fields.state.value_or(battle::BattleState::None),
                         .matchRemaining = fields.matchRemaining,
                         .vanishedTankIds = fields.vanishedTankIds,
                         .movementEpoch = fields.movementEpoch};
    }
    publish(UPDATE_BATTLE_STATE, std::move(pieces));
}

void BattleStateTraffic::onRefresh(const TypedObject& params) {
    const Value message = params.toValue();
    logBattleStateSnapshot(message, StateLogKind::Refresh);
    publish(UPDATE_BATTLE_STATE, readPieces(CMD_BATTLE_STATE_REFRESH, params, message, readStateFields(message)));
}

BattleStatePieces BattleStateTraffic::readPieces(std::string_view response, const TypedObject& params,
                                                 const Value& message, const StateFields& fields) {
    BattleStatePieces pieces{.world = BattleSnapshot::read(message), .actions = BattleActions::read(message)};
    BattleSnapshot& world = pieces.world;
    BattleActions& actions = pieces.actions;
    // A refresh leaves alone what only a new state may change.
    const bool isChange = response == CMD_BATTLE_CHANGE_STATE;
    // A piece of the wrong kind is reported, and the others still count.
    const auto keep = [&]<class T>(std::optional<T>& piece, StateField field, bool onlyInAChange) {
        // On a refresh, a piece meant for changes is dropped without a report. Otherwise a field
        // that the message holds but that left its piece empty is reported, and the piece stays
        // empty.
        if (onlyInAChange && !isChange) {
            piece.reset();
        } else if (holds(message, field) && !piece) {
            HubDiagnostics::instance().logMissingExtensionParams(response, {std::string(keyOf(field))}, &params,
                                                                 Severity::Error);
        }
    };

    // What only a whole change applies. The randoms come once in the message, and count as the actions'.
    world.levelRange.reset();
    // From here to the ice damage, pieces are cleared for changes and refreshes alike, and without
    // a report.
    world.controlRevisions.reset();
    world.botAimTiming.reset();
    world.botAimRotations.clear();
    world.randoms.reset();
    world.vanishedTankIds.reset();
    actions.shotPlan.reset();
    actions.iceDamageActions.reset();
    // A refresh cannot end the battle or bring new randoms.
    if (!isChange) {
        actions.randoms.reset();
        actions.result.reset();
    }
    pieces.duration = fields.duration;
    keep(world.terrainData, StateField::Terrain, false);
    keep(world.angles, StateField::Angles, true);
    keep(world.powers, StateField::Powers, true);
    keep(world.locations, StateField::Locations, true);
    keep(world.healths, StateField::Healths, false);
    keep(world.turrets, StateField::Turrets, false);
    keep(world.mines, StateField::Mines, false);
    keep(world.turretHealths, StateField::TurretHealths, false);
    keep(actions.heroScoreActions, StateField::HeroScores, false);
    keep(actions.frozenTankIds, StateField::FrozenTanks, true);
    keep(actions.aimScrambledTankIds, StateField::AimScrambles, true);
    keep(world.weapons, StateField::Weapons, true);
    keep(world.energies, StateField::Energies, true);
    keep(world.fuel, StateField::Fuels, false);
    keep(world.userDecks, StateField::Decks, true);
    // Follows the check of the fuels, so fuels that could not be read stay absent and get no
    // maximum of 0.
    settleMaxFuel(world.fuel);
    return pieces;
}

void BattleStateTraffic::onFuelSync(const TypedObject& params) {
    // A sync holds the fuels alone: they count where they are a map.
    WorldState world = readWorldState(params.toValue());
    if (!world.fuel) {
        HubDiagnostics::instance().logMissingExtensionParams(
            CMD_BATTLE_FUEL_SYNC, {std::string(keyOf(StateField::Fuels))}, &params, Severity::Error);
        return;
    }
    BattleStatePieces pieces;
    // The locations travel inside the fuel update, not as the world's own, and are an empty map
    // when the sync has none.
    pieces.world.fuel =
        FuelUpdate::of(std::move(*world.fuel), battle::byID(world.locations.value_or(RecordsById<double>{})));
    settleMaxFuel(pieces.world.fuel);
    publish(UPDATE_BATTLE_STATE, std::move(pieces));
}

void BattleStateTraffic::onCountdown(const TypedObject& params) {
    // The check for gaps comes first because value() throws when the reader returns nothing.
    if (requireKeys(CMD_BATTLE_START_COUNTDOWN, params, startCountdownGaps(params)))
        publish(BATTLE_START_COUNTDOWN, readStartCountdown(params.toValue()).value());
}

}  // namespace brannoc
