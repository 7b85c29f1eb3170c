/*
 * Replaces the battle's own aims, places, weapons, healths, terrain, turrets and mines with values
 * from the server, matched by battle ID. The per-tank updates share one walk that passes over IDs
 * without a tank. Turret updates also kill what the server's map lacks, so an incomplete map costs
 * turrets their lives. Whatever rests on the changed state is worked out afterwards: units settle
 * on new ground before mines do, and mine triggers are predicted once tanks and mines are in
 * place.
 */
#include "battle/controller/ServerSync.h"

#include <cmath>

#include "battle/config/GameConfig.h"
#include "battle/controller/BattleContext.h"
#include "battle/controller/BattleController.h"
#include "battle/controller/LocalPlayer.h"
#include "battle/controller/TerrainController.h"
#include "battle/controller/TracerControl.h"
#include "battle/manager/MineManager.h"
#include "battle/manager/TankManager.h"
#include "battle/model/BattleState.h"

namespace brannoc::battle {
namespace {

template <class T, class Apply>
void forEachTank(const TankManager& units, const ByID<T>& values, Apply apply) {
    for (const auto& [id, value] : values) {
        if (TankController* tank = units.getTankByID(id))
            apply(*tank, value);
    }
}

template <class T>
void killTurretsNotIn(TankManager& units, const ByID<T>& listed) {
    // Walks a copy of the list, because killTurret may change the manager's own list during the
    // loop.
    for (const auto& turret : std::vector(units.turrets())) {
        if (!listed.contains(turret->battleID()))
            units.killTurret(*turret);
    }
}

// A live turret is not altered in these three: when one differs, upsertTurretFromSnapshot kills it
// and builds another under the same battle ID.
bool turretMatchesSnapshot(const TurretController& turret, const TurretRecord& record) {
    return turret.scheme().id == record.turretID && turret.ownerID() == record.ownerID &&
           turret.teamID() == record.teamID;
}

Value describeFooting(const TankController* tank, std::optional<TankModel> before) {
    // Calls `read` only when there is a tank, so `before` must hold a value whenever `tank` is
    // set.
    const auto ofMyTank = [&](auto read) { return tank ? Value(read()) : Value(nullptr); };
    return Value::object({
        {"tankId", ofMyTank([&] { return tank->battleID(); })},
        {"x", ofMyTank([&] { return tank->x(); })},
        {"yBefore", ofMyTank([&] { return before->position.y; })},
        {"yAfter", ofMyTank([&] { return tank->position().y; })},
        {"colliderYBefore", ofMyTank([&] { return before->position.y + before->posture.colliderJoint.y; })},
        {"colliderYAfter", ofMyTank([&] { return tank->collider().y; })},
        {"aimAngle", ofMyTank([&] { return tank->aimAngle(); })},
        {"tracerRefreshRequested", true},
    });
}

}  // namespace

void ServerSync::forceUpdateAimAngles(const ByID<double>& angles) {
    forEachTank(_battle.units(), angles, [](TankController& tank, double angle) {
        // A difference too small for isCorrection still goes in through refineAim, paired with the
        // tank's present power because only the angle was sent.
        if (isCorrection(angle, tank.aimAngle()))
            tank.setAimAngle(angle);
        else if (std::isfinite(angle))
            tank.refineAim({angle, tank.aimPower()});
    });
}

void ServerSync::forceUpdateAimPowers(const ByID<double>& powers) {
    forEachTank(_battle.units(), powers, [](TankController& tank, double power) {
        if (isCorrection(power, tank.aimPower()))
            tank.setAimPower(power);
        else if (std::isfinite(power))
            tank.refineAim({tank.aimAngle(), power});
    });
}

void ServerSync::forceUpdateLocations(const ByID<double>& locations) {
    TankManager& units = _battle.units();
    const bool mayDrive = isMovementPreviewState(_battle.context().turn().state);
    forEachTank(units, locations, [&](TankController& tank, double x) {
        // The target counts as well as the place: a tank standing at 100 but heading for 140 is
        // forced to the server's 100, since its targetX is 40 off.
        if (isCorrection(x, tank.x()) || isCorrection(x, tank.targetX())) {
            units.forceSetLocation(tank.battleID(), x);
        } else if (std::isfinite(x) && x != tank.x() && isOnField(x) && !tank.isInKnockback()) {
            // Too small to be a correction, yet shots agree only from the server's very place: the tank takes it
            // without being stopped.
            const bool isStanding = tank.targetX() == tank.x();
            tank.setPosition({x, tank.position().y});
            // The standing test was made before setPosition changed the x it compares. A tank on
            // its way is not stopped here.
            if (isStanding)
                tank.stop();
            // The old y was only carried along; the height for the new x is settled here.
            units.fixUnitToSurface(tank);
        }
        // Outside the states that allow driving, the held direction is dropped even if the tank's
        // x already agreed, so it does not outlast the server's word.
        if (&tank == units.myTank() && !mayDrive && std::isfinite(x))
            _battle.me().setMoveDirection(0);
    });
    _battle.mines().refreshPredictedTriggers(units.tanks(), false);
}

void ServerSync::forceUpdateWeapons(const ByID<WeaponChoice>& weapons) {
    forEachTank(_battle.units(), weapons, [&](TankController& tank, const WeaponChoice& choice) {
        if (choice == WeaponChoice{tank.weapon().id, tank.weapon().level})
            return;
        _battle.context().config().setWeaponProp(tank.weapon(), choice, WeaponList::Weapons);
    });
}

void ServerSync::forceUpdateHealths(const ByID<double>& healths) {
    _battle.units().applyAuthoritativeHealths(healths);
}

void ServerSync::forceUpdateHealthsWithTerrain(const ByID<double>& healths, std::string_view terrainData) {
    forceUpdateHealths(healths);
    // An empty string counts as no terrain sent, and an identical one spares the units and mines a
    // needless refit.
    if (!terrainData.empty() && terrainData != _battle.terrain().getDataString())
        forceUpdateTerrain(terrainData);
}

void ServerSync::forceUpdateTurretHealths(const ByID<double>& healths) {
    killTurretsNotIn(_battle.units(), healths);
    for (const auto& turret : _battle.units().turrets()) {
        // `at` throws for a missing ID, so the turrets without an entry have to be killed first.
        const double health = healths.at(turret->battleID());
        if (!std::isfinite(health))
            continue;
        // An outstanding healthChange is reason enough: with health 50, a change of -20 and 50
        // from the server, setHealth(50) is still called.
        if (isCorrection(health, turret->health()) || isCorrection(0, turret->healthChange()))
            turret->setHealth(health);
    }
}

void ServerSync::forceUpdateTerrain(std::string_view dataStr) {
    BattleContext& context = _battle.context();
    TankManager& units = _battle.units();
    const TankController* myTank = units.myTank();
    // A copy of the model, taken before the ground changes, so that the diagnostic event can
    // compare the old footing with the new.
    const auto before = myTank ? std::optional(myTank->model()) : std::nullopt;

    // A broken string throws here, before the log is suppressed or a unit is moved.
    _battle.terrain().forceUpdateData(dataStr);
    context.log().setSuppressed(true);
    units.fixAllToSurface();
    units.clearTerrainDirtyState();
    context.log().setSuppressed(false);

    _battle.mines().refreshSurfaceAlignment();
    _battle.mines().refreshPredictedTriggers(units.tanks());
    _battle.tracer().requestShowTracer();
    if (context.wantsDiagnostics())
        context.emitDiagnosticEvent("authoritative_terrain_applied", describeFooting(myTank, before));
}

void ServerSync::reconcileTurrets(const ByID<TurretRecord>& turrets) {
    for (const auto& [id, record] : turrets)
        upsertTurretFromSnapshot(id, record);
    killTurretsNotIn(_battle.units(), turrets);
}

void ServerSync::upsertTurretFromSnapshot(int battleID, const TurretRecord& record) {
    TankManager& units = _battle.units();
    TurretController* turret = units.getTurretByID(battleID);
    // The exchange clears `turret` before the kill, so the branch below builds a replacement and
    // the dead turret is not touched again.
    if (turret && !turretMatchesSnapshot(*turret, record))
        units.killTurret(*std::exchange(turret, nullptr));

    if (!turret) {
        // Nowhere to put it.
        if (!std::isfinite(record.position.x))
            return;
        turret = units.addTurret(record, battleID);
        if (!turret)
            return;
    } else {
        // A weapon that is not the one its turret fires is built again, as is one of another level.
        if (turret->weapon().level != record.level || turret->weapon().id != turret->scheme().weaponID)
            units.setupTurretWeapon(*turret, record.level);
        const FieldPoint position = turret->position();
        if (isCorrection(record.position.x, position.x)) {
            units.setTurretLocationOnSurface(*turret, record.position.x);
        } else if (!std::isfinite(record.position.x) && isCorrection(record.position.y, position.y)) {
            // The record's y counts only when its x is not finite. A turret at (300, 120) given no
            // usable x and a y of 140 goes to (300, 140); with a finite x, the surface decides the
            // height.
            turret->setPosition({position.x, record.position.y});
        }
    }
    if (isCorrection(record.health, turret->health()))
        turret->setHealth(record.health);
}

void ServerSync::reconcileMines(const ByID<MineModel>& mines) {
    _battle.mines().reconcile(mines);
    _battle.mines().refreshPredictedTriggers(_battle.units().tanks());
}

}  // namespace brannoc::battle
