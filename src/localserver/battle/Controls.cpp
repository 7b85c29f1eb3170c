/*
 * Judges what a person's client asks of its tank, namely aiming and firing, driving, and picking a
 * card, against the state of the match, and applies only what is allowed. Outdated aims and
 * movement samples are dropped without an answer. A shot is answered with the verdict on it and
 * the aim that the room holds, a judged sample with the position that counts, and a pick with the
 * selection or a reason. The battle's script is asked before a shot or a pick is accepted and told
 * after a shot, a pick or a move has taken effect.
 */
#include "localserver/battle/Controls.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "localserver/battle/BattleMessages.h"
#include "localserver/battle/Match.h"
#include "protocol/AnswerKeys.h"
#include "protocol/Battle.h"
#include "protocol/BattleMoves.h"
#include "protocol/BattleReplies.h"
#include "protocol/BattleState.h"

namespace brannoc::localserver {
namespace {

using battle::BattleState;

// Dragging winds the angle up, but not this far.
constexpr double MAX_ANGLE = 1000;
constexpr double MAX_DRIVING_MS = HOUR_MS;

/// Nothing for values that no tank can have.
std::optional<battle::Aim> readAim(const battle::TankController& tank, const BattleControl& control) {
    // A value that the client leaves out stays as the tank has it, so a message may change the
    // angle alone.
    const battle::Aim aim{control.angle.value_or(tank.aimAngle()), control.power.value_or(tank.aimPower())};
    // Written as what must hold, so that NaN, for which every comparison is false, is turned away
    // too.
    if (std::abs(aim.angle) <= MAX_ANGLE && aim.power >= 0 && aim.power <= 1)
        return aim;
    return std::nullopt;
}

bool mayAct(Match& match, const Fighter& fighter) {
    // The last test keeps a person's client from acting where a bot plays for their seat.
    return match.isOpenToShots() && match.isAlive(fighter) && !fighter.hasFired && !fighter.seat.bot;
}

// The first objection found is the one that the client is told. A missing turn is read as 0 and a
// missing weapon as an empty id, and both must still match. No value means that the shot may go.
std::optional<FireObjection> objectionToFire(Match& match, const Fighter& fighter, const BattleControl& shot) {
    if (shot.turn.value_or(0) != match.phase.turn)
        return FireObjection::WrongTurn;
    if (!mayAct(match, fighter) || !match.script().allowsFire(match, fighter))
        return FireObjection::NotAllowed;
    if (shot.weapon.value_or("") != fighter.weapon.id)
        return FireObjection::WeaponMismatch;
    if (!readAim(match.tank(fighter), shot))
        return FireObjection::InvalidAim;
    return std::nullopt;
}

void fire(Match& match, Fighter& fighter, const BattleControl& shot) {
    const std::optional<FireObjection> objection = objectionToFire(match, fighter, shot);
    if (!objection) {
        // There is a value here, since objectionToFire has already read the same aim. The revision
        // is this message's own, which takeControl stored before it called.
        match.aim(fighter, readAim(match.tank(fighter), shot).value(), fighter.controlRevision);
        fighter.hasFired = true;
    }
    // Built after the aim has been applied, so an accepted shot is answered with its own aim and a
    // refused one with the aim held before.
    ControlSync verdict = controlSync(match, fighter);
    verdict.weapon = fighter.weapon.id;
    verdict.fire = {!objection, match.phase.turn, objection ? std::string(wireName(*objection)) : std::string()};
    match.send(fighter, CMD_BATTLE_CONTROL_SYNC, controlSyncDocument(verdict));
    // Told last, so that whatever the script sends follows the verdict.
    if (!objection)
        match.script().onFired(match, fighter);
}

DrivingLimits limitsOf(Match& match, const Fighter& fighter) {
    const battle::TankController& tank = match.tank(fighter);
    const battle::TankSchemeBase& base = tank.scheme().baseScheme;
    const bool isScoring = match.phase.state == BattleState::Scoring;
    // In the scoring state a living fighter may drive although it has fired, which mayAct alone
    // would forbid.
    const bool mayDrive = (mayAct(match, fighter) || (isScoring && match.isAlive(fighter))) && !tank.model().isFrozen;
    // The speed goes from each frame to each second. A tank that may not drive gets a speed of 0,
    // and its sample is still checked and acknowledged. The slope bonus is the larger multiplier
    // but at least 1: 1.3 uphill and 0.8 downhill give 1.3.
    return {.x = tank.x(),
            .speed = mayDrive ? tank.moveSpeed() * battle::REFERENCE_FRAME_RATE : 0,
            .slopeBonus = std::max({1.0, base.moveUphillMultiplier, base.moveDownhillMultiplier}),
            .usesTravel = match.phase.state == BattleState::Aiming};
}

void acknowledge(Match& match, const Fighter& fighter, std::string_view correction) {
    MovementAck ack{.baseline = fighter.drivetrain.baseline(),
                    .epoch = match.phase.movementEpoch,
                    .location = match.tank(fighter).x(),
                    .fuelRevision = match.nextFuelRevision(),
                    .fuel = fighter.drivetrain.wholeFuel(),
                    .maxFuel = match.settings().maxFuel,
                    .corrected = !correction.empty()};
    ack.baseline.correctionReason = correction;
    match.send(fighter, CMD_BATTLE_MOVEMENT_ACK, movementAckDocument(ack));
}

TypedObject refusePick(PickRefusal reason) {
    return weaponSelectionDocument({.success = false, .reason = std::string(wireName(reason))});
}

}  // namespace

void takeControl(Match& match, Fighter& fighter, const TypedObject& params) {
    const BattleControl control = readBattleControl(params);
    const int revision = control.revision.value_or(0);
    // With revision 7 held, 7 and 5 are dropped and 8 goes on, so a late or repeated message
    // cannot undo a newer one.
    if (revision <= fighter.controlRevision)
        return;
    // Stored before anything is judged, so a refused shot uses up its revision too, and another
    // try needs a higher one.
    fighter.controlRevision = revision;
    if (control.fire.value_or(false))
        return fire(match, fighter, control);

    // Between turns the living may turn their barrels even after they have fired.
    const bool isBetweenTurns = match.phase.state == BattleState::None || match.phase.state == BattleState::Scoring;
    const std::optional<battle::Aim> aim = readAim(match.tank(fighter), control);
    if (aim && (mayAct(match, fighter) || (isBetweenTurns && match.isAlive(fighter))))
        match.aim(fighter, *aim, revision);
}

void takeMovementSample(Match& match, Fighter& fighter, const TypedObject& params) {
    const brannoc::MovementSample sent = readMovementSample(params);
    MovementSample sample{sent.generation, sent.sequence, sent.positionX, sent.drivingMs};
    const bool isDriveable = match.isOpenToShots() || match.phase.state == BattleState::Scoring;
    // A sample from another movement epoch, or one that is not new to the drivetrain, is dropped
    // before it can move the tank. The time test is negated so that it catches NaN as well.
    if (!isDriveable || sent.epoch != match.phase.movementEpoch || !fighter.drivetrain.isNew(sample) ||
        !std::isfinite(sample.x) || !(sample.drivingMs <= MAX_DRIVING_MS))
        return;

    sample.x = battle::clampToBattlefieldLimits(sample.x);
    // Taken before the tank is placed, because limits.x keeps the old position for the comparison
    // at the end.
    const DrivingLimits limits = limitsOf(match, fighter);
    const Drivetrain::Verdict verdict = fighter.drivetrain.check(sample, limits, match.now());
    // The tank goes where the verdict puts it, which need not be where the client said.
    match.field().place(fighter.id(), verdict.x);
    acknowledge(match, fighter, verdict.correction);
    // The driver gets an acknowledgement even for standing still; the announcement and the script
    // are only for a real change of place.
    if (verdict.x != limits.x) {
        match.announcePosition(fighter, sample.sequence);
        match.script().onMoved(match, fighter);
    }
}

TypedObject takeWeaponPick(Match& match, Fighter& fighter, const TypedObject& params) {
    if (!mayAct(match, fighter))
        return refusePick(PickRefusal::TooLate);
    battle::WeaponChoice weapon{readWeaponPick(params)};
    // Picking no weapon skips the tests of hand and energy, but the script can still refuse it.
    if (weapon.id != battle::NO_WEAPON_ID) {
        const auto hand = match.hand(fighter);
        const auto card = std::ranges::find(hand, weapon.id, &battle::WeaponChoice::id);
        if (card == hand.end())
            return refusePick(PickRefusal::Unavailable);
        // A cost equal to the energy is allowed: 4 passes with 4 left and fails with 3.
        if (match.costOf(weapon.id) > fighter.energy)
            return refusePick(PickRefusal::TooCostly);
        // The hand's own card replaces what was read from the request, so the level is the one
        // that the match holds.
        weapon = *card;
    }
    if (!match.script().allowsWeapon(match, fighter, weapon.id))
        return refusePick(PickRefusal::Unavailable);

    match.select(fighter, weapon);
    match.script().onWeaponSelected(match, fighter);
    return weaponSelectionDocument(
        {.success = true, .userID = fighter.id(), .cartridgeID = weapon.id, .level = weapon.level});
}

}  // namespace brannoc::localserver
