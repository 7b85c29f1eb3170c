#pragma once

#include <memory>

#include "battle/controller/BattleEnvironment.h"
#include "battle/model/Battlefield.h"
#include "protocol/TurnState.h"

namespace brannoc::battle {

class BattleContext;
class BattleModel;
class BotDirector;
class BulletManager;
class Craters;
class HeroDirector;
class LocalPlayer;
class MineManager;
class ServerSync;
class ShootingPhase;
class ShrapnelPool;
class TankCommands;
class TankController;
class TankManager;
class TankMotion;
class TerrainController;
class TracerControl;
struct BattleCheckpoint;
struct BattleSetup;

/// One battle's world, and the front door to it. It has no turn logic: its owner names each state, hands over the
/// server's values and calls `update` once a tick. Destroying it releases every view without an effect or a sound.
class BattleController {
public:
    /// Throws a BattleError for a setup that cannot be built.
    BattleController(BattleEnvironment environment, const BattleSetup& setup);
    ~BattleController();
    BattleController(const BattleController&) = delete;
    BattleController& operator=(const BattleController&) = delete;

    // What the battle's owner drives.
    ShootingPhase& shooting();
    ServerSync& sync();
    HeroDirector& heroes();
    TankCommands& commands();
    BotDirector& bots();
    TracerControl& tracer();
    LocalPlayer& me();

    // What the world is made of.
    BattleContext& context();
    BattleModel& model();
    TerrainController& terrain();
    TankManager& units();
    TankMotion& motion();
    MineManager& mines();
    Craters& craters();
    BulletManager& bullets();
    ShrapnelPool& shrapnel();

    /// Stops the local player's driving, and commits every aim on entering the shooting state.
    void setBattleState(BattleState state);
    void setBattleTurn(int turn);

    /// One tick. Only driving takes notice of the seconds: `ownerMovementDt` is the time that the local player's fuel
    /// allows, or no number to let that tank drive like any other.
    void update(double dt = DEFAULT_FRAME_DT, double ownerMovementDt = UNSET);

    /// Cuts a shooting phase off, without reporting its end. Every change of state begins with this.
    void destroyAllWeaponElements();

    /// A tombstone has landed here.
    void onRipLand(FieldPoint position);

    /// Throws while anything of a shooting phase is left, shields included.
    BattleCheckpoint captureReplayState();
    /// Throws, and changes nothing, for a checkpoint of another battle.
    void restoreReplayState(const BattleCheckpoint& checkpoint);

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

}  // namespace brannoc::battle
