/*
 * Moves the units by one tick. Both tick methods run `tickTanks` first, which may shift a tank
 * from the living to the dead, and only then walk those lists. A tank in knockback flies by its
 * own velocity and is neither driven nor refitted. Whether a refit is due is read once at the
 * start, and `finishRefit` closes it after the tanks. Driving counts in two lengths: the budget on
 * flat ground, and the distance that the slope makes of it.
 */
#include "battle/manager/TankMotion.h"

#include <algorithm>
#include <cmath>

#include "battle/controller/BattleContext.h"
#include "battle/controller/BulletController.h"
#include "battle/interfaces/IUnitListener.h"
#include "battle/manager/TankManager.h"
#include "battle/manager/Targeting.h"
#include "platform/core/MathUtil.h"

namespace brannoc::battle {
namespace {

constexpr double MAX_MOVEMENT_DT = 1.0 / 15;
constexpr double SLOPE_PATH_EPS = 0.0001;
constexpr double MIN_SLOPE_PROBE = 0.000001;
constexpr double HALF_TURN = 3.1416;

constexpr double KNOCKBACK_GRAVITY_SCALE = 2;
constexpr double KNOCKBACK_DAMAGE_SCALE = 0.024;
constexpr double KNOCKBACK_SPEED_SCALE = 0.02;
constexpr double KNOCKBACK_MAX = 3.8;
constexpr double KNOCKBACK_LIFT = 0.3;
/// How much of the throw follows the bullet's rebound off the ground; the rest goes back the way that it came.
constexpr double KNOCKBACK_REBOUND_SHARE = 0.7;
constexpr double GROUND_FRICTION = 0.75;
constexpr double KNOCKBACK_STOP_EPS = 0.04;

}  // namespace

double sanitizeMovementDt(double dt) {
    return std::isfinite(dt) && dt > 0 ? std::min(dt, MAX_MOVEMENT_DT) : DEFAULT_FRAME_DT;
}

void applyKnockbackOnHit(const BulletController& bullet, TankController& tank, const TerrainModel& terrain) {
    const FieldPoint incoming = normalised(heading(bullet.model().angle()));
    const FieldPoint normal = terrain.surfaceAt(tank.x()).normal;
    // Mirrors the flight at the ground. Coming in along (0.6, 0.8) on flat ground with the normal
    // (0, -1), the dot is -0.8 and the rebound (0.6, -0.8); the mix of 30% back and 70% rebound is
    // then (0.24, -0.8) before it is normalised.
    const FieldPoint rebound = incoming - normal * (2 * dot(incoming, normal));
    const FieldPoint direction =
        normalised(incoming * -(1 - KNOCKBACK_REBOUND_SHARE) + rebound * KNOCKBACK_REBOUND_SHARE);

    const double strength = std::min(
        bullet.properties().maxDamage * KNOCKBACK_DAMAGE_SCALE + bullet.model().speed() * KNOCKBACK_SPEED_SCALE,
        KNOCKBACK_MAX);
    // The cap of 3.8 is applied before this, so a multiplier above 1 can exceed it. A negative
    // multiplier counts as 0.
    const double multiplier = std::max(0.0, tank.scheme().baseScheme.knockbackMultiplier);
    const FieldPoint impulse =
        FieldPoint{direction.x * strength, direction.y * strength - KNOCKBACK_LIFT * strength} * multiplier;
    if (std::isfinite(impulse.x + impulse.y))
        tank.addKnockbackImpulse(impulse);
}

void TankMotion::update(double dt, double ownerMovementDt) {
    // Stays 0 when the local player's tank is flying, dead or absent.
    _myConsumedMovementBudget = 0;
    const double seconds = sanitizeMovementDt(dt);
    const bool refits = _tanks.isRefitPending();
    tickTanks();
    for (TankController* tank : _tanks.tanks()) {
        if (tank->isInKnockback()) {
            stepKnockback(*tank);
            continue;
        }
        if (tank == _tanks.myTank()) {
            // NaN means that no separate time was given. The owner's time is not capped at 1/15
            // here; `drive` itself turns down zero and negative times.
            _myConsumedMovementBudget = drive(*tank, std::isnan(ownerMovementDt) ? seconds : ownerMovementDt);
        } else {
            drive(*tank, seconds);
        }
        if (refits)
            _tanks.fixUnitToSurface(*tank);
    }
    for (TankController* tank : _tanks.deadTanks())
        drive(*tank, seconds);
    if (refits)
        _tanks.finishRefit();
    takeAimActionForTurrets(_tanks);
}

void TankMotion::updateForShootingPhase() {
    const bool refits = _tanks.isRefitPending();
    tickTanks();
    for (TankController* tank : _tanks.tanks()) {
        if (tank->isInKnockback()) {
            stepKnockback(*tank);
        } else if (refits) {
            _tanks.fixUnitToSurface(*tank);
        }
    }
    if (refits)
        _tanks.finishRefit();
}

void TankMotion::tickTanks() {
    // `allTanks` gives a list of its own, so `moveToDead` can change the manager's lists during
    // the loop.
    for (TankController* tank : _tanks.allTanks()) {
        const bool hasDeathShakeEnded = tank->update();
        if (!hasDeathShakeEnded)
            continue;
        _tanks.moveToDead(*tank);
        tank->view().moveBehindTerrain();
        _tanks.context().addUnitExplosionEffect(tank->position() + tank->model().posture.cannonJoint,
                                                UnitExplosionSize::Medium);
    }
}

double TankMotion::drive(TankController& tank, double seconds) {
    if (!(seconds > 0))
        return 0;
    if (tank.model().isFrozen)
        tank.stop();
    const double remaining = std::abs(tank.targetX() - tank.x());
    if (remaining == 0)
        return 0;

    const int direction = MathUtil::sign(tank.targetX() - tank.x());
    const double budget = tank.moveSpeed() * seconds * REFERENCE_FRAME_RATE;
    if (!std::isfinite(budget) || budget <= 0)
        return 0;
    const double distance = budget * slopeMultiplier(tank, direction * budget);
    const double cosine = std::abs(std::cos(_tanks.terrain().surfaceAt(tank.x()).angle));
    const double reach = distance > 0 ? distance * cosine : 0;

    if (remaining <= reach) {
        _tanks.forceSetLocation(tank.battleID(), tank.targetX());
        // Arriving costs only the share that was needed: 3 pixels left of a reach of 4 use 7.5 of
        // a budget of 10. `reach` is above 0 here because `remaining` is.
        return budget * remaining / reach;
    }
    // Nearly upright ground, with a cosine of 0.0001 or less, leaves no step, which also keeps the
    // division away from 0.
    const double step = distance > 0 && cosine > SLOPE_PATH_EPS ? std::min(distance, remaining / cosine) : 0;
    tank.view().onMove();
    stepAlongSurface(tank, direction * step);
    // A slope that blocks the tank still burns its fuel.
    return distance > 0 ? budget * step / distance : budget;
}

double TankMotion::slopeMultiplier(const TankController& tank, double signedDistance) const {
    if (std::abs(signedDistance) <= MIN_SLOPE_PROBE)
        return 1;
    const SurfaceInfo here = _tanks.terrain().surfaceAt(tank.x());
    const double probeX = clampToBattlefieldLimits(tank.x() + signedDistance * std::cos(here.angle));
    // y grows downward, so a positive rise is uphill.
    const double rise = here.lineY - _tanks.terrain().surfaceAt(probeX).lineY;
    const double path = length({probeX - tank.x(), rise});
    // For a tank driving against a side limit the probe is clamped back onto the tank, the path is
    // 0 and no slope can be told.
    if (!std::isfinite(path) || path <= SLOPE_PATH_EPS)
        return 1;

    const double sine = std::clamp(rise / path, -1.0, 1.0);
    const TankSchemeBase& base = tank.scheme().baseScheme;
    const double multiplier = std::max(0.0, sine > 0 ? base.moveUphillMultiplier : base.moveDownhillMultiplier);
    // The configured multiplier holds in full only on a vertical slope and fades to 1 on the flat:
    // 0.4 at a sine of 0.5 gives 0.7.
    return 1 + (multiplier - 1) * std::abs(sine);
}

void TankMotion::stepAlongSurface(TankController& tank, double signedDistance) {
    const SurfaceInfo surface = _tanks.terrain().surfaceAt(tank.x());
    const double x = clampToBattlefieldLimits(tank.x() + signedDistance * std::cos(surface.angle));
    // Reported before the move, so the listener gets the position being left and an angle that
    // points backward along the ground.
    _listener.onTankMove(tank.position(), x > tank.x() ? surface.angle + HALF_TURN : surface.angle);
    tank.setPosition({x, surface.lineYAt(x)});
    tank.rotateBody(surface.angle);
}

void TankMotion::stepKnockback(TankController& tank) {
    FieldPoint velocity = *tank.model().knockback;
    velocity.y += GRAVITY * KNOCKBACK_GRAVITY_SCALE;
    // Has to be read before the move, since a landing is the change from air to ground; a tank
    // that slides on does not land again.
    const bool wasOnGround = tank.position().y >= _tanks.terrain().surfaceAt(tank.x()).lineY;

    FieldPoint next = tank.position() + velocity;
    if (next.x != clampToBattlefieldLimits(next.x)) {
        next.x = clampToBattlefieldLimits(next.x);
        velocity.x = 0;
    }
    const SurfaceInfo ground = _tanks.terrain().surfaceAt(next.x);
    const bool isOnGround = next.y >= ground.lineY;
    if (isOnGround) {
        next.y = ground.lineY;
        velocity = {velocity.x * GROUND_FRICTION, 0};
        tank.rotateBody(ground.angle);
    }
    tank.setPosition(next);

    if (isOnGround && !wasOnGround) {
        if (!tank.model().isShownDead)
            tank.view().playKnockbackLandJelly();
        _listener.onKnockbackLand(tank);
    }
    // Friction brings a slide of 1 pixel per tick under 0.04 after 12 ticks on the ground. In the
    // air a slow tank keeps flying, as at the top of its arc.
    if (isOnGround && std::abs(velocity.x) < KNOCKBACK_STOP_EPS) {
        tank.clearKnockback();
    } else {
        tank.setKnockbackVelocity(velocity);
    }
}

}  // namespace brannoc::battle
