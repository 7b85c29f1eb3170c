/*
 * Owns the parts of one battle, connects them and drives them tick by tick. Parts that are given
 * the controller reach the others through its accessors, while the rest get direct references when
 * they are built. The owner announces states and turns and calls update for each tick, which moves
 * tanks, fires, advances bullets and then lets terrain, mines and display catch up. Between
 * shooting phases the whole battle can be captured as a value and restored later.
 */
#include "battle/controller/BattleController.h"

#include <algorithm>

#include "battle/controller/BattleCheckpoint.h"
#include "battle/controller/BotDirector.h"
#include "battle/controller/Craters.h"
#include "battle/controller/HitResolver.h"
#include "battle/controller/LocalPlayer.h"
#include "battle/controller/ServerSync.h"
#include "battle/controller/ShootingPhase.h"
#include "battle/controller/TankCommands.h"
#include "battle/controller/TerrainController.h"
#include "battle/controller/TracerControl.h"
#include "battle/interfaces/IUnitListener.h"
#include "battle/manager/BulletManager.h"
#include "battle/manager/ShrapnelPool.h"
#include "battle/manager/TankMotion.h"
#include "battle/model/BattleSetup.h"
#include "battle/model/BattleState.h"
#include "battle/util/BattleError.h"
#include "platform/core/Numbers.h"

namespace brannoc::battle {
namespace {

constexpr int TOMBSTONE_SHRAPNEL_AREA = 300;
constexpr double LANDING_SHRAPNEL_AREA_PER_RADIUS = 8;
constexpr char SWEEPING_TURRET_ID[] = "turretLaser3";

/// Answers what happens to the units.
class UnitEvents final : public IUnitListener {
public:
    // Only stores the reference. The handlers below go through the controller's accessors, which
    // work once its parts have been built.
    explicit UnitEvents(BattleController& battle) : _battle(battle) {}

    void onTankMove(FieldPoint from, double backwardAngle) override {
        _battle.shrapnel().addMoveShrapnel(from, backwardAngle);
        _battle.tracer().requestShowTracer();
    }

    void onKnockbackLand(TankController& tank) override {
        // The area grows with the tank: a body radius of 20 gives 160.
        _battle.shrapnel().addExplosionShrapnel(tank.position(),
                                                toInt32(tank.bodyRadius() * LANDING_SHRAPNEL_AREA_PER_RADIUS));
        if (&tank == _battle.units().myTank())
            _battle.me().stop();
    }

    void onTankDie(TankController& tank) override {
        if (&tank == _battle.units().myTank())
            _battle.tracer().clear();
        tank.view().moveBehindTerrain();
    }

    void onTurretDie(TurretController& turret) override {
        // Shots that the turret still has queued go first, so that it does not fire after its
        // death.
        _battle.shooting().removeQueuedTurretWeaponsByBattleID(turret.battleID());
        const bool sweepsAway = turret.scheme().id == SWEEPING_TURRET_ID || turret.weapon().id == SWEEPING_TURRET_ID;
        // A replay shows the ordinary explosion even for the turret that would be swept away.
        if (sweepsAway && !_battle.context().rules().isReplay) {
            turret.playDeathSweepAway();
        } else {
            _battle.context().addUnitExplosionEffect(turret.position(), UnitExplosionSize::Small);
        }
    }

private:
    BattleController& _battle;
};

bool showsWeapons(BattleState state) {
    return state == BattleState::Shooting || state == BattleState::Scoring;
}

}  // namespace

/// In the order of building. None of the constructors calls back into the controller.
struct BattleController::Parts {
    // While this runs, the controller's pointer to its parts is not yet set, so an accessor called
    // from one of these constructors would fail. Those that receive the battle may keep the
    // reference, but not use it yet.
    Parts(BattleController& battle, BattleEnvironment environment, const BattleSetup& setup)
        : context(std::move(environment), setup.rules),
          model(setup.teams),
          unitEvents(battle),
          terrain(context, setup.terrainData),
          units(context, terrain.model(), unitEvents, setup),
          motion(units, unitEvents),
          mines(context, terrain.model()),
          shrapnel(context.presenter(), terrain.model()),
          craters(battle),
          hits(battle),
          bullets(units, hits),
          shooting(battle),
          heroes(battle),
          sync(battle),
          commands(battle),
          me(battle),
          bots(units, setup.botIDs),
          tracer(units) {}

