/*
 * Fires one weapon once: it finds the shooter, works out where the shot starts and with what angle
 * and speed, and adds a bullet or a shield to the battle. The source may be a trigger, a turret or
 * a tank, and each path fills the same launch record before the element is built from it. Both
 * random draws are given from outside, so the launcher draws none itself. Hero bonuses go into a
 * copy of the bullet's properties and must be applied before the bullet is added.
 */
#include "battle/controller/WeaponLauncher.h"

#include <cmath>

#include "battle/controller/BattleContext.h"
#include "battle/controller/BattleController.h"
#include "battle/manager/BulletManager.h"
#include "battle/manager/TankManager.h"
#include "battle/manager/Targeting.h"
#include "battle/util/TurretBallisticAim.h"
#include "platform/core/MathUtil.h"

namespace brannoc::battle {
namespace {

constexpr double RANDOM_ANGLE_MAX = MathUtil::PI;
constexpr double RANDOM_SPEED_MAX = 20;
constexpr double BUFF_TOLERANCE = 0.000001;

}  // namespace

// Only a shooter weapon has its bullet taken over. For other families the pointer stays null, and
// the later steps test it.
WeaponLauncher::WeaponLauncher(BattleController& battle, const Weapon& weapon, double angleDraw, double speedDraw)
    : _battle(battle),
      _context(battle.context()),
      _weapon(weapon),
      _angleDraw(angleDraw),
      _speedDraw(speedDraw),
      _bullet(weapon.family == WeaponFamily::Shooter ? weapon.bullet : nullptr),
      _launch{.ownerID = weapon.ownerID, .weaponID = weapon.id, .weaponLevel = weapon.level} {}

// The trigger is tested first, so a triggered weapon starts from its trigger's position and not
// from a unit. A turret or tank that can no longer be found fires nothing.
void WeaponLauncher::fire() {
    if (_weapon.isTriggeredWeapon()) {
        if (_bullet)
            fireFromTrigger(*_weapon.trigger);
    } else if (_weapon.isTurretWeapon()) {
        if (TurretController* turret = _battle.units().getTurretByID(_weapon.turretID))
            fireFromTurret(*turret);
    } else if (TankController* tank = _battle.units().getTankByID(_weapon.ownerID)) {
        fireFromTank(*tank);
    }
}

// The same two draws serve each call, so the result depends only on the aim, the speed and the
// effect passed in. The angle and the speed have their own widest spread.
void WeaponLauncher::scatter(double angle, double speed, double effect) {
    _launch.angle = MathUtil::randomizeParameter(angle, _angleDraw, effect, RANDOM_ANGLE_MAX);
    _launch.speed = MathUtil::randomizeParameter(speed, _speedDraw, effect, RANDOM_SPEED_MAX);
}

void WeaponLauncher::fireFromTrigger(const WeaponTrigger& trigger) {
    scatter(MathUtil::degToRad(_bullet->trigInitAngle), _bullet->trigInitVelocity, _weapon.randomEffect);
    // Added after the scatter, which overwrites both values. The bullet then carries on the motion
    // of the one that set it off.
    if (_bullet->tangentMovement) {
        _launch.angle += trigger.angle;
        _launch.speed += trigger.speed;
    }
    const double absoluteY = _bullet->trigAbsolutePosY;
    // NaN means that no absolute height is set. A trigger at y 200 with a relative offset of -15
    // then starts at 185; a real absolute height replaces both.
    _launch.position = {trigger.position.x + _bullet->trigRelativePosX,
                        std::isnan(absoluteY) ? trigger.position.y + _bullet->trigRelativePosY : absoluteY};
    _launch.teamID = trigger.teamID;
    // The owner may be gone by now; the bullet still flies, only without the bonus.
    if (const TankController* owner = _battle.units().getTankByID(_weapon.ownerID))
        applyGunnerBuff(*owner);
    logLaunch("triggerWeaponFire");
    addElement();
}

void WeaponLauncher::fireFromTank(TankController& tank) {
    tank.view().recoil(_weapon.id);
    // The committed aim is used, so commands that arrive during the shooting do not bend the shot.
    const Aim aim = tank.committedAim();
    // The tip is relative to the tank, hence the sum. The bullet's radius pushes the start
    // outward, clear of the body.
    _launch.position = tank.position() + tank.cannonTip(aim.angle, bulletRadius());
    _launch.teamID = tank.teamID();
    // The cannon scales the weapon's scatter: an effect of 0.5 with a multiplier of 0.5 scatters
    // by 0.25.
    scatter(aim.angle, aim.power * tank.powerFactor(),
            _weapon.randomEffect * tank.scheme().cannonScheme.randomEffectMultiplier);
    if (_bullet) {
        applyGunnerBuff(tank);
        applyOwlBuff(tank);
    }
    if (_context.log().isEnabled())
        logFireState(LogLine("tankFireState").add("tankID", tank.battleID()), tank.position(), aim, tank.powerFactor());
    addElement();
}

void WeaponLauncher::fireFromTurret(TurretController& turret) {
    turret.view().recoil(_weapon.id);
    const Aim aim = turret.aim();
    const double speed = aim.power * turret.scheme().powerFactor;
    // Without a bullet there is no radius to keep clear, so the barrel's length is enough.
    const double reach = _bullet ? turretMuzzleReach(_battle.units(), turret) : turret.scheme().cannonLength;
    _launch.position = turret.position() + heading(aim.angle) * reach;
    _launch.teamID = turret.teamID();
    scatter(aim.angle, speed, _weapon.randomEffect);

    // A lob that the scatter would drop back onto the turret is fired as it was aimed.
    if (_bullet && _weapon.aiming == Aiming::Parabola && _weapon.randomEffect != 0 &&
        !TurretBallisticAim::clearsSourceTrajectory(turret.position(), _launch.position, _launch.angle, _launch.speed,
                                                    GRAVITY, turret.bodyRadius() + bulletRadius())) {
        _launch.angle = aim.angle;
        _launch.speed = speed;
    }
    if (_context.log().isEnabled()) {
        LogLine line("turretFireState");
        line.add("turretBattleID", turret.battleID())
            .add("turretID", turret.scheme().id)
            .add("ownerID", turret.ownerID());
        logFireState(line, turret.position(), aim, turret.scheme().powerFactor);
    }
    addElement();
}

// The caller must have a bullet. Its properties are shared with the weapon, so they are copied
// before the change; otherwise the bonus would build up with each shot. A maximum damage of 40
// with a multiplier of 1.5 becomes 60.
void WeaponLauncher::applyGunnerBuff(const TankController& tank) {
    const double multiplier = tank.hero().activeDamageMultiplier(_context.turn().shootingTurnNum);
    // Written as a negation so that a multiplier that is not a number also leaves the bullet
    // unchanged.
    if (!(std::abs(multiplier - 1) > BUFF_TOLERANCE))
        return;
    auto buffed = std::make_shared<WeaponElementPropBullet>(*_bullet);
    buffed->maxDamage *= multiplier;
    buffed->heroBuffEffectKey = HERO_BUFF_GUNNER;
    buffed->heroBuffMultiplier = multiplier;
    _bullet = std::move(buffed);
}

// Runs after the gunner's bonus and copies what that left, so a raised damage survives, but the
// effect key is replaced by this one.
void WeaponLauncher::applyOwlBuff(const TankController& tank) {
    const int ticks = tank.hero().activeTerrainPenetrationLen(_context.turn().shootingTurnNum);
    if (ticks == 0 || !_bullet->isOwlTerrainPenetrationEligible())
        return;
    auto buffed = std::make_shared<WeaponElementPropBullet>(*_bullet);
    buffed->terrainPenetrationLen = ticks;
    buffed->heroBuffEffectKey = HERO_BUFF_OWL;
    _bullet = std::move(buffed);
}

// A weapon that is neither shooter nor shield adds nothing, though its recoil has been shown.
void WeaponLauncher::addElement() {
    if (_bullet)
        addBullet();
    if (_weapon.family == WeaponFamily::Shield)
        addShield();
}

// View and controller are both built from the current properties, so they agree on any bonus.
void WeaponLauncher::addBullet() {
    _context.playOneOf(_bullet->audioShoot);
    auto view = _context.presenter().makeBulletView(*_bullet, _launch.position, _launch.angle);
    _battle.bullets().onFireBullet(std::make_shared<BulletController>(_launch, _bullet, std::move(view)));
    if (!_context.presenter().isSilent())
        logLaunch("addBullet");
}

// The shield belongs to the tank of the weapon's owner, even when a turret fired it. Without that
// tank there is no shield.
void WeaponLauncher::addShield() {
    TankController* tank = _battle.units().getTankByID(_weapon.ownerID);
    if (!tank)
        return;
    _context.playOneOf(_weapon.shield->audioShoot);
    ShieldModel model(_launch.position, _launch.angle, *_weapon.shield, _context.rules().shieldCollisionVersion);
    _battle.bullets().onInitShield(
        std::make_unique<ShieldController>(*tank, _weapon.shield, std::move(model), _context.presenter()));
}

// The aim logged here is the one before the scatter, while logLaunch writes the angle and speed
// that the shot really has. The tip is written as an offset from the unit, the muzzle in field
// coordinates.
void WeaponLauncher::logFireState(LogLine line, FieldPoint unitPosition, Aim aim, double powerFactor) {
    line.add("teamID", _launch.teamID).add("weapon", _weapon.id).add("", unitPosition, F3);
    line.add("cannonTip", _launch.position - unitPosition, F3).add("muzzle", _launch.position, F3);
    _context.log().write(
        line.add("aimAngle", aim.angle, F3).add("aimPower", aim.power, F3).add("powerFactor", powerFactor, F3));
}

void WeaponLauncher::logLaunch(std::string_view head) {
    if (!_context.log().isEnabled())
        return;
    LogLine line(head);
    line.add("weapon", _weapon.id)
        .add("", _launch.position, F6)
        .add("angle", _launch.angle, F6)
        .add("speed", _launch.speed, F6);
    _context.log().write(line.add("tankID", _launch.ownerID).add("teamID", _launch.teamID));
}

}  // namespace brannoc::battle
