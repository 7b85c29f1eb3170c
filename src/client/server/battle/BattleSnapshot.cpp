/*
 * Turns the message of a whole battle state into a snapshot of the world, the actions and a record
 * of which parts the message held. The protocol's readers pick the raw records out, and the code
 * here converts them to the battle's own types. A section that was not sent stays empty as an
 * optional, which keeps it apart from one that was sent with nothing in it. Each reader owns its
 * source and stores it in the result once the last read from it is done.
 */
#include "client/server/battle/BattleSnapshot.h"

#include "battle/model/TerrainModel.h"
#include "battle/util/BattleReaders.h"
#include "battle/util/ReadByID.h"
#include "battle/util/TurnRecords.h"
#include "battle/util/WorldRecords.h"
#include "protocol/Battle.h"
#include "protocol/BattleOpening.h"
#include "protocol/TurnActions.h"
#include "protocol/WorldState.h"

#include <array>
#include <functional>

namespace brannoc {
namespace {

// Consumes the records, so callers move them in and must not read them again.
template <class T>
std::optional<battle::ByID<T>> byIDIf(std::optional<RecordsById<T>> records) {
    return records ? std::optional(battle::byID(std::move(*records))) : std::nullopt;
}

// Unlike `byIDIf`, it only reads the records and leaves them where they are.
template <class T, class Convert>
auto convertIf(const std::optional<T>& records, Convert convert) {
    return records ? std::optional(convert(*records)) : std::nullopt;
}

/// Each part of a whole state's message: its name in the logs, and the field that holds it.
struct PartKey {
    StatePart part;
    std::string_view name;
    StateField field;
};
// `all`, `of` and `names` walk this one table, so a part without a row here would be unknown to
// all three. The names come out in the order of the rows.
constexpr std::array PART_KEYS{PartKey{StatePart::Turn, "turn", StateField::Turn},
                               PartKey{StatePart::State, "state", StateField::StateName},
                               PartKey{StatePart::Duration, "duration", StateField::Duration},
                               PartKey{StatePart::Snapshot, "snapshot", StateField::Snapshot},
                               PartKey{StatePart::Actions, "actions", StateField::Actions}};

}  // namespace

StateParts::StateParts(std::initializer_list<StatePart> parts) {
    for (const StatePart part : parts)
        add(part);
}

StateParts StateParts::all() {
    StateParts parts;
    for (const PartKey& each : PART_KEYS)
        parts.add(each.part);
    return parts;
}

StateParts StateParts::of(const Value& message) {
    StateParts parts;
    for (const PartKey& each : PART_KEYS) {
        if (holds(message, each.field))
            parts.add(each.part);
    }
    return parts;
}

// The bits are taken unchecked; `names` passes over those that have no row in the table.
StateParts StateParts::fromBits(std::uint8_t bits) {
    StateParts parts;
    parts._bits = bits;
    return parts;
}

std::vector<std::string> StateParts::names() const {
    std::vector<std::string> names;
    for (const PartKey& each : PART_KEYS) {
        if (has(each.part))
            names.emplace_back(each.name);
    }
    return names;
}

BattleSnapshot BattleSnapshot::read(Value source) {
    WorldState world = readWorldState(source);
    BattleSnapshot snapshot;
    if (const std::optional<BattleLevels> levels = readBattleLevels(source))
        snapshot.levelRange = {levels->lowest, levels->highest};
    // Terrain that the model does not recognise as an update is left out, so `terrainData` then
    // stays empty.
    if (world.terrain && battle::TerrainModel::isUpdate(*world.terrain))
        snapshot.terrainData = std::move(world.terrain);
    snapshot.angles = byIDIf(std::move(world.angles));
    snapshot.powers = byIDIf(std::move(world.powers));
    snapshot.locations = byIDIf(std::move(world.locations));
    snapshot.healths = byIDIf(std::move(world.healths));
    snapshot.turrets = convertIf(world.turrets, battle::turretsOf);
    snapshot.mines = convertIf(world.mines, battle::minesOf);
    snapshot.turretHealths = byIDIf(std::move(world.turretHealths));
    snapshot.weapons = convertIf(world.weapons, battle::weaponsOf);
    snapshot.energies = byIDIf(std::move(world.energies));
    // Must follow the locations, which the fuel update is built with; if none were sent it gets an
    // empty map. The epoch is copied out first, because the next line moves the fuel record away.
    if (world.fuel) {
        snapshot.movementEpoch = world.fuel->epoch;
        snapshot.fuel = FuelUpdate::of(std::move(*world.fuel), snapshot.locations.value_or(battle::ByID<double>{}));
    }
    snapshot.userDecks = byIDIf(std::move(world.decks));
    snapshot.vanishedTankIds = std::move(world.vanishedTankIds);
    snapshot.controlRevisions = byIDIf(std::move(world.controlRevisions));
    snapshot.botAimTiming = std::move(world.botAimTiming);
    for (const auto& [id, turn] : world.botAimTurns)
        snapshot.botAimRotations[id] = BotAimRotation::of(turn);
    // The randoms are read from the same source as the world, not from the actions, which have
    // randoms of their own.
    snapshot.randoms = readShotVolley(source).randoms;
    // Moved only now, since the readers above still need it.
    snapshot.source = std::move(source);
    return snapshot;
}

BattleActions BattleActions::read(Value source) {
    BattleActions actions;
    ShotVolley volley = readShotVolley(source);
    actions.randoms = std::move(volley.randoms);
    actions.shotPlan = convertIf(volley.shots, battle::shotPlanOf);
    actions.heroScoreActions = convertIf(readHeroScores(source), battle::heroScoreActionsOf);
    HeroEffects effects = readHeroEffects(source);
    actions.frozenTankIds = std::move(effects.frozenTankIDs);
    if (effects.aimScrambles)
        actions.aimScrambledTankIds = battle::aimScrambledTankIds(*effects.aimScrambles);
    actions.iceDamageActions = convertIf(readIceDamages(source), battle::iceDamageActionsOf);
    // Stays empty unless the source names a winner, so a state in the middle of a battle has no
    // result.
    actions.result = BattleResult::read(source);
    actions.source = std::move(source);
    return actions;
}

BattleStatePayload BattleStatePayload::read(const Value& message) {
    StateChangeParts change = readStateChange(message);
    // The world and the actions are moved out of `change`, each to its own reader, while the parts
    // are taken from the untouched message. A match time that was not sent becomes -1, which keeps
    // it apart from a real 0.
    BattleStatePayload payload{.turn = change.heading.turn,
                               .state = change.heading.state,
                               .duration = change.heading.duration,
                               .snapshot = BattleSnapshot::read(std::move(change.sources.world)),
                               .actions = BattleActions::read(std::move(change.sources.actions)),
                               .matchRemaining = change.matchRemaining.value_or(-1),
                               .parts = StateParts::of(message)};
    return payload;
}

}  // namespace brannoc
