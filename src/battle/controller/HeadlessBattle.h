#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/controller/BattleController.h"
#include "battle/interfaces/IBattleListener.h"
#include "battle/model/BattleSetup.h"

namespace brannoc::battle {

/// What a tank fires in a turn.
struct Shot {
    WeaponChoice weapon;
    Aim aim;
};

/// What happened in a shooting phase.
struct ShootingOutcome {
    /// Where a bullet exploded, planted its mine or was swallowed.
    struct Impact {
        int playerID = 0;
        std::string weaponID;
        FieldPoint position;
    };

    /// Harm done by a player's bullet, turret or mine; healing is negative. It is not capped at the health left.
    struct Damage {
        int playerID = 0;
        int targetID = 0;
        int targetTeamID = 0;
        bool isTank = false;
        double amount = 0;
    };

    int ticks = 0;           ///< a client needs as many frames to show it
    bool isComplete = true;  ///< false when it was cut off at `MAX_PHASE_TICKS`
    std::vector<Impact> impacts;
    std::vector<Damage> damages;
    /// The owner of each bullet that met one of another team in the air: a meeting names both.
    std::vector<int> collidedIds;
};

/// What the scoring state tells the clients besides the world's snapshot.
struct ScoringOutcome {
    std::vector<int> revivedIds;  ///< saved by their heroes: each needs a score action
    std::vector<int> killedIds;   ///< since the turn began
    std::vector<int> frozenIds;   ///< the clients draw the same ones themselves
};

/// A battle for the one who decides it. It takes the world through the states of a turn exactly as a client's scene
/// does, but at once and without a display:
///
///     beginMoving, (place | drive | setShot)..., beginAiming, (the same)..., planShots, resolveShooting,
///     explodeMinesUnderTanks, beginScoring
///
/// Positions and aims are rounded to the 32 bits that the wire carries, so that clients start from the same numbers.
/// Energy, fuel, cards, timers and victory are the caller's. Unknown ids and unusable values throw a BattleError.
class HeadlessBattle final : private IBattleListener {
public:
    static constexpr int MAX_PHASE_TICKS = 60 * REFERENCE_FRAME_RATE;

    HeadlessBattle(std::shared_ptr<const GameConfig> config, BattleSetup setup);
    ~HeadlessBattle() override;

    /// For what is not offered here, and for snapshots: see Snapshots.h, `mines()`, `terrain()` and `heroes()`.
    BattleController& world() { return _world; }
    TankController& tank(int playerID);
    /// The teams that have a tank alive, ascending.
    std::vector<int> livingTeams();

    /// Turns count from 1. Every weapon goes back to "none"; heroes vanish and speed up.
    void beginMoving(int turn);
    /// The frozen thaw.
    void beginAiming();

    /// Puts a tank at an x within the limits.
    void place(int playerID, double x);
    /// Drives a tank toward an x for a time, as a client would. Gives the flat-ground distance that this used.
    double drive(int playerID, double targetX, double seconds);
    void setAim(int playerID, Aim aim);
    void setWeapon(int playerID, const WeaponChoice& weapon);
    void setShot(int playerID, const Shot& shot);
    /// For what the server deals out itself, such as ice and surrender. At 0 the tank is dead, whatever its hero.
    void setHealth(int playerID, double health);

    /// Every living tank and every turret that is due, with the turrets' aims. Call it once a turn.
    ShotPlan planShots();
    /// Plays the whole phase. The snapshot for the clients must be taken before this; damage stays pending after it.
    ShootingOutcome resolveShooting(const std::vector<double>& randoms, const ShotPlan& plan);
    /// Sets off every mine that a living tank touches. Clients only learn of this from the next snapshot.
    ShootingOutcome explodeMinesUnderTanks();
    /// Commits the pending damage, lets heroes save their tanks, and draws the freezes.
    ScoringOutcome beginScoring();

    /// What one tank's shot would do if nobody else fired and nothing scattered, from where it stands or from another
    /// x. It is played on a copy, and leaves this battle untouched.
    ShootingOutcome tryShot(int playerID, const Shot& shot, std::optional<double> fromX = std::nullopt);

private:
    void enter(BattleState state);
    void startPhase(const std::vector<double>& randoms, const ShotPlan& plan);
    ShootingOutcome runPhase();
    void onImpact(const BulletController& bullet) override;
    void onCollision(const BulletController& bullet) override;
    void onDamage(int playerID, const IShooterController& unit, double damage) override;

    std::shared_ptr<const GameConfig> _config;
    BattleSetup _setup;
    BattleController _world;
    ShootingOutcome _outcome;
    std::size_t _numDeadAtTurnStart = 0;
    std::unique_ptr<HeadlessBattle> _scratch;  ///< for trial shots
};

/// A number as it comes out of the wire, which carries reals in 32 bits.
double asOnWire(double value);

}  // namespace brannoc::battle