    // Members are initialised in the order of these declarations, whatever the list above says.
    // The order must keep each part behind those it is handed: units after terrain and unitEvents,
    // motion after units, bullets after units and hits. Destruction runs backwards, so a part is
    // gone before those it refers to.
    BattleContext context;
    BattleModel model;
    UnitEvents unitEvents;
    TerrainController terrain;
    TankManager units;
    TankMotion motion;
    MineManager mines;
    ShrapnelPool shrapnel;
    Craters craters;
    HitResolver hits;
    BulletManager bullets;
    ShootingPhase shooting;
    HeroDirector heroes;
    ServerSync sync;
    TankCommands commands;
    LocalPlayer me;
    BotDirector bots;
    TracerControl tracer;
};

BattleController::BattleController(BattleEnvironment environment, const BattleSetup& setup)
    : _parts(std::make_unique<Parts>(*this, std::move(environment), setup)) {
    // Has to wait for the body of the constructor, because sync() already goes through the
    // finished parts.
    sync().reconcileTurrets(setup.turrets);
    sync().reconcileMines(setup.mines);
}

// Defined here because the unique_ptr needs the complete type Parts to delete it.
BattleController::~BattleController() = default;

ShootingPhase& BattleController::shooting() {
    return _parts->shooting;
}
ServerSync& BattleController::sync() {
    return _parts->sync;
}
HeroDirector& BattleController::heroes() {
    return _parts->heroes;
}
TankCommands& BattleController::commands() {
    return _parts->commands;
}
BotDirector& BattleController::bots() {
    return _parts->bots;
}
TracerControl& BattleController::tracer() {
    return _parts->tracer;
}
LocalPlayer& BattleController::me() {
    return _parts->me;
}
BattleContext& BattleController::context() {
    return _parts->context;
}
BattleModel& BattleController::model() {
    return _parts->model;
}
TerrainController& BattleController::terrain() {
    return _parts->terrain;
}
TankManager& BattleController::units() {
    return _parts->units;
}
TankMotion& BattleController::motion() {
    return _parts->motion;
}
MineManager& BattleController::mines() {
    return _parts->mines;
}
Craters& BattleController::craters() {
    return _parts->craters;
}
BulletManager& BattleController::bullets() {
    return _parts->bullets;
}
ShrapnelPool& BattleController::shrapnel() {
    return _parts->shrapnel;
}

void BattleController::setBattleState(BattleState state) {
    // The new state is stored before anything reacts to it, so whatever asks the context during
    // the calls below sees the new one.
    const BattleState previous = std::exchange(context().turn().state, state);
    // Announcing the same movement preview state again leaves a tank driving; any change of state,
    // or a repeat of another state, stops it.
    if (state != previous || !isMovementPreviewState(state))
        me().stop();
    if (!isAimingState(state))
        bots().stopBotAimPresentation();
    for (TankController* tank : units().allTanks()) {
        // Hides the weapon only on the way out of the states that show it. From Shooting to
        // Scoring it stays visible, since both do.
        if (showsWeapons(previous) && !showsWeapons(state))
            tank->view().hideSelectedWeapon();
        // A committed aim lasts only for the shooting state: each tank's aim is committed on entry
        // and cleared by any other state.
        if (state != BattleState::Shooting) {
            tank->clearCommittedAim();
            continue;
        }
        tank->commitAimForShooting();
        // A tank that stopped just past a vertex still leans with the segment before it, and only where it was driven.
        if (!tank->isInKnockback())
            units().fixUnitToSurface(*tank);
    }
}

void BattleController::setBattleTurn(int turn) {
    context().turn().battleTurnNum = std::max(0, turn);
}

// The two time steps matter only in a movement preview state; the other branches move tanks
// without them. Tanks move before weapons fire while shooting, so shots start from this tick's
// positions, and after it otherwise.
void BattleController::update(double dt, double ownerMovementDt) {
    shooting().beginTick();
    if (shooting().isShooting()) {
        motion().updateForShootingPhase();
        shooting().fireWeapons();
    } else {
        shooting().fireWeapons();
        if (isMovementPreviewState(context().turn().state)) {
            motion().update(dt, ownerMovementDt);
        } else {
            motion().updateForShootingPhase();
        }
    }
    // Taken here but handed to endTick last, so the shooting phase judges its end only after
    // terrain, mines and display have caught up with this tick.
    const bool hasAllExploded = bullets().update();
    shrapnel().update();

    terrain().update();
    mines().refreshPredictedTriggers(units().tanks(), false);
    bots().update();
    tracer().update();
    context().presenter().onTick();
    shooting().endTick(hasAllExploded);
}

void BattleController::destroyAllWeaponElements() {
    // The sources of new explosions and bullets are stopped before the bullets themselves are
    // destroyed, so that nothing queued can follow them.
    shooting().cancel();
    craters().cancelChain();
    bullets().destroyAll();
    // Outside a replay, trails and shrapnel already on display are left alone.
    if (context().rules().isReplay) {
        context().presenter().clearBulletTrails();
        shrapnel().recallAll();
    }
}

void BattleController::onRipLand(FieldPoint position) {
    shrapnel().addExplosionShrapnel(position, TOMBSTONE_SHRAPNEL_AREA);
}

BattleCheckpoint BattleController::captureReplayState() {
    // A checkpoint has no place for queued shots, a running chain of craters, bullets or shields,
    // so it can be taken only while there are none. Otherwise they would be lost on restoring.
    if (!shooting().isIdle() || !craters().isIdle() || bullets().bulletCount() > 0 || bullets().shieldCount() > 0) {
        throw BattleError("Replay checkpoint outside phase barrier");
    }
    // The random numbers are copied into the checkpoint by value, so later use of the battle's own
    // object does not alter it.
    const auto& randoms = shooting().replayRandoms();
    return {
        .shieldCollisionVersion = context().rules().shieldCollisionVersion,
        .turn = context().turn(),
        .terrain = terrain().model(),
        .units = units().captureReplayState(),
        .mines = mines().captureReplayState(),
        .model = model(),
        .heroes = heroes().memory(),
        .randoms = randoms ? std::optional(*randoms) : std::nullopt,
        .myMoveDirection = me().myMoveDirection(),
    };
}

void BattleController::restoreReplayState(const BattleCheckpoint& checkpoint) {
    // Checked before anything is changed, so a mismatch leaves the battle as it was.
    if (checkpoint.shieldCollisionVersion != context().rules().shieldCollisionVersion) {
        throw BattleError("Replay shield collision version mismatch");
    }
    units().restoreReplayState(checkpoint.units);
    // Clears whatever is still queued or flying, since the checkpoint was taken without any of it.
    destroyAllWeaponElements();
    context().presenter().clearReplayEffects();
    terrain().restore(checkpoint.terrain);
    mines().restoreReplayState(checkpoint.mines);
    heroes().restore(checkpoint.heroes);
    model() = checkpoint.model;
    // Assigned directly and not through setBattleState, whose side effects, such as stopping the
    // player or clearing aims, would alter what has just been restored.
    context().turn() = checkpoint.turn;
    me().setMoveDirection(checkpoint.myMoveDirection);
    // Makes a fresh copy for each restore, so the same checkpoint can be returned to repeatedly. A
    // checkpoint without random numbers clears those of the shooting phase.
    shooting().setReplayRandoms(checkpoint.randoms ? std::make_shared<SyncedRandoms>(*checkpoint.randoms) : nullptr);
}

}  // namespace brannoc::battle
