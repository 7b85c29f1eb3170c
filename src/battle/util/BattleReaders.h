#pragma once

#include <vector>

#include "battle/model/BattleSetup.h"

namespace brannoc {
class Value;
struct AimScramble;
struct BattleOpening;
struct TankPart;
struct WorldState;
}  // namespace brannoc

// Reads the plain values of battle messages and replay frames into the simulation's records. Maps are keyed by ids
// as text. What is absent reads as empty, and entries that are empty or have no usable key are left out.
namespace brannoc::battle {

/// The ground, the tanks' aims and places, the turrets and the mines from the start data's world, and who fights with
/// what from its opening. The collision version is taken as sent, and throws where it is sent but unusable.
BattleSetup readBattleSetup(const WorldState& world, const BattleOpening& opening, const Value& collisionVersion,
                            bool isReplay);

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
