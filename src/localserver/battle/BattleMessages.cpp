/*
 * Turns a running match into the messages its clients get: the opening, a resumption, the
 * countdown, state changes, shots, and small refreshes of health, fuel and aim. Helpers read
 * single parts of the match, and worldOf gathers them with the field's snapshots into the world
 * that battleData, snapshot and stateChange share. Times are told as what is left at the moment of
 * the call, so a message is built when it is to be sent. Building a world or a fuel record also
 * takes the next fuel revision from the match.
 */
#include "localserver/battle/BattleMessages.h"

#include <algorithm>
#include <limits>

#include "battle/controller/HeroDirector.h"
#include "battle/controller/TerrainController.h"
#include "battle/manager/MineManager.h"
#include "battle/manager/Snapshots.h"
#include "battle/manager/TankManager.h"
#include "battle/util/WorldRecords.h"
#include "localserver/battle/Match.h"
#include "platform/core/Text.h"
#include "protocol/ActionKeys.h"
#include "protocol/Battle.h"
#include "protocol/BattleOpening.h"
#include "protocol/BattleReplies.h"
#include "protocol/BattleStart.h"
#include "protocol/BattleState.h"
#include "protocol/Matchmaking.h"
#include "protocol/PlayerCards.h"
#include "protocol/TurnActions.h"
#include "protocol/WorldState.h"

