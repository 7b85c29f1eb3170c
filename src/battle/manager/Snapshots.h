#pragma once

#include "battle/model/BattleRecords.h"
#include "battle/model/Loadout.h"

// The units' values by battle id, in the shapes that the server's snapshots have. Dead tanks are included.
namespace brannoc::battle {

class TankManager;

ByID<double> getSnapshotAimAngles(const TankManager& units);
ByID<double> getSnapshotAimPowers(const TankManager& units);
ByID<double> getSnapshotLocations(const TankManager& units);
ByID<WeaponChoice> getSnapshotWeapons(const TankManager& units);
ByID<double> getSnapshotHealths(const TankManager& units);
ByID<double> getSnapshotTurretHealths(const TankManager& units);
ByID<TurretRecord> getSnapshotTurrets(const TankManager& units);

/// The healths as they would be with the pending changes committed.
ByID<double> getPredictedSnapshotHealths(const TankManager& units);
ByID<double> getPredictedSnapshotTurretHealths(const TankManager& units);

}  // namespace brannoc::battle
