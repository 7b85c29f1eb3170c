/*
 * Estimates the memory of a checkpoint by adding its growing contents to the size of the struct.
 */
#include "battle/controller/BattleCheckpoint.h"

namespace brannoc::battle {

std::size_t BattleCheckpoint::byteSize() const {
    const std::size_t numTanks = units.live.size() + units.dead.size();
    // Each vertex counts as two ints, and random numbers count only if present.
    return sizeof(*this) + terrain.toDataString().size() + terrain.polygon().numVertices() * 2 * sizeof(int) +
           numTanks * (sizeof(TankModel) + sizeof(PlayerInfo)) + units.turrets.size() * sizeof(TurretModel) +
           mines.mines.size() * sizeof(MineModel) + (randoms ? randoms->numbers().size() * sizeof(double) : 0);
}

}  // namespace brannoc::battle
