#pragma once

#include <string_view>

#include "battle/model/BattleRecords.h"
#include "battle/model/Loadout.h"
#include "battle/model/MineModel.h"

namespace brannoc::battle {

class BattleController;

/// Takes the server's word over what the battle has worked out itself. Values that are not finite, and entries for
/// unknown tanks, are skipped. A difference below `SYNC_TOLERANCE` is let be, except in a tank's aim and x: a
/// thousandth of power moves a crater by pixels. For the way out, see Snapshots.h.
class ServerSync {
public:
    explicit ServerSync(BattleController& battle) : _battle(battle) {}

    void forceUpdateAimAngles(const ByID<double>& angles);
    void forceUpdateAimPowers(const ByID<double>& powers);
    /// A tank in knockback is left to land. Throws for an x off the field.
    void forceUpdateLocations(const ByID<double>& locations);
    /// Throws for an unknown weapon, which leaves that tank's as it was.
    void forceUpdateWeapons(const ByID<WeaponChoice>& weapons);

    void forceUpdateHealths(const ByID<double>& healths);
    /// The terrain after the healths, if it differs from ours.
    void forceUpdateHealthsWithTerrain(const ByID<double>& healths, std::string_view terrainData);
    /// A turret that the map lacks dies, so call this only when the server has sent one.
    void forceUpdateTurretHealths(const ByID<double>& healths);
    /// Throws for a broken string, and changes nothing then.
    void forceUpdateTerrain(std::string_view dataStr);

    /// These two make ours equal to the list: they add, correct and remove.
    void reconcileTurrets(const ByID<TurretRecord>& turrets);
    void reconcileMines(const ByID<MineModel>& mines);

private:
    void upsertTurretFromSnapshot(int battleID, const TurretRecord& record);

    BattleController& _battle;
};

}  // namespace brannoc::battle
