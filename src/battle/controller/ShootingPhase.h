#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "battle/model/BattleRecords.h"
#include "battle/model/Loadout.h"
#include "battle/model/SyncedRandoms.h"
#include "battle/model/Weapon.h"

namespace brannoc::battle {

class BattleController;
class TurretController;

/// The fire queue of a turn, from the first shot until the last bullet has gone and the last tank has landed.
/// It advances one tick for each update, whatever the frame rate, and takes all of its chance from the server.
class ShootingPhase {
public:
    explicit ShootingPhase(BattleController& battle) : _battle(battle) {}

    /// Aims and wears the turrets, and queues the weapons of the units that the plan names. The random numbers are
    /// shared with the caller, and later draws, such as the heroes', go on where the phase left them.
    void fireShotPlan(std::shared_ptr<SyncedRandoms> randoms, int turn, const ShotPlan& plan);
    /// For a turn without a plan: every unit fires, half a second later.
    void fireAll(std::shared_ptr<SyncedRandoms> randoms, int turn);
    /// The plan in which every turret and every living tank fires, sorted by weapon and owner. A turret that fired
    /// when it was spawned is left out once.
    ShotPlan takeDefaultPlan();

    bool isShooting() const { return _isShooting; }
    bool isShootingSimulationComplete() const;
    /// No phase is running, and nothing waits to be fired.
    bool isIdle() const { return !_isShooting && hasNothingQueued(); }

    double consumeRandomNumber();
    const std::shared_ptr<SyncedRandoms>& replayRandoms() const { return _randoms; }
    void setReplayRandoms(std::shared_ptr<SyncedRandoms> randoms) { _randoms = std::move(randoms); }

    /// A weapon that a bullet set off; it fires on the next tick. Throws for an unknown id.
    void addTriggerWeapon(int ownerID, const WeaponChoice& weapon, const WeaponTrigger& trigger);
    /// The same for a hero's, which waits for the units' weapons when those are still to come.
    void queueTriggerWeaponForDelayedAdd(int ownerID, const WeaponChoice& weapon, const WeaponTrigger& trigger);
    void addTurretWeapon(TurretController& turret);
    void removeQueuedTurretWeaponsByBattleID(int turretBattleID);
    std::size_t queuedWeapons() const { return _weaponsToFire.size(); }

    // The steps of the controller's tick.
    void beginTick();
    void fireWeapons();
    void endTick(bool hasAllExploded);
    void cancel();

private:
    /// A unit's own weapon keeps its unit alive.
    using Queue = std::vector<std::shared_ptr<Weapon>>;

    bool hasNothingQueued() const {
        return _weaponsToFire.empty() && _delayedWeaponsToAdd.empty() && _startDelayTicks == 0;
    }
    void begin(std::string_view how, std::shared_ptr<SyncedRandoms> randoms, int turn);
    void queuePlan(const ShotPlan& plan);
    std::shared_ptr<Weapon> resolveShotPlanWeapon(const ShotPlanEntry& entry) const;
    void addWeapons();
    std::shared_ptr<Weapon> createTriggerWeapon(int ownerID, const WeaponChoice& choice,
                                                const WeaponTrigger& trigger) const;
    bool fireDueVolley(Weapon& weapon);
    void launch(const Weapon& weapon);

    BattleController& _battle;
    bool _isShooting = false;
    std::shared_ptr<SyncedRandoms> _randoms;
    Queue _weaponsToFire;
    Queue _delayedWeaponsToAdd;
    int _startDelayTicks = 0;
};

}  // namespace brannoc::battle
