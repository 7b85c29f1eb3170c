#pragma once

#include <vector>

#include "battle/model/BattleSetup.h"

namespace brannoc {
class Value;
struct AimScramble;
struct BattleOpening;
struct TankPart;
}  // namespace brannoc

// Reads the plain values of battle messages and replay frames into the simulation's records. Maps are keyed by ids
// as text. What is absent reads as empty, and entries that are empty or have no usable key are left out.
namespace brannoc::battle {

/// The world from "terrainData", "tanksData", "turrets", "mines", "shieldCollisionVersion" and "isReplay", and who
/// fights with what from the start data. Throws for an unusable collision version.
BattleSetup readBattleSetup(const Value& battleData, const BattleOpening& opening);

/// Throws for anything but the numbers 1, 2 and 3.
ShieldCollisionRules requireVersion(const Value& version);
/// The base, the cannon and the hero, in that order; what is missing reads as an empty part.
TankParts tankPartsOf(const std::vector<TankPart>& parts);

ByID<double> readNumbersByID(const Value& map);
ByID<int> readIntegersByID(const Value& map);
ByID<WeaponChoice> readWeapons(const Value& map);
ByID<TurretRecord> readTurrets(const Value& map);
ByID<MineModel> readMines(const Value& map);

/// The targets of aim scrambles, each once and in ascending order.
std::vector<int> aimScrambledTankIds(const std::vector<AimScramble>& scrambles);

}  // namespace brannoc::battle
