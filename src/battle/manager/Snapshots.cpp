/*
 * Reads one value from each tank or turret into a map keyed by battle id. The getters differ in
 * the list they walk and the value they read; `collect` does the rest. They change nothing in the
 * units, and the maps are built anew on each call.
 */
#include "battle/manager/Snapshots.h"

#include <functional>

#include "battle/manager/TankManager.h"

namespace brannoc::battle {
namespace {

// `read` may be a pointer to a member function or a lambda. The call on `front()` only names the
// value type and is never run, so an empty list is fine and gives an empty map.
template <class List, class Read>
auto collect(const List& units, Read read) {
    ByID<decltype(std::invoke(read, *units.front()))> values;
    for (const auto& unit : units)
        values[unit->battleID()] = std::invoke(read, *unit);
    return values;
}

}  // namespace

ByID<double> getSnapshotAimAngles(const TankManager& units) {
    return collect(units.allTanks(), &TankController::aimAngle);
}

ByID<double> getSnapshotAimPowers(const TankManager& units) {
    return collect(units.allTanks(), &TankController::aimPower);
}

ByID<double> getSnapshotLocations(const TankManager& units) {
    return collect(units.allTanks(), &TankController::x);
}

ByID<WeaponChoice> getSnapshotWeapons(const TankManager& units) {
    return collect(units.allTanks(), [](const TankController& tank) {
        return WeaponChoice{tank.weapon().id, tank.weapon().level};
    });
}

ByID<double> getSnapshotHealths(const TankManager& units) {
    return collect(units.allTanks(), &TankController::health);
}

ByID<double> getSnapshotTurretHealths(const TankManager& units) {
    return collect(units.turrets(), &TurretController::health);
}

ByID<TurretRecord> getSnapshotTurrets(const TankManager& units) {
    return collect(units.turrets(), [](const TurretController& turret) {
        // Filled by position, so the order must follow the fields of `TurretRecord`.
        return TurretRecord{turret.scheme().id, turret.ownerID(),      turret.teamID(),
                            turret.position(),  turret.weapon().level, turret.health()};
    });
}

ByID<double> getPredictedSnapshotHealths(const TankManager& units) {
    ByID<double> healths = collect(units.tanks(), &TankController::predictedHealth);
    // Dead tanks give their plain health. `merge` keeps an entry that is already there, so a
    // living tank's value would win.
    healths.merge(collect(units.deadTanks(), &TankController::health));
    return healths;
}

ByID<double> getPredictedSnapshotTurretHealths(const TankManager& units) {
    return collect(units.turrets(), &TurretController::predictedHealth);
}

}  // namespace brannoc::battle
