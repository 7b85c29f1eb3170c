#pragma once

#include <vector>

#include "battle/model/BattleSetup.h"

namespace brannoc {
class Value;
}

// Reads the plain values of battle messages and replay frames into the simulation's records. Maps are keyed by ids
// as text. What is absent reads as empty, and entries that are empty or have no usable key are left out.
namespace brannoc::battle {

/// From "teamsData", "terrainData", "tanksData", "tankParts", "turrets", "mines", "botBehaviors",
/// "shieldCollisionVersion", "hasFriendlyFire" and "isReplay". Throws for an unusable collision version.
BattleSetup readBattleSetup(const Value& battleData);

/// Throws for anything but the numbers 1, 2 and 3.
ShieldCollisionRules requireVersion(const Value& version);
std::vector<TeamModel> readTeams(const Value& teamsData);
/// From a list of three records: base, cannon and hero.
TankParts readTankParts(const Value& parts);

ByID<double> readNumbersByID(const Value& map);
ByID<int> readIntegersByID(const Value& map);
ByID<WeaponChoice> readWeapons(const Value& map);
ByID<TurretRecord> readTurrets(const Value& map);
ByID<MineModel> readMines(const Value& map);

ShotPlan readShotPlan(const Value& list);
std::vector<HeroScoreAction> readHeroScoreActions(const Value& list);
std::vector<IceDamageAction> readIceDamageActions(const Value& list);
/// The targets of a list of aim scrambles, each once and in ascending order.
std::vector<int> extractAimScrambledTankIds(const Value& actions);

}  // namespace brannoc::battle
