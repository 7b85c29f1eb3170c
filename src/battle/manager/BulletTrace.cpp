/*
 * Writes what happens to bullets and shields into the room log, as lines built from pairs of key
 * and value. Records of the shooting flow return early unless the flow is active, and those about
 * a bullet begin with the same identity fields from bulletLine, extended by collisionLine for
 * contacts. Removal and trigger weapon records need only an enabled log; they name the bullet by
 * weapon, owner and team, and use F6 where the flow uses F9. The bullet's state is read at the
 * moment of the call, so a caller has to trace before it changes the bullet. Only bulletAdd alters
 * a bullet, by giving it the number that its later flow lines carry.
 */
#include "battle/manager/BulletTrace.h"

#include "battle/controller/BulletController.h"
#include "battle/manager/ShieldSet.h"

namespace brannoc::battle {
namespace {

// The two flags are written together because only the pair shows a crossing: false then true is a
// bullet that entered the ground in this tick, true then false one that left it.
LogLine& addTerrainFlags(LogLine& line, const BulletStep& step) {
    return line.add("wasInTerrain", step.wasInTerrain).add("isInTerrain", step.isInTerrain);
}

// The caller picks the precision, since flow records and the others differ in it. The same line is
// returned so that the chain can go on.
LogLine& addHeading(LogLine& line, const BulletController& bullet, int decimals) {
    return line.add("angle", bullet.model().angle(), decimals).add("speed", bullet.model().speed(), decimals);
}

}  // namespace

// Relies on bulletAdd having numbered the bullet; otherwise the line carries whatever
// shootingFlowID held before.
LogLine BulletTrace::bulletLine(std::string_view record, const BulletController& bullet) const {
    LogLine line = _log.flowLine(record);
    line.add("bulletID", bullet.shootingFlowID).add("weapon", bullet.weaponID());
    return line.add("ownerID", bullet.ownerID()).add("teamID", bullet.teamID());
}

// Position, velocity and frame are those of this moment. Called after a reaction, it would record
// what the reaction left and not the contact itself.
LogLine BulletTrace::collisionLine(const BulletController& bullet, std::string_view kind) const {
    LogLine line = bulletLine("collision", bullet);
    line.add("kind", kind).add("", bullet.position(), F9).add("v", bullet.model().velocity(), F9);
    return line.add("bulletFrame", bullet.model().frameCounter());
}

void BulletTrace::bulletAdd(BulletController& bullet) {
    // Without an active flow no number is drawn, and the bullet keeps the shootingFlowID it had.
    if (!_log.isFlowActive())
        return;
    // Has to come before bulletLine, which already writes this number.
    bullet.shootingFlowID = _log.nextBulletNumber();
    const WeaponElementPropBullet& properties = bullet.properties();
    LogLine line = bulletLine("bulletAdd", bullet);
    line.add("bulletClass", nameOf(properties.bulletClass)).add("", bullet.position(), F9);
    addHeading(line, bullet, F9).add("v", bullet.model().velocity(), F9);
    line.add("radius", properties.radius).add("moveMethods", properties.moveMethodsString);
    line.add("triggerWeapon", properties.triggerWeapon).add("spawnTurret", properties.spawnTurret);
    // The reactions are spelled by lettersOf, as in the method field of the later collision lines,
    // so a contact can be compared with what the bullet was fired with.
    line.add("onHitTerrain", lettersOf(properties.onHitTerrain)).add("onHitTank", lettersOf(properties.onHitTank));
    line.add("onHitBullet", lettersOf(properties.onHitBullet)).add("onHitShield", lettersOf(properties.onHitShield));
    line.add("destructionRange", properties.destructionRange)
        .add("destructionMethod", static_cast<int>(properties.destructionMethod));
    line.add("maxDamage", properties.maxDamage).add("maxBounce", properties.maxBounce);
    _log.write(line.add("maxTerrainDive", properties.maxTerrainDive));
}

// Meant for after the move: the prev fields come from the step, which kept them from before it,
// and the rest is read from the bullet as it is now. A bounce therefore shows up within one line,
// as a prevV and a v that differ.
void BulletTrace::bulletStep(const BulletController& bullet, const BulletStep& step) {
    if (!_log.isFlowActive())
        return;
    const BulletModel& flight = bullet.model();
    LogLine line = bulletLine("bulletStep", bullet);
    line.add("bulletFrame", flight.frameCounter()).add("prev", step.from, F9).add("", flight.position(), F9);
    line.add("prevV", step.velocityBefore, F9).add("v", flight.velocity(), F9).add("prevAngle", step.angleBefore, F9);
    addHeading(line, bullet, F9).add("gravitySign", flight.gravitySign());
    line.add("numBounce", bullet.numBounce()).add("numTerrainDive", bullet.numTerrainDive());
    line.add("hitFlagTerrain", bullet.hitFlagTerrain);
    _log.write(addTerrainFlags(line, step).add("selfDestruct", flight.flagSelfDestruct()));
}

void BulletTrace::decision(const BulletController& bullet, std::string_view action) {
    if (!_log.isFlowActive())
        return;
    LogLine line = bulletLine("decision", bullet);
    line.add("action", action).add("", bullet.position(), F9).add("v", bullet.model().velocity(), F9);
    // The count stands beside its limit so that a decision about bouncing can be followed from
    // this line alone.
    _log.write(line.add("numBounce", bullet.numBounce()).add("maxBounce", bullet.properties().maxBounce));
}

// No bullet is involved, so the line starts from the flow itself and not from bulletLine. The
// index is the caller's and is written as given.
void BulletTrace::shieldState(const ShieldController& shield, int index) {
    if (!_log.isFlowActive())
        return;
    LogLine line = _log.flowLine("shieldState");
    line.add("shieldIndex", index).add("ownerID", shield.ownerID()).add("", shield.model().position(), F9);
    line.add("angle", shield.model().angle(), F9).add("radius", shield.model().radius());
    _log.write(line.add("profile", nameOf(shield.properties().shieldProfile)));
}

// The method is free text: the letters of the reaction, or a word such as owlExplode where the
// reaction alone would not explain the end.
void BulletTrace::terrainCollision(const BulletController& bullet, std::string_view method) {
    if (_log.isFlowActive())
        _log.write(collisionLine(bullet, "terrain").add("method", method));
}

// Shares the kind "unit" with unitCollision. The reason field tells the two apart, and this record
// has neither a method nor a handlesCollision.
void BulletTrace::unitBeforeShield(const BulletController& bullet, const IShooterController& unit) {
    if (_log.isFlowActive())
        _log.write(collisionLine(bullet, "unit").add("reason", "beforeShield").add("targetID", unit.battleID()));
}

void BulletTrace::unitCollision(const BulletController& bullet, IShooterController& unit, bool handlesCollision) {
    if (!_log.isFlowActive())
        return;
    LogLine line = collisionLine(bullet, "unit");
    // Whatever is not a tank is logged as a turret.
    line.add("targetType", unit.asTank() ? "tank" : "turret")
        .add("targetID", unit.battleID())
        .add("target", unit.position(), F9);
    _log.write(line.add("method", lettersOf(bullet.properties().onHitTank)).add("handlesCollision", handlesCollision));
}

// The contact must hold a shield, which is read without a test. The caller's reason is dropped
// when the contact says that the owner is covered: the line then gives "owner".
void BulletTrace::sweptShieldCollision(const BulletController& bullet, const ShieldContact& contact, int version,
                                       std::string_view reason) {
    if (!_log.isFlowActive())
        return;
    LogLine line = collisionLine(bullet, "shield");
    line.add("version", version)
        .add("reason", contact.isOwnerCovered ? "owner" : reason)
        .add("targetOwnerID", contact.shield->ownerID());
    _log.write(line.add("method", lettersOf(contact.shield->resolveOnHitShieldMethod(bullet)))
                   .add("contactTime", contact.time, F9));
}

void BulletTrace::pointShieldCollision(const BulletController& bullet, const ShieldController& shield, int index) {
    if (!_log.isFlowActive())
        return;
    // BulletReactions::hitShield asks the shield the same question for itself, so the answer must
    // not depend on how often it is asked, or the log and the outcome would part. handlesCollision
    // is false just for Ignore, where hitShield does nothing.
    const Reaction reaction = shield.resolveOnHitShieldMethod(bullet);
    LogLine line = collisionLine(bullet, "shield");
    line.add("shieldIndex", index).add("targetOwnerID", shield.ownerID());
    _log.write(line.add("method", lettersOf(reaction)).add("handlesCollision", reaction != Reaction::Ignore));
}

// One line serves both bullets, with the reaction of each. Radii of 4 and 6 with centres 9 apart
// give a distance of 9 and a threshold of 10, an overlap of 1.
void BulletTrace::bulletCollision(const BulletController& bullet, const BulletController& other) {
    if (!_log.isFlowActive())
        return;
    LogLine line = collisionLine(bullet, "bullet");
    line.add("otherBulletID", other.shootingFlowID).add("otherWeapon", other.weaponID());
    line.add("distance", length(bullet.position() - other.position()), F9)
        .add("threshold", bullet.radius() + other.radius(), F9);
    _log.write(line.add("method", lettersOf(bullet.properties().onHitBullet))
                   .add("otherMethod", lettersOf(other.properties().onHitBullet)));
}

void BulletTrace::boundCollision(const BulletController& bullet, const BulletStep& step, int scaleX) {
    if (!_log.isFlowActive())
        return;
    LogLine line = collisionLine(bullet, "bound");
    // Only the sign of scaleX chooses the side: -1 gives left and LEFT_LIMIT_X, while zero and
    // above give right.
    line.add("side", scaleX < 0 ? "left" : "right").add("boundaryX", scaleX < 0 ? LEFT_LIMIT_X : RIGHT_LIMIT_X, F9);
    _log.write(addTerrainFlags(line.add("scaleX", scaleX), step));
}

// Has no bulletID, because bullets are numbered only while the flow is active and this line is
// written without it too.
void BulletTrace::bulletRemove(const BulletController& bullet, const BulletStep& step, std::string_view reason) {
    if (!_log.isEnabled())
        return;
    LogLine line("bulletRemove");
    line.add("reason", reason)
        .add("weapon", bullet.weaponID())
        .add("ownerID", bullet.ownerID())
        .add("teamID", bullet.teamID());
    line.add("", bullet.position(), F6).add("prev", step.from, F6);
    addHeading(line, bullet, F6).add("v", bullet.model().velocity(), F6);
    line.add("frame", bullet.model().frameCounter()).add("hitFlagTerrain", bullet.hitFlagTerrain);
    _log.write(addTerrainFlags(line, step));
}

void BulletTrace::triggerWeaponDispatch(const BulletController& bullet) {
    if (!_log.isEnabled())
        return;
    // The record's name is fixed, whatever was hit, since fireTriggerWeapon serves every kind of
    // contact.
    LogLine line("triggerWeaponDispatch context terrain");
    line.add("sourceWeapon", bullet.weaponID()).add("triggerWeapon", bullet.properties().triggerWeapon);
    line.add("ownerID", bullet.ownerID()).add("teamID", bullet.teamID()).add("", bullet.position(), F6);
    _log.write(addHeading(line, bullet, F6));
}

}  // namespace brannoc::battle
