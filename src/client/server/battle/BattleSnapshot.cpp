#include "client/server/battle/BattleSnapshot.h"

#include "battle/model/TerrainModel.h"
#include "battle/util/BattleReaders.h"
#include "battle/util/ReadByID.h"
#include "protocol/Battle.h"
#include "protocol/PlayerCards.h"

#include <array>
#include <functional>

namespace brannoc {
namespace {

template <class Read>
auto readIf(bool present, const Value& value, Read read) {
    return present ? std::optional(std::invoke(read, value)) : std::nullopt;
}

template <class Read>
auto readMap(const Value& value, Read read) {
    return readIf(value.isObject(), value, read);
}

template <class Read>
auto readList(const Value& value, Read read) {
    return readIf(value.isArray(), value, read);
}

UserDecks readDecks(const Value& map) {
    return battle::readByID(map, [](const Value& deck) { return deck.asTexts(); });
}

/// Each part of a whole state's message: its name in the logs, and its key.
struct PartKey {
    StatePart part;
    std::string_view name;
    std::string_view key;
};
constexpr std::array PART_KEYS{PartKey{StatePart::Turn, "turn", KEY_TURN_NO},
                               PartKey{StatePart::State, "state", KEY_BATTLE_STATE_NAME},
                               PartKey{StatePart::Duration, "duration", KEY_BATTLE_STATE_TIME},
                               PartKey{StatePart::Snapshot, "snapshot", KEY_BATTLE_SNAPSHOT},
                               PartKey{StatePart::Actions, "actions", KEY_BATTLE_ACTIONS}};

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
    BattleSnapshot snapshot;
    if (source.has(KEY_BATTLE_LEVEL_MIN) && source.has(KEY_BATTLE_LEVEL_MAX))
        snapshot.levelRange = {source[KEY_BATTLE_LEVEL_MIN].asInt(), source[KEY_BATTLE_LEVEL_MAX].asInt()};
    snapshot.terrainData = source[KEY_BATTLE_TERRAIN_DATA].optionalText();
    if (snapshot.terrainData && !battle::TerrainModel::isUpdate(*snapshot.terrainData))
        snapshot.terrainData.reset();
    snapshot.angles = readMap(source[KEY_PLAYER_AIM_ANGLES], battle::readNumbersByID);
    snapshot.powers = readMap(source[KEY_PLAYER_AIM_POWERS], battle::readNumbersByID);
    snapshot.locations = readMap(source[KEY_PLAYER_LOCATIONS], battle::readNumbersByID);
    snapshot.healths = readMap(source[KEY_PLAYER_HEALTHS], battle::readNumbersByID);
    snapshot.turrets = readMap(source[KEY_TURRET_DATA], battle::readTurrets);
    snapshot.mines = readMap(source[KEY_MINE_DATA], battle::readMines);
    snapshot.turretHealths = readMap(source[KEY_TURRET_HEALTHS], battle::readNumbersByID);
    snapshot.weapons = readMap(source[KEY_PLAYER_WEAPON_IDS], battle::readWeapons);
    snapshot.energies = readMap(source[KEY_CURRENT_ENERGIES], battle::readIntegersByID);
    snapshot.fuel = readIf(source[KEY_CURRENT_FUELS].isObject(), source, FuelUpdate::read);
    snapshot.userDecks = readMap(source[KEY_USER_DECKS], readDecks);
    snapshot.vanishedTankIds = readList(source[KEY_VANISHED_TANK_IDS], &Value::asInts);
    snapshot.movementEpoch = source[KEY_MOVEMENT_EPOCH].optionalInt();
    snapshot.controlRevisions = readMap(source[KEY_CONTROL_REVISIONS], battle::readIntegersByID);
    snapshot.botAimTiming = readBotAimTiming(source[KEY_CONTROL_AIM_TIMING]);
    snapshot.botAimRotations = battle::readByID(source[KEY_BOT_AIM_ROTATIONS], BotAimRotation::read);
    snapshot.randoms = readList(source[KEY_BATTLE_RANDOMS], &Value::asNumbers);
    snapshot.source = std::move(source);
    return snapshot;
}

BattleActions BattleActions::read(Value source) {
    BattleActions actions;
    actions.randoms = readList(source[KEY_BATTLE_RANDOMS], &Value::asNumbers);
    actions.shotPlan = readList(source[KEY_BATTLE_SHOT_PLAN], battle::readShotPlan);
    actions.heroScoreActions = readList(source[KEY_HERO_SCORE_ACTIONS], battle::readHeroScoreActions);
    actions.frozenTankIds = readList(source[KEY_HERO_FROZEN_TANK_IDS], &Value::asInts);
    actions.aimScrambledTankIds = readList(source[KEY_HERO_AIM_SCRAMBLES], battle::extractAimScrambledTankIds);
    actions.iceDamageActions = readList(source[KEY_HERO_ICE_DAMAGE_ACTIONS], battle::readIceDamageActions);
    actions.result = BattleResult::read(source);
    actions.source = std::move(source);
    return actions;
}

BattleStatePayload BattleStatePayload::read(const Value& message) {
    const auto part = [&](std::string_view key) { return message[key].isObject() ? message[key] : message; };
    const StateHeading heading = readStateHeading(message);
    BattleStatePayload payload{.turn = heading.turn,
                               .state = heading.state,
                               .duration = heading.duration,
                               .snapshot = BattleSnapshot::read(part(KEY_BATTLE_SNAPSHOT)),
                               .actions = BattleActions::read(part(KEY_BATTLE_ACTIONS)),
                               .matchRemaining = message[KEY_BATTLE_MATCH_REMAINING].intOr(-1)};
    for (const PartKey& each : PART_KEYS) {
        if (message.has(each.key))
            payload.parts.add(each.part);
    }
    return payload;
}

}  // namespace brannoc
