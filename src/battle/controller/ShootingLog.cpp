/*
 * Turns the state of a shooting phase into log lines, from the opening of the flow through its
 * ticks to its end. Two conditions govern the output: lines made with flowLine need an active
 * flow, while the plain lines need only an enabled log. Some events are written in both forms. The
 * functions read the simulation without steering it; what they change is the log's flow and tick,
 * and the text remembered on a homing missile.
 */
#include "battle/controller/ShootingLog.h"

#include <algorithm>

#include "battle/controller/BulletController.h"
#include "battle/manager/TankManager.h"
#include "battle/model/SyncedRandoms.h"
#include "battle/util/BattleLog.h"

namespace brannoc::battle::ShootingLog {
namespace {

// Gives "[]" both for a missing list and for an empty one.
std::string listOf(const SyncedRandoms* randoms) {
    std::vector<std::string> texts;
    if (randoms) {
        for (const double number : randoms->numbers())
            texts.push_back(formatLogNumber(number, SyncedRandoms::DECIMALS));
    }
    return concat("[", join(texts, ", "), "]");
}

// Takes the list by value, so the manager's own order is untouched. Sorting by battle ID makes the
// log independent of the order in which units were added.
template <class List>
List sortedByID(List units) {
    std::sort(units.begin(), units.end(), [](const auto& a, const auto& b) { return a->battleID() < b->battleID(); });
    return units;
}

LogLine& addHealth(LogLine& line, const IShooterController& unit) {
    line.add("health", unit.health(), F6).add("healthChange", unit.healthChange(), F6);
    return line.add("projectedHealth", unit.projectedHealth(), F6);
}

void tankState(BattleLog& log, const TankController& tank) {
    LogLine line = log.flowLine("unitState");
    line.add("unitType", "tank").add("unitID", tank.battleID()).add("teamID", tank.teamID());
    line.add("", tank.position(), F9).add("collider", tank.collider(), F9);
    // A tank without knockback logs a zero velocity; the inKnockback field tells that apart from a
    // knockback whose velocity is zero.
    addHealth(line, tank).add("knockbackV", tank.model().knockback.value_or(FieldPoint{}), F9);
    log.write(line.add("inKnockback", tank.isInKnockback()).add("destroyed", tank.isDestroyed()));
}

void turretState(BattleLog& log, const TurretController& turret) {
    LogLine line = log.flowLine("unitState");
    line.add("unitType", "turret").add("unitID", turret.battleID()).add("ownerID", turret.ownerID());
    line.add("teamID", turret.teamID()).add("", turret.position(), F9);
    log.write(addHealth(line, turret).add("destroyed", turret.isDestroyed()));
}

void weaponState(BattleLog& log, const Weapon& weapon, std::size_t queueIndex) {
    const bool shoots = weapon.family == WeaponFamily::Shooter;
    LogLine line = log.flowLine("weaponState");
    line.add("queueIndex", queueIndex).add("weapon", weapon.id).add("ownerID", weapon.ownerID);
    line.add("family", static_cast<int>(weapon.family));
    line.add("currentNumFires", weapon.currentNumFires).add("currentFireDelay", weapon.currentFireDelay);
    // For families other than Shooter the volley settings play no part in firing, so -1 is logged
    // in their place.
    line.add("numFires", shoots ? weapon.behaviour.numFires : -1)
        .add("delayBetweenFires", shoots ? weapon.behaviour.delayBetweenFires : -1);
    log.write(line.add("isTriggered", weapon.isTriggeredWeapon())
                  .add("isTurret", weapon.isTurretWeapon())
                  .add("turretID", weapon.turretID));
}

// The result also serves homingTarget as the key for noticing a change, so anything added here
// that varies from tick to tick, such as a position, would bring a line every tick.
std::string describeTarget(const IHomingTarget* target) {
    LogLine line("targetType");
    if (!target)
        return line.append("none").text();
    if (const auto* bullet = dynamic_cast<const BulletController*>(target)) {
        line.append("bullet").add("targetBulletID", bullet->shootingFlowID).add("targetOwnerID", bullet->ownerID());
    } else if (const auto* unit = dynamic_cast<const IShooterController*>(target)) {
        // Any shooter that is not a tank is reported as a turret.
        line.append(dynamic_cast<const TankController*>(unit) ? "tank" : "turret").add("targetID", unit->battleID());
    }
    return line.add("targetTeamID", target->teamID()).text();
}

}  // namespace

void beginPhase(BattleLog& log, std::string_view how, int turn, const SyncedRandoms* randoms) {
    // The flow is opened even when the log is disabled; only the building of text is skipped.
    log.beginShootingFlow(turn);
    if (!log.isEnabled())
        return;
    log.write(LogLine(how).add("numTurns", turn).add("randoms", listOf(randoms)));
    log.write(
        LogLine("shootFlow phaseStart").add("turn", turn).add("gravity", GRAVITY, F9).add("randoms", listOf(randoms)));
}

void beginTick(BattleLog& log, std::size_t queuedWeapons, std::size_t liveBullets) {
    if (!log.isFlowActive())
        return;
    // Advanced before the line is made, so that tickStart belongs to the new tick and not to the
    // one before.
    log.advanceFlowTick();
    log.write(log.flowLine("tickStart").add("queuedWeapons", queuedWeapons).add("liveBullets", liveBullets));
}

void unitsAndWeapons(BattleLog& log, const TankManager& units, const std::vector<std::shared_ptr<Weapon>>& queue) {
    if (!log.isFlowActive())
        return;
    for (const TankController* tank : sortedByID(units.tanks()))
        tankState(log, *tank);
    for (const auto& turret : sortedByID(units.turrets()))
        turretState(log, *turret);
    // Weapons keep their queue order, unlike the units above, because the index shows when each
    // gets its turn: fireWeapons starts from the highest.
    for (std::size_t i = 0; i < queue.size(); ++i)
        weaponState(log, *queue[i], i);
}

void endTick(BattleLog& log, std::size_t queuedWeapons, std::size_t liveBullets, bool hasAllExploded) {
    if (log.isFlowActive()) {
        log.write(log.flowLine("tickEnd")
                      .add("queuedWeapons", queuedWeapons)
                      .add("liveBullets", liveBullets)
                      .add("allExploded", hasAllExploded));
    }
    // Written only near the end of a phase, to show what still holds it up. One queued weapon and
    // no bullets gives a line; two queued weapons give none unless hasAllExploded is set.
    if (log.isEnabled() && (hasAllExploded || (queuedWeapons <= 1 && liveBullets == 0))) {
        log.write(LogLine("shootingCompletionCheck")
                      .add("weaponsToFire", queuedWeapons)
                      .add("bullets", liveBullets)
                      .add("allExploded", hasAllExploded));
    }
}

void endPhase(BattleLog& log) {
    // The zeros are fixed text, so call this only once the queue and the field are empty, as
    // ShootingPhase::endTick does.
    if (log.isFlowActive())
        log.write(log.flowLine("phaseComplete").append("queuedWeapons 0 liveBullets 0"));
    // Comes after the last flow line, and outside the condition so that the flow is closed in
    // either case.
    log.endShootingFlow();
}

// ShootingPhase calls this before it takes the number, so the line shows the list as it stood
// ahead of the draw.
void draw(BattleLog& log, const SyncedRandoms* randoms) {
    if (log.isEnabled())
        log.write(LogLine("consumeRandomNumber").add("randoms", listOf(randoms)));
}

void triggerWeaponRequest(BattleLog& log, const BulletController& source, std::size_t queuedWeapons) {
    if (!log.isEnabled())
        return;
    const auto addWeapons = [&](LogLine line) {
        line.add("sourceWeapon", source.weaponID()).add("triggerWeapon", source.properties().triggerWeapon);
        return line.add("ownerID", source.ownerID()).add("teamID", source.teamID()).add("queueBefore", queuedWeapons);
    };
    // The flow line identifies the source by its bullet ID, the plain line below by its place,
    // angle and speed.
    if (log.isFlowActive())
        log.write(addWeapons(log.flowLine("triggerQueued").add("sourceBulletID", source.shootingFlowID)));
    LogLine line = addWeapons(LogLine("triggerWeaponQueuedRequest"));
    log.write(line.add("", source.position(), F6)
                  .add("angle", source.model().angle(), F6)
                  .add("speed", source.model().speed(), F6));
}

void triggerWeaponQueued(BattleLog& log, const Weapon& weapon, std::size_t queuedWeapons) {
    if (!log.isEnabled())
        return;
    // `value` throws for a weapon without a trigger, so only trigger weapons may be passed in.
    const WeaponTrigger& trigger = weapon.trigger.value();
    LogLine line("triggerWeaponQueued");
    line.add("weapon", weapon.id)
        .add("ownerID", weapon.ownerID)
        .add("teamID", trigger.teamID)
        .add("queueSize", queuedWeapons);
    log.write(line.add("", trigger.position, F6).add("angle", trigger.angle, F6).add("speed", trigger.speed, F6));
}

void homingTarget(BattleLog& log, BulletController& missile, const IHomingTarget* target) {
    if (!log.isEnabled())
        return;
    const std::string choice = describeTarget(target);
    // Stores the new choice and compares the old one with it. A missile that follows the same tank
    // for 40 ticks is logged once, however far that tank moves.
    if (std::exchange(missile.lastHomingTargetLog, choice) == choice)
        return;
    // Without a target the logged point is zero, and "none" in the choice tells it from a real
    // place.
    const auto write = [&](LogLine line, int decimals) {
        line.add("missileOwnerID", missile.ownerID()).add("missileTeamID", missile.teamID()).append(choice);
        log.write(line.add("target", target ? target->home() : FieldPoint{}, decimals));
    };
    write(LogLine("homingTarget"), F3);
    if (log.isFlowActive())
        write(log.flowLine("homingTarget").add("missileBulletID", missile.shootingFlowID), F9);
}

}  // namespace brannoc::battle::ShootingLog
