#include "battle/util/BattleReaders.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "battle/util/BattleError.h"
#include "battle/util/ReadByID.h"
#include "battle/util/WorldRecords.h"
#include "platform/core/Json.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "protocol/Account.h"
#include "protocol/ActionKeys.h"
#include "protocol/Battle.h"
#include "protocol/PlayerCards.h"

namespace brannoc::battle {
namespace {

PartChoice readPart(const Value& record) {
    PartChoice part{record[KEY_OBJECT_ID].asText(), record[KEY_LEVEL].asInt()};
    part.skin = record[KEY_SELECTED_SKIN].textOr(part.skin);
    return part;
}

}  // namespace

BattleSetup readBattleSetup(const Value& battleData) {
    BattleSetup setup;
    if (battleData.has("shieldCollisionVersion")) {
        setup.rules.shieldCollisionVersion = requireVersion(battleData["shieldCollisionVersion"]);
    }
    setup.rules.hasFriendlyFire = battleData["hasFriendlyFire"].boolOr(true);
    setup.rules.isReplay = battleData["isReplay"].asBool();
    setup.terrainData = battleData["terrainData"].asText();
    setup.teams = readTeams(battleData["teamsData"]);

    const Value& tanksData = battleData["tanksData"];
    for (const auto& [id, parts] : readByID(battleData["tankParts"], readTankParts)) {
        const std::string key = concat(id);
        const Aim aim{tanksData["angles"][key].numberOr(0), tanksData["powers"][key].numberOr(0)};
        setup.tanks[id] = {parts, tanksData["locations"][key].numberOr(UNSET), aim};
    }
    setup.turrets = readTurrets(battleData["turrets"]);
    setup.mines = readMines(battleData["mines"]);
    for (const auto& bot : battleData["botBehaviors"].members())
        setup.botIDs.push_back(toInt32(parseNumber(bot.key)));
    return setup;
}

ShieldCollisionRules requireVersion(const Value& version) {
    if (!version.isNumber()) {
        throw BattleError(
            concat("Invalid shield collision version: ", version.isText() ? version.asText() : toJson(version)));
    }
    const double number = version.asNumber();
    if (number != 1 && number != 2 && number != 3)
        throw BattleError(concat("Unsupported shield collision version: ", number));
    return static_cast<ShieldCollisionRules>(version.asInt());
}

std::vector<TeamModel> readTeams(const Value& teamsData) {
    std::vector<TeamModel> teams;
    for (const Value& players : teamsData.items()) {
        TeamModel& team = teams.emplace_back();
        for (const Value& player : players.items()) {
            team.playerInfos.push_back({player[TEAM_PLAYER_ID].asInt(), player[TEAM_PLAYER_NAME].asText(),
                                        std::max(1, player[KEY_HEALTH_MULTIPLIER].asInt())});
        }
    }
    return teams;
}

TankParts readTankParts(const Value& parts) {
    const auto part = [&](std::size_t index) { return readPart(parts[index]); };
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

ShotPlan readShotPlan(const Value& list) {
    ShotPlan plan;
    for (const Value& record : list.items()) {
        if (!record.has(KEY_SHOOTER_TYPE))
            continue;
        ShotPlanEntry entry{record[KEY_SHOOTER_TYPE].asText() == "turret", record[KEY_PLAYER_ID].asInt()};
        const Aim aim{record[KEY_AIM_ANGLE].numberOr(UNSET), record[KEY_AIM_POWER].numberOr(UNSET)};
        if (entry.isTurret && std::isfinite(aim.angle) && std::isfinite(aim.power))
            entry.turretAim = aim;
        if (!entry.isTurret)
            entry.weaponID = record[KEY_CARTRIDGE_ID].asText();
        plan.push_back(entry);
    }
    return plan;
}

std::vector<HeroScoreAction> readHeroScoreActions(const Value& list) {
    std::vector<HeroScoreAction> actions;
    for (const Value& record : list.items()) {
        if (!record.isObject())
            continue;
        HeroScoreAction action{record[KEY_DB_USER_ID].asInt(), record[KEY_BOOL_VALUE].asBool()};
        if (record.has("energyDelta"))
            action.energyDelta = record["energyDelta"].numberOr(UNSET);
        action.turnNum = record["turnNum"].numberOr(UNSET);
        action.state = parseBattleState(record["state"].asText());
        actions.push_back(action);
    }
    return actions;
}

std::vector<IceDamageAction> readIceDamageActions(const Value& list) {
    std::vector<IceDamageAction> actions;
    for (const Value& record : list.items()) {
        if (!record.has("ownerID") || !record.has("targetID"))
            continue;
        actions.push_back({record["ownerID"].asInt(), record["targetID"].asInt(), record["damage"].numberOr(UNSET),
                           record["healthBefore"].numberOr(UNSET)});
    }
    return actions;
}

std::vector<int> extractAimScrambledTankIds(const Value& actions) {
    std::set<int> ids;
    for (const Value& action : actions.items()) {
        if (action.has(KEY_TARGET_USER_ID))
            ids.insert(action[KEY_TARGET_USER_ID].asInt());
    }
    return {ids.begin(), ids.end()};
}

}  // namespace brannoc::battle
