#pragma once

// The simulation's records of the world as the protocol's records tell them, both ways.

#include "battle/model/BattleRecords.h"
#include "battle/model/Loadout.h"
#include "battle/model/MineModel.h"
#include "protocol/WorldState.h"

#include <functional>
#include <type_traits>

namespace brannoc::battle {

/// Each value under its id, in the order of the ids.
template <class T, class Write = std::identity>
auto recordsById(const ByID<T>& values, Write write = {}) {
    RecordsById<std::decay_t<std::invoke_result_t<Write&, const T&>>> records;
    for (const auto& [id, value] : values)
        records.emplace_back(id, std::invoke(write, value));
    return records;
}

TankWeapon tankWeapon(const WeaponChoice& weapon);
TurretPlacement turretPlacement(const TurretRecord& turret);
/// A mine without a blast is told as one whose blast does nothing.
MinePlacement minePlacement(const MineModel& mine);

// Of two records under one id, the later.
ByID<WeaponChoice> weaponsOf(const RecordsById<TankWeapon>& weapons);
/// Only tanks may have negative ids: turrets and mines under one are left out.
ByID<TurretRecord> turretsOf(const RecordsById<TurretPlacement>& turrets);
/// Each mine keeps the id that it is told under.
ByID<MineModel> minesOf(const RecordsById<MinePlacement>& mines);

}  // namespace brannoc::battle
