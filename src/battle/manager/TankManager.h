#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/controller/TankController.h"
#include "battle/controller/TurretController.h"

namespace brannoc::battle {

class BattleContext;
class IUnitListener;
class TerrainModel;
struct BattleSetup;
struct PlayerInfo;
struct TankSetup;

/// Every unit of a battle: the living tanks, the dead ones and the turrets, and their footing on the ground.
/// The order of each list decides random choices and ties, so it is part of the rules.
class TankManager {
public:
    static constexpr int TURRET_BATTLE_ID_BASE = 1'000'000'000;

    /// What the manager knows besides its units.
    struct Ledger {
        int nextTurretBattleID = TURRET_BATTLE_ID_BASE;
        std::set<int> frozenTankIds;
        bool isRefitPending = false;      ///< the ground has changed since the last tick began
        std::set<int> turretsJustFitted;  ///< which the pending refit passes over
        ByID<std::string> lastLoggedTurretSurfaceFixes;
    };

    struct State {
        std::vector<TankModel> live;
        std::vector<TankModel> dead;
        std::vector<TurretModel> turrets;
        Ledger ledger;
    };

    /// Builds a tank for every player. Throws for a local player in no team, and for a missing or unusable tank.
    TankManager(BattleContext& context, const TerrainModel& terrain, IUnitListener& listener, const BattleSetup& setup);

    BattleContext& context() const { return _context; }
    const TerrainModel& terrain() const { return _terrain; }

    const std::vector<TankController*>& tanks() const { return _tanks; }
    const std::vector<TankController*>& deadTanks() const { return _deadTanks; }
    /// The living, then the dead.
    std::vector<TankController*> allTanks() const;
    const std::vector<std::shared_ptr<TurretController>>& turrets() const { return _turrets; }
    /// Dead or alive; null for an unknown id.
    TankController* getTankByID(int battleID) const;
    TurretController* getTurretByID(int battleID) const;
    /// Null in a battle without a local player.
    TankController* myTank() const { return _myTank; }
    bool isMyTeam(int teamID) const { return _myTank && _myTank->teamID() == teamID; }
    bool hasActiveKnockback() const;

    /// Stands a new turret on the ground under the record's x. A negative id takes the next free one.
    /// Null for a kind that is not configured; throws for an unusable x or an unknown weapon.
    TurretController* addTurret(const TurretRecord& record, int battleID = -1);
    /// Rebuilds a turret's weapon at a level.
    void setupTurretWeapon(TurretController& turret, int level) const;
    void killTurret(TurretController& turret);

    void moveToDead(TankController& tank);
    /// A dead tank comes back at the end of the list.
    void revive(TankController& tank);
    /// Takes the server's word; tanks at 0 die at once.
    void applyAuthoritativeHealths(const ByID<double>& healths);

    void fixUnitToSurface(TankController& tank) const;
    void fixUnitToSurface(TurretController& turret);
    /// Everything but tanks in knockback.
    void fixAllToSurface();
    /// False for an unknown tank, one in knockback, or an x off the field.
    bool forceSetLocation(int playerID, double x);
    void setTurretLocationOnSurface(TurretController& turret, double x);

    /// Units are refitted on the tick after the ground has changed.
    void onTerrainChanged() { _ledger.isRefitPending = true; }
    void clearTerrainDirtyState();
    bool isRefitPending() const { return _ledger.isRefitPending; }
    /// Ends a pending refit: the living tanks have been seen to, and this fits the rest.
    void finishRefit();

    /// Frozen tanks cannot drive. The list replaces the one before.
    void setFrozenTankIDs(const std::vector<int>& tankIds);
    std::vector<int> getFrozenTankIDs() const;
    bool isTankFrozen(int battleID) const { return _ledger.frozenTankIds.contains(battleID); }

    State captureReplayState() const;
    /// Throws, and changes nothing, for the state of another battle.
    void restoreReplayState(const State& state);

private:
    void addTank(const PlayerInfo& player, int teamID, const TankSetup& setup, int myTeamID);
    TurretController& emplaceTurret(TurretModel model);
    void removeTurret(TurretController& turret);
    std::vector<TankController*> tanksOf(const std::vector<TankModel>& models) const;
    void logSurfaceFix(const TurretController& turret, FieldPoint from, double surfaceAngle);

    BattleContext& _context;
    const TerrainModel& _terrain;
    IUnitListener& _listener;
    std::vector<std::shared_ptr<TankController>> _roster;
    std::vector<TankController*> _tanks;
    std::vector<TankController*> _deadTanks;
    std::vector<std::shared_ptr<TurretController>> _turrets;
    TankController* _myTank = nullptr;
    Ledger _ledger;
};

}  // namespace brannoc::battle
