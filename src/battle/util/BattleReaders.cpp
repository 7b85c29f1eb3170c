/*
 * Turns the world and the opening of a battle, and loose maps of values, into the simulation's
 * records. `readBattleSetup` builds the whole starting state: the opening decides which tanks,
 * teams and bots there are, and the world adds ground, aims, places, turrets and mines. The map
 * readers parse raw entries by id and end in the same `turretsOf`, `minesOf` and `weaponsOf`
 * conversions, so a turret or mine follows the same rules whether it comes from the start data or
 * from a raw map.
 */
#include "battle/util/BattleReaders.h"

#include <algorithm>
#include <set>

#include "battle/util/BattleError.h"
#include "battle/util/ReadByID.h"
#include "battle/util/WorldRecords.h"
#include "platform/core/Json.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "protocol/ActionKeys.h"
#include "protocol/Battle.h"
#include "protocol/BattleOpening.h"
#include "protocol/PlayerCards.h"

namespace brannoc::battle {
namespace {

PartChoice partOf(const TankPart& part) {
    PartChoice choice{part.id, part.level};
    // A part that names no skin keeps the default that `PartChoice` starts with.
    choice.skin = part.skin.value_or(choice.skin);
    return choice;
}

std::vector<TeamModel> teamsOf(const TeamPlayers& players) {
    std::vector<TeamModel> teams;
    for (const std::vector<TeamPlayer>& members : players) {
        TeamModel& team = teams.emplace_back();
        // The health multiplier is raised to at least 1: a 0 or a negative number becomes 1, while
        // 3 stays 3.
        for (const TeamPlayer& player : members)
            team.playerInfos.push_back({player.playerID, player.name, std::max(1, player.healthMultiplier)});
    }
    return teams;
}

ByID<double> numbersOf(const std::optional<RecordsById<double>>& numbers) {
    return numbers ? byID(*numbers) : ByID<double>();
}

double numberOf(const ByID<double>& numbers, int id, double fallback) {
    const auto found = numbers.find(id);
    return found != numbers.end() ? found->second : fallback;
}

}  // namespace

BattleSetup readBattleSetup(const WorldState& world, const BattleOpening& opening, const Value& collisionVersion,
                            bool isReplay) {
    BattleSetup setup;
    // When no version was sent, the rules keep their own default and nothing is thrown.
    if (!collisionVersion.isAbsent())
        setup.rules.shieldCollisionVersion = requireVersion(collisionVersion);
    setup.rules.hasFriendlyFire = opening.friendlyFire;
    setup.rules.isReplay = isReplay;
    setup.terrainData = world.terrain.value_or("");
    setup.teams = teamsOf(opening.teams);

    const ByID<double> angles = numbersOf(world.angles);
    const ByID<double> powers = numbersOf(world.powers);
    const ByID<double> locations = numbersOf(world.locations);
    // The opening's parts drive this loop, so an angle, power or location under an id without
    // parts is ignored. A tank with parts but no aim starts at angle 0 and power 0, and one
    // without a location gets `UNSET`.
    for (const auto& [id, parts] : byID(opening.tankParts)) {
        const Aim aim{numberOf(angles, id, 0), numberOf(powers, id, 0)};
        setup.tanks[id] = {tankPartsOf(parts), numberOf(locations, id, UNSET), aim};
    }
    setup.turrets = turretsOf(world.turrets.value_or(RecordsById<TurretPlacement>()));
    setup.mines = minesOf(world.mines.value_or(RecordsById<MinePlacement>()));
    for (const auto& [id, behavior] : opening.bots)
        setup.botIDs.push_back(id);
    return setup;
}

ShieldCollisionRules requireVersion(const Value& version) {
    if (!version.isNumber()) {
        throw BattleError(
            concat("Invalid shield collision version: ", version.isText() ? version.asText() : toJson(version)));
    }
    const double number = version.asNumber();
    // Compared as a double, before the conversion to an integer, so that 2.5 is refused and cannot
    // pass as a 2. NaN differs from all three numbers and throws as well.
    if (number != 1 && number != 2 && number != 3)
        throw BattleError(concat("Unsupported shield collision version: ", number));
    return static_cast<ShieldCollisionRules>(version.asInt());
}

TankParts tankPartsOf(const std::vector<TankPart>& parts) {
    // The bounds check lets short lists through: with two parts, index 2 yields a default
    // `TankPart`. Entries past the third are ignored.
    const auto part = [&](std::size_t index) { return partOf(index < parts.size() ? parts[index] : TankPart()); };
    return {part(0), part(1), part(2)};
}

ByID<double> readNumbersByID(const Value& map) {
    return readByID(map, [](const Value& entry) { return entry.asNumber(); });
}

ByID<int> readIntegersByID(const Value& map) {
    return readByID(map, [](const Value& entry) { return entry.asInt(); });
}

ByID<WeaponChoice> readWeapons(const Value& map) {
    return weaponsOf(readById(map, readTankWeapon));
}

ByID<TurretRecord> readTurrets(const Value& map) {
    return turretsOf(readById(map, readTurretPlacement));
}

ByID<MineModel> readMines(const Value& map) {
    return minesOf(readById(map, readMinePlacement));
}

std::vector<int> aimScrambledTankIds(const std::vector<AimScramble>& scrambles) {
    // The set removes duplicates and sorts in one go: targets 7, 3, 7 come out as 3, 7.
    std::set<int> ids;
    for (const AimScramble& scramble : scrambles)
        ids.insert(scramble.targetID);
    return {ids.begin(), ids.end()};
}

}  // namespace brannoc::battle
