/*
 * Translates a battle's world, its placed objects and its state changes between records and
 * messages. Most of the world's parts are maps by id, written through putById and read back
 * through readIfObject and readById, with an absent part kept distinct from an empty one. A state
 * change nests the world and the actions under a key each beside its heading; inFieldForm lifts
 * both up to the heading's level, and withActions adds to the nested actions. The writer and
 * reader of a record must change together, since they share keys but no common field list.
 */
#include "protocol/WorldState.h"

#include "protocol/Battle.h"
#include "protocol/BotAim.h"
#include "protocol/PlayerCards.h"
#include "protocol/WireNames.h"

#include <functional>
#include <utility>

namespace brannoc {
namespace {

// A field that is missing or of another type gives nothing, while an empty object still goes to
// the reader and gives a present, empty result. The optional's type follows from what the reader
// returns.
template <class Read>
auto readIfObject(const Value& field, Read read) {
    return field.isObject() ? std::optional(std::invoke(read, field)) : std::nullopt;
}

// Tests whether the map is present, not whether it has entries, so an empty map is still put under
// its key. The default writer passes each entry through unchanged, which suits plain numbers;
// records bring their own.
template <class T, class Write = std::identity>
void putById(TypedObject& message, std::string_view key, const std::optional<RecordsById<T>>& records,
             Write write = {}) {
    if (records)
        message.put(key, byIdDocument(*records, write));
}

TypedArray idList(const std::vector<int>& ids) {
    return {ids.begin(), ids.end()};
}

/// A deck goes as a list of texts, each of its own type.
TypedArray deckList(const std::vector<std::string>& cards) {
    return {cards.begin(), cards.end()};
}

RecordsById<double> readNumbers(const Value& map) {
    return readById(map, [](const Value& entry) { return entry.asNumber(); });
}

RecordsById<int> readIntegers(const Value& map) {
    return readById(map, [](const Value& entry) { return entry.asInt(); });
}

void putPlacement(TypedObject& record, const FieldPlacement& placement) {
    record.put(KEY_PLAYER_ID, placement.ownerID)
        .put(KEY_TEAM_ID, placement.teamID)
        .putIf(KEY_X, placement.x)
        .putIf(KEY_Y, placement.y)
        .put(KEY_LEVEL, placement.level);
}

// The braces fill the members by position, so this order must follow FieldPlacement's declaration.
// Owner and team are both read as ints, so swapping them would still compile and give objects to
// the wrong side.
FieldPlacement readPlacement(const Value& record) {
    return {record[KEY_PLAYER_ID].asInt(), record[KEY_TEAM_ID].asInt(), record[KEY_X].optionalNumber(),
            record[KEY_Y].optionalNumber(), record[KEY_LEVEL].asInt()};
}

// Filled by position as well: the last three are all ints, so the compiler would not notice two of
// them changing places.
MineBlast readBlast(const Value& record) {
    return {record[MINE_MAX_DAMAGE].asNumber(), record[MINE_DAMAGE_RANGE].asInt(),
            record[MINE_DESTRUCTION_RANGE].asInt(), record[MINE_DESTRUCTION_METHOD].asInt()};
}

}  // namespace

// The keys stand in the order of StateField's values, as the value is the index. The table's
// length is checked when compiling: 22 keys require ChestResult to be value 21. Two keys in the
// wrong order pass that check, and a value added after ChestResult needs both its key and a new
// last value here, or the index runs past the end.
std::string_view keyOf(StateField field) {
    static constexpr auto KEYS = wireTable<StateField::ChestResult>(
        KEY_TURN_NO, KEY_BATTLE_STATE_NAME, KEY_BATTLE_STATE_TIME, KEY_BATTLE_SNAPSHOT, KEY_BATTLE_ACTIONS,
        KEY_BATTLE_TERRAIN_DATA, KEY_PLAYER_AIM_ANGLES, KEY_PLAYER_AIM_POWERS, KEY_PLAYER_LOCATIONS, KEY_PLAYER_HEALTHS,
        KEY_TURRET_DATA, KEY_MINE_DATA, KEY_TURRET_HEALTHS, KEY_PLAYER_WEAPON_IDS, KEY_CURRENT_ENERGIES,
        KEY_CURRENT_FUELS, KEY_USER_DECKS, KEY_HERO_SCORE_ACTIONS, KEY_HERO_FROZEN_TANK_IDS, KEY_HERO_AIM_SCRAMBLES,
        KEY_ADDED_STATS, KEY_BATTLE_CHEST_RESULT);
    return KEYS[static_cast<std::size_t>(field)];
}

// Presence alone counts; the type of what stands under the key is not looked at.
bool holds(const Value& message, StateField field) {
    return message.has(keyOf(field));
}

// Keeps the order in which the fields were asked for; an empty result means that the message has
// them all.
StringArray missingFields(const Value& message, std::initializer_list<StateField> fields) {
    StringArray missing;
    for (const StateField field : fields) {
        if (!holds(message, field))
            missing.emplace_back(keyOf(field));
    }
    return missing;
}

TypedObject turretPlacementDocument(const TurretPlacement& turret) {
    TypedObject record{{KEY_OBJECT_ID, turret.kind}};
    putPlacement(record, turret);
    return record.putIf(KEY_HEALTH, turret.health);
}

// The shared placement comes first because it is the base part of the record, then the turret's
// own members in their order.
TurretPlacement readTurretPlacement(const Value& record) {
    return {readPlacement(record), record[KEY_OBJECT_ID].asText(), record[KEY_HEALTH].optionalNumber()};
}

TypedObject minePlacementDocument(const MinePlacement& mine) {
    TypedObject record;
    putPlacement(record, mine);
    record.put(KEY_WEAPON_ID, mine.weaponID).putIf(KEY_RADIUS, mine.radius).putIf(KEY_GRAPHIC_NAME, mine.graphicName);
    // The four blast values go as one nested object, or not at all, so a mine without them reads
    // back with no blast instead of one full of zeros.
    if (mine.blast) {
        record.put(KEY_MINE_PROPERTIES, TypedObject{{MINE_MAX_DAMAGE, mine.blast->maxDamage},
                                                    {MINE_DAMAGE_RANGE, mine.blast->damageRange},
                                                    {MINE_DESTRUCTION_RANGE, mine.blast->destructionRange},
                                                    {MINE_DESTRUCTION_METHOD, mine.blast->destructionMethod}});
    }
    return record;
}

MinePlacement readMinePlacement(const Value& record) {
    return {readPlacement(record), record[KEY_WEAPON_ID].asText(), record[KEY_RADIUS].optionalNumber(),
            record[KEY_GRAPHIC_NAME].optionalText(), readIfObject(record[KEY_MINE_PROPERTIES], readBlast)};
}

TypedObject worldStateDocument(const WorldState& world) {
    TypedObject message;
    if (world.terrain)
        message.put(KEY_BATTLE_TERRAIN_DATA, LongText{*world.terrain});
    putById(message, KEY_PLAYER_AIM_ANGLES, world.angles);
    putById(message, KEY_PLAYER_AIM_POWERS, world.powers);
    putById(message, KEY_PLAYER_LOCATIONS, world.locations);
    putById(message, KEY_PLAYER_HEALTHS, world.healths);
    putById(message, KEY_TURRET_DATA, world.turrets, turretPlacementDocument);
    putById(message, KEY_TURRET_HEALTHS, world.turretHealths);
    putById(message, KEY_MINE_DATA, world.mines, minePlacementDocument);
    if (world.vanishedTankIds)
        message.put(KEY_VANISHED_TANK_IDS, idList(*world.vanishedTankIds));
    putById(message, KEY_CURRENT_ENERGIES, world.energies);
    putById(message, KEY_USER_DECKS, world.decks, deckList);
    putById(message, KEY_CONTROL_REVISIONS, world.controlRevisions);
    putById(message, KEY_PLAYER_WEAPON_IDS, world.weapons, tankWeaponDocument);
    if (world.botAimTiming)
        message.put(KEY_CONTROL_AIM_TIMING, botAimTimingDocument(*world.botAimTiming));
    // The turns are a plain map, not an optional one, so having none is written as no key, and
    // here absent and empty mean the same.
    if (!world.botAimTurns.empty())
        message.put(KEY_BOT_AIM_ROTATIONS, byIdDocument(world.botAimTurns, botAimTurnDocument));
    // The fuel's fields are merged in at the message's own level, not nested under a key of their
    // own, which is why the reader hands readFuelState the whole message.
    if (world.fuel)
        message.merge(fuelStateDocument(*world.fuel));
    return message;
}

// Checks the type of most parts before reading them, so a field of the wrong type counts as absent
// and not as an empty part. For the fuel, the current fuels being an object decides whether the
// whole fuel state is read.
WorldState readWorldState(const Value& message) {
    return {.terrain = message[KEY_BATTLE_TERRAIN_DATA].optionalText(),
            .angles = readIfObject(message[KEY_PLAYER_AIM_ANGLES], readNumbers),
            .powers = readIfObject(message[KEY_PLAYER_AIM_POWERS], readNumbers),
            .locations = readIfObject(message[KEY_PLAYER_LOCATIONS], readNumbers),
            .healths = readIfObject(message[KEY_PLAYER_HEALTHS], readNumbers),
            .turrets = readIfObject(message[KEY_TURRET_DATA],
                                    [](const Value& map) { return readById(map, readTurretPlacement); }),
            .turretHealths = readIfObject(message[KEY_TURRET_HEALTHS], readNumbers),
            .mines =
                readIfObject(message[KEY_MINE_DATA], [](const Value& map) { return readById(map, readMinePlacement); }),
            .vanishedTankIds = message[KEY_VANISHED_TANK_IDS].isArray()
                                   ? std::optional(message[KEY_VANISHED_TANK_IDS].asInts())
                                   : std::nullopt,
            .energies = readIfObject(message[KEY_CURRENT_ENERGIES], readIntegers),
            .decks = readIfObject(
                message[KEY_USER_DECKS],
                [](const Value& map) { return readById(map, [](const Value& deck) { return deck.asTexts(); }); }),
            .controlRevisions = readIfObject(message[KEY_CONTROL_REVISIONS], readIntegers),
            .weapons = readIfObject(message[KEY_PLAYER_WEAPON_IDS],
                                    [](const Value& map) { return readById(map, readTankWeapon); }),
            .botAimTiming = readBotAimTiming(message[KEY_CONTROL_AIM_TIMING]),
            .botAimTurns = readById(message[KEY_BOT_AIM_ROTATIONS], readBotAimTurn),
            .fuel = message[KEY_CURRENT_FUELS].isObject() ? std::optional(readFuelState(message)) : std::nullopt};
}

// The remaining match time stands beside the snapshot and the actions, where readStateChange and
// readStateFields look for it.
TypedObject stateChangeDocument(const StateChange& change) {
    TypedObject message = stateHeadingDocument(change.heading);
    message.put(KEY_BATTLE_SNAPSHOT, worldStateDocument(change.world)).put(KEY_BATTLE_ACTIONS, change.actions);
    return message.putIf(KEY_BATTLE_MATCH_REMAINING, change.matchRemaining);
}

// Works on a copy and takes each part from the untouched original. With a turn number, a snapshot
// holding healths and actions holding scores, the result has turn number, healths and scores side
// by side, and neither wrapper key.
TypedObject inFieldForm(const TypedObject& change) {
    TypedObject fields = change;
    for (const char* part : {KEY_BATTLE_SNAPSHOT, KEY_BATTLE_ACTIONS})
        fields.merge(change.getObject(part)).remove(part);
    return fields;
}

// Leaves the given change as it was: the actions are copied out, extended and put back under their
// key in a copy.
TypedObject withActions(const TypedObject& change, const TypedObject& more) {
    TypedObject actions = change.getObject(KEY_BATTLE_ACTIONS);
    return TypedObject(change).put(KEY_BATTLE_ACTIONS, std::move(actions.merge(more)));
}

StateChangeParts readStateChange(const Value& message) {
    return {readStateHeading(message), readStateSources(message), message[KEY_BATTLE_MATCH_REMAINING].optionalInt()};
}

// Unlike readWorldState, goes by whether the key is there, not by its type, so a present key
// always gives a value, whatever the conversion makes of it.
StateFields readStateFields(const Value& message) {
    const auto ifPresent = [&](std::string_view key, auto read) {
        return message.has(key) ? std::optional(read(message[key])) : std::nullopt;
    };
    return {.stateName = message[KEY_BATTLE_STATE_NAME].asText(),
            .state = ifPresent(KEY_BATTLE_STATE_NAME,
                               [](const Value& name) {
                                   // A name outside the table becomes None, while a message
                                   // without the key leaves the state empty. The name itself is
                                   // kept in stateName, so an unknown word is not lost.
                                   return readWireName<battle::BattleState>(name).value_or(battle::BattleState::None);
                               }),
            .duration = ifPresent(KEY_BATTLE_STATE_TIME, std::mem_fn(&Value::asInt)),
            .matchRemaining = message[KEY_BATTLE_MATCH_REMAINING].optionalInt(),
            .movementEpoch = message[KEY_MOVEMENT_EPOCH].optionalInt(),
            .vanishedTankIds = ifPresent(KEY_VANISHED_TANK_IDS, std::mem_fn(&Value::asInts))};
}

}  // namespace brannoc