namespace brannoc::localserver {
namespace {

using battle::BattleState;

// Clients stop taking input this long before a state's end, so that what they send at the last moment still arrives.
// They take it off a state's length themselves; a deadline to the millisecond carries it.
constexpr Millis CLIENT_MARGIN_MS = 2 * SECOND_MS;

// Keys are the fighters' ids as text. read is called as a plain function, so a pointer to a member
// works in recordsByFighter but not here.
template <typename Read>
TypedObject byFighter(Match& match, Read read) {
    TypedObject map;
    for (const Fighter& fighter : match.fighters())
        map.put(concat(fighter.id()), read(fighter));
    return map;
}

/// Each fighter's value, in the order of the fighters.
template <typename Read>
auto recordsByFighter(Match& match, Read read) {
    // Reading through a pointer to a member gives a reference into the fighter; decay_t makes the
    // record hold a value of its own.
    RecordsById<std::decay_t<std::invoke_result_t<Read&, const Fighter&>>> records;
    for (const Fighter& fighter : match.fighters())
        records.emplace_back(fighter.id(), std::invoke(read, fighter));
    return records;
}

std::vector<std::string> deckOf(const Fighter& fighter) {
    std::vector<std::string> ids;
    for (const battle::WeaponChoice& card : fighter.seat.deck)
        ids.push_back(card.id);
    return ids;
}

std::vector<TankPart> describeParts(const Fighter& fighter) {
    std::vector<TankPart> parts;
    // Keep the order of base, cannon and hero: the records carry no field for the kind of part. A
    // tank without a hero still gets its third record, with NO_HERO_ID.
    for (const battle::PartChoice& part : {fighter.seat.tank.base, fighter.seat.tank.cannon, fighter.seat.tank.hero})
        parts.push_back({part.id, part.level, part.skin});
    return parts;
}

TeamPlayers describeTeams(const BattlePlan& plan) {
    TeamPlayers teams;
    for (const auto& seats : plan.teams) {
        // Added before its seats are read, so a team without seats stays as an empty list and the
        // later teams keep their places.
        auto& team = teams.emplace_back();
        for (const Seat& seat : seats) {
            team.push_back({.playerID = seat.user,
                            .name = seat.name,
                            .medals = seat.medals,
                            .healthMultiplier = seat.healthMultiplier,
                            .tag = seat.tag,
                            .clanName = seat.clanName,
                            .clanTag = seat.clanTag});
        }
    }
    return teams;
}

// Spans the parts and decks of all fighters: base 4, cannon 6, hero 3 and cards 5 and 7 give 3 to
// 7. Needs a fighter, since lowest would otherwise stay at the largest int.
BattleLevels levelRange(Match& match) {
    int lowest = std::numeric_limits<int>::max();
    int highest = 1;
    for (const Fighter& fighter : match.fighters()) {
        const battle::TankParts& tank = fighter.seat.tank;
        std::vector levels{tank.base.level, tank.cannon.level};
        // A missing hero has no say: the same tank without one gives 4 to 7.
        if (tank.hero.id != battle::NO_HERO_ID)
            levels.push_back(tank.hero.level);
        for (const battle::WeaponChoice& card : fighter.seat.deck)
            levels.push_back(card.level);
        lowest = std::min(lowest, std::ranges::min(levels));
        highest = std::max(highest, std::ranges::max(levels));
    }
    return {lowest, highest};
}

TypedObject heroEffects(Match& match) {
    // Qualified, as the plain name means the match's own type in this namespace.
    std::vector<brannoc::AimScramble> scrambles;
    for (const AimScramble& scramble : match.scrambles)
        scrambles.push_back({scramble.owner, scramble.target});
    return heroEffectsDocument({match.field().world().units().getFrozenTankIDs(), std::move(scrambles)});
}

// The margin is told and not taken off: 2500 ms before the deadline remainingMs is 2500 and the
// margin 2000, which leaves a client 500 ms for input. A deadline already past gives 0.
BotAimDeadline stateDeadline(Match& match) {
    return {.turnNum = match.phase.turn,
            .state = match.phase.state,
            .remainingMs = static_cast<int>(std::max<Millis>(0, match.phase.deadline - match.now())),
            .deliveryMarginMs = static_cast<int>(CLIENT_MARGIN_MS)};
}

/// Gives clients the state's deadline to the millisecond, and lets the bots' barrels search while they think.
BotAimTiming aimTiming(Match& match) {
    BotAimTiming timing{stateDeadline(match)};
    timing.cosmeticAim = match.phase.state == BattleState::Moving;
    for (const Fighter& fighter : match.fighters()) {
        // A bot that has been told not to shoot, or that is dead, has no aim to search for.
        if (fighter.seat.isBot() && fighter.seat.bot && fighter.seat.bot->shoots && match.isAlive(fighter))
            timing.botIDs.push_back(fighter.id());
    }
    return timing;
}

/// What is left of the turn of a barrel to a bot's aim, in this state; nothing once it is over.
std::optional<BotAimTurn> aimRotation(Match& match, const Fighter& fighter) {
    const std::optional<AimTurn>& turn = fighter.aimTurn;
    const BattleState state = match.phase.state;
    // A client turns a barrel only while aims are taken, and only before the state's end.
    const bool isTurning = match.plan().hasDeadlines && match.phase.deadline > match.now() &&
                           (state == BattleState::Moving || state == BattleState::Aiming);
    // Drops a turn that began in another phase or has run out. A turn of zero length has run out
    // as soon as it starts, so the division below has a duration above 0.
    if (!isTurning || !turn || turn->phaseSerial != match.phase.serial ||
        turn->startedAt + turn->duration <= match.now())
        return std::nullopt;
    const Millis elapsed = match.now() - turn->startedAt;
    const double share = static_cast<double>(elapsed) / static_cast<double>(turn->duration);
    BotAimTurn rotation{stateDeadline(match)};
    // Starts from where the barrel is by now: 500 ms into a turn of 2000 ms from 10 to 50 the
    // share is 0.25, so the client gets 20 as the start and 1500 ms for the rest.
    rotation.fromAngle = turn->fromAngle + (turn->targetAngle - turn->fromAngle) * share;
    rotation.targetAngle = turn->targetAngle;
    rotation.durationMs = static_cast<int>(turn->duration - elapsed);
    rotation.finalDecision = true;
    return rotation;
}

FuelState fuelRecord(Match& match) {
    FuelState state{
        .epoch = match.phase.movementEpoch, .revision = match.nextFuelRevision(), .maxFuel = match.settings().maxFuel};
    // baselines is optional and must exist before the loop writes through it.
    state.baselines.emplace();
    for (const Fighter& fighter : match.fighters()) {
        state.fuels.emplace_back(fighter.id(), fighter.drivetrain.wholeFuel());
        state.baselines->emplace_back(fighter.id(), fighter.drivetrain.baseline());
    }
    return state;
}

// The duration is what is left of the state, so a client that comes back 12 seconds into a state
// of 20 is told 8.
StateHeading headingOf(Match& match) {
    return {.turn = match.phase.turn,
            .state = match.phase.state,
            .duration = secondsUntil(match.phase.deadline, match.now())};
}

}  // namespace

TypedObject battleData(Match& match) {
    const BattlePlan& plan = match.plan();
    BattleOpening opening{.battleID = match.id(),
                          .gameMode = std::string(plan.mode.word()),
                          .telemetryKind = plan.kind,
                          .shieldCollisionVersion = static_cast<int>(Match::SHIELD_RULES),
                          .friendlyFire = plan.friendlyFire,
                          .teams = describeTeams(plan),
                          .handSize = match.settings().handSize,
                          .tutorialName = plan.tutorial};
    for (const Fighter& fighter : match.fighters()) {
        opening.tankParts.emplace_back(fighter.id(), describeParts(fighter));
        opening.playerIDs.push_back(fighter.id());
        // Bots are announced as Steady, whatever their own BotStyle says.
        if (fighter.seat.isBot())
            opening.bots.emplace_back(fighter.id(), BotBehavior::Steady);
    }
    return battleOpeningDocument(opening, levelRange(match)).merge(snapshot(match)).merge(heroEffects(match));
}

TypedObject resumptionData(Match& match, const Fighter& viewer) {
    const auto weaponOf = [&](const Fighter& fighter) {
        // An enemy's weapon stays hidden until the shooting: until then the viewer gets
        // NO_WEAPON_ID for it. Teammates' weapons are shown in any state.
        const bool isKnown = fighter.team == viewer.team || match.phase.state == BattleState::Shooting;
        return tankWeaponDocument(
            battle::tankWeapon(isKnown ? fighter.weapon : battle::WeaponChoice{battle::NO_WEAPON_ID}));
    };
    return battleResumptionDocument(
        {.heading = headingOf(match), .hasFired = viewer.hasFired, .acceptedSequence = viewer.drivetrain.sequence()},
        byFighter(match, weaponOf));
}

TypedObject startCountdown(Match& match) {
    // readyTime is a length and not a moment, so it is measured from 0; the second value runs from
    // now to the deadline.
    return startCountdownDocument(
        {secondsUntil(match.settings().readyTime, 0), secondsUntil(match.phase.deadline, match.now())});
}

namespace {

WorldState worldOf(Match& match) {
    battle::BattleController& field = match.field().world();
    const battle::TankManager& units = field.units();
    WorldState world{.terrain = field.terrain().getDataString(),
                     .angles = battle::recordsById(getSnapshotAimAngles(units)),
                     .powers = battle::recordsById(getSnapshotAimPowers(units)),
                     .locations = battle::recordsById(getSnapshotLocations(units)),
                     .healths = battle::recordsById(getSnapshotHealths(units)),
                     .turrets = battle::recordsById(getSnapshotTurrets(units), battle::turretPlacement),
                     .turretHealths = battle::recordsById(getSnapshotTurretHealths(units)),
                     .mines = battle::recordsById(field.mines().getSnapshotMines(), battle::minePlacement),
                     .vanishedTankIds = field.heroes().getVanishedTankIds(),
                     .energies = recordsByFighter(match, &Fighter::energy),
                     .decks = recordsByFighter(match, deckOf),
                     .controlRevisions = recordsByFighter(match, &Fighter::controlRevision)};
    // This world is built without regard to a viewer, so the weapons wait for the shooting, as the
    // enemies' do in resumptionData.
    if (match.phase.state == BattleState::Shooting)
        world.weapons = battle::recordsById(getSnapshotWeapons(units), battle::tankWeapon);
    // Told while shots can still be given and a deadline limits them.
    if (match.plan().hasDeadlines && match.isOpenToShots())
        world.botAimTiming = aimTiming(match);
    for (const Fighter& fighter : match.fighters()) {
        if (std::optional<BotAimTurn> rotation = aimRotation(match, fighter))
            world.botAimTurns.emplace_back(fighter.id(), std::move(*rotation));
    }
    world.fuel = fuelRecord(match);
    return world;
}

}  // namespace

TypedObject snapshot(Match& match) {
    return worldStateDocument(worldOf(match));
}

// The hero effects go into the actions here, unlike in battleData, where they stand at the top
// level.
StateChange stateChange(Match& match, TypedObject actions, std::optional<int> matchRemaining) {
    return {.heading = headingOf(match),
            .world = worldOf(match),
            .actions = actions.merge(heroEffects(match)),
            .matchRemaining = matchRemaining};
}

TypedObject shootingActions(Match& match, const std::vector<double>& randoms, const battle::ShotPlan& plan) {
    ShotVolley volley{.randoms = randoms, .shots = std::vector<PlannedShot>()};
    for (const battle::ShotPlanEntry& entry : plan) {
        // The reference lasts until the next emplace_back, which may move the shots, so the shot
        // is completed within this round.
        PlannedShot& shot = volley.shots->emplace_back(
            PlannedShot{.shooter = entry.isTurret ? Shooter::Turret : Shooter::Tank, .shooterID = entry.battleID});
        if (entry.turretAim)
            shot.aim = ShotAim{entry.turretAim->angle, entry.turretAim->power};
        // A turret's shot goes without a cartridge, and its battleID is not looked up among the
        // tanks.
        if (!entry.isTurret)
            shot.cartridgeID = match.field().tank(entry.battleID).weapon().id;
    }
    return shotVolleyDocument(volley);
}

TypedObject healthRefresh(Match& match) {
    // Fills in nothing but the healths, so this is not a whole world.
    return worldStateDocument({.healths = battle::recordsById(getSnapshotHealths(match.field().world().units()))});
}

TypedObject fuelState(Match& match) {
    return fuelStateDocument(fuelRecord(match));
}

// Tells the aim as it stands, together with the rest of a running turn; the revision is passed on
// and not raised here.
ControlSync controlSync(Match& match, const Fighter& fighter) {
    return {.userID = fighter.id(),
            .angle = match.tank(fighter).aimAngle(),
            .power = match.tank(fighter).aimPower(),
            .revision = fighter.controlRevision,
            .rotation = aimRotation(match, fighter)};
}

}  // namespace brannoc::localserver
