/*
 * Builds a battle from its plan and carries out moves in it. The plan feeds both the simulated
 * field, which holds healths and aims, and the fighters, which hold energy, fuel and decks. A move
 * changes one or both and then tells the clients through `send`, which drops whoever is not
 * present. Nothing here checks a move against the rules, so callers must do that first.
 */
#include "localserver/battle/Match.h"

#include <algorithm>

#include "battle/config/ArenaConfig.h"
#include "battle/config/GameConfig.h"
#include "localserver/battle/BattleMessages.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Text.h"
#include "protocol/Battle.h"
#include "protocol/BattleMoves.h"

namespace brannoc::localserver {
namespace {

using battle::BattleState;

constexpr double START_ELEVATION = MathUtil::PI / 4;
constexpr double START_POWER = 0.5;

// Gives -45 degrees in the left half and its mirror image, -135 degrees, in the right. The exact
// middle counts as left.
battle::Aim towardTheMiddle(double x) {
    return {x <= battle::MAX_WIDTH / 2.0 ? -START_ELEVATION : START_ELEVATION - MathUtil::PI, START_POWER};
}

battle::BattleSetup setUp(const BattlePlan& plan, const battle::ArenaConfig& arenas, Random& random) {
    // The terrain is drawn only if the plan names none, and that draw comes before those for
    // spawns and decks. Changing this order changes what a seed produces.
    battle::BattleSetup setup{
        .rules = {Match::SHIELD_RULES, plan.friendlyFire},
        .terrainData = plan.terrain.empty() ? random.pick(arenas.arena(plan.arena).terrains) : plan.terrain};
    std::vector<int> sizes;
    for (const auto& team : plan.teams)
        sizes.push_back(static_cast<int>(team.size()));
    // One list of places per team, in the order of `sizes`. Lists may change teams only when all
    // teams are equally large, or a team could get fewer places than it has seats.
    auto spawns = arenas.spawnLocations(sizes);
    // In a free-for-all the flanks are safer than the middle, so nobody is always given one.
    if (spawns.size() > 2 && std::ranges::count(sizes, sizes.front()) == std::ssize(sizes))
        random.shuffle(spawns);

    for (std::size_t team = 0; team < plan.teams.size(); ++team) {
        auto& players = setup.teams.emplace_back().playerInfos;
        for (const Seat& seat : plan.teams[team]) {
            // `players` grows at the end of each pass, so its size is this seat's index. The spawn
            // is looked up even when the seat brings its own x, so there must be one for every
            // seat.
            const double x = seat.x.value_or(spawns[team][players.size()]);
            setup.tanks[seat.user] = {seat.tank, x, seat.aim.value_or(towardTheMiddle(x))};
            players.push_back({seat.user, seat.name, seat.healthMultiplier});
        }
    }
    return setup;
}

}  // namespace

// `_field` is built from the plan, the venue and the random source, so those members must stay
// declared before it.
Match::Match(int id, BattlePlan plan, Venue venue, std::uint64_t seed)
    : _id(id),
      _plan(std::move(plan)),
      _venue(std::move(venue)),
      _random(seed),
      _field(_venue.config, setUp(_plan, _venue.arenas, _random)) {
    // From here on `script()` can dereference without a check.
    if (!_plan.script)
        _plan.script = std::make_shared<BattleScript>();
    // `find` and `livingEnemies` hand out pointers into `_fighters`, so no fighter may be added or
    // removed after this loop.
    for (std::size_t team = 0; team < _plan.teams.size(); ++team) {
        for (const Seat& seat : _plan.teams[team]) {
            _fighters.push_back({.seat = seat,
                                 .team = static_cast<int>(team),
                                 .energy = seat.startEnergy.value_or(settings().startEnergy),
                                 .drivetrain = {settings().maxFuel, settings().fuelPerSecond}});
            // Shuffles the fighter's own copy; the seat in the plan keeps its order.
            if (_plan.shuffleDecks)
                _random.shuffle(_fighters.back().seat.deck);
            if (seat.health)
                _field.setHealth(seat.user, *seat.health);
        }
    }
    phase.began = now();
    phase.deadline = phase.began + settings().readyTime;
}

std::string Match::roomOf(int battleId) {
    return concat("battle_", battleId);
}

bool Match::isOpenToShots() const {
    return phase.state == BattleState::Moving || phase.state == BattleState::Aiming;
}

Fighter* Match::find(UserId user) {
    const auto found = std::ranges::find(_fighters, user, &Fighter::id);
    return found == _fighters.end() ? nullptr : &*found;
}

std::vector<Fighter*> Match::livingEnemies(const Fighter& fighter) {
    std::vector<Fighter*> enemies;
    for (Fighter& other : _fighters) {
        if (other.team != fighter.team && isAlive(other))
            enemies.push_back(&other);
    }
    return enemies;
}

// A view of the front of the deck, not a copy: when a played card is moved back, the hand changes
// with it. A deck shorter than the hand size is all hand.
std::span<const battle::WeaponChoice> Match::hand(const Fighter& fighter) const {
    const auto& deck = fighter.seat.deck;
    return {deck.data(), std::min(deck.size(), static_cast<std::size_t>(settings().handSize))};
}

int Match::costOf(const std::string& weapon) const {
    const battle::WeaponDefinition* definition = config().weapons().find(weapon);
    return definition ? definition->energy : 0;
}

void Match::aim(Fighter& fighter, battle::Aim aim, int revision, Millis turn) {
    fighter.aimTurn.reset();
    // The angle must be read before `setAim` below replaces it, or the turn would start where it
    // ends.
    if (turn > 0)
        fighter.aimTurn = AimTurn{phase.serial, this->tank(fighter).aimAngle(), aim.angle, now(), turn};
    _field.setAim(fighter.id(), aim);
    // An older revision never lowers the count: after 5, an aim with revision 3 still takes effect
    // but leaves 5.
    fighter.controlRevision = std::max(fighter.controlRevision, revision);
    broadcast(CMD_BATTLE_CONTROL_SYNC, controlSyncDocument(controlSync(*this, fighter)), fighter.id());
}

// Tells teammates only. The field learns of the weapon when the shooting begins.
void Match::select(Fighter& fighter, const battle::WeaponChoice& weapon) {
    fighter.weapon = weapon;
    for (const Fighter& mate : _fighters) {
        if (mate.team == fighter.team && &mate != &fighter)
            send(mate, CMD_BATTLE_TEAMMATE_WEAPON_CHANGE, teammateWeaponsDocument({{fighter.id(), weapon.id}}));
    }
}

void Match::announcePosition(const Fighter& fighter, int sequence) {
    broadcast(CMD_BATTLE_POSITIONS_DELTA,
              positionsDeltaDocument({phase.movementEpoch, {fighter.id()}, {sequence}, {tank(fighter).x()}}),
              fighter.id());
}

void Match::emote(const Fighter& fighter, std::string_view emote) const {
    broadcast(CMD_BATTLE_EMOTE, battleEmoteDocument({fighter.id(), std::string(emote)}));
}

void Match::setHealth(const Fighter& fighter, double health) {
    _field.setHealth(fighter.id(), health);
    if (phase.state != BattleState::Shooting)
        broadcast(CMD_BATTLE_STATE_REFRESH, healthRefresh(*this));
}

// The drivetrain caps the amount at a full tank before the clients hear of it.
void Match::setFuel(Fighter& fighter, double fuel) {
    fighter.drivetrain.setFuel(fuel);
    broadcast(CMD_BATTLE_FUEL_SYNC, fuelState(*this));
}

void Match::send(const Fighter& fighter, std::string_view response, const TypedObject& params) const {
    if (isPresent(fighter))
        _venue.send(fighter.id(), response, params);
}

// With the default `except` of 0 nobody is left out, provided that no seat has 0 as its user.
void Match::broadcast(std::string_view response, const TypedObject& params, UserId except) const {
    for (const Fighter& fighter : _fighters) {
        if (fighter.id() != except)
            send(fighter, response, params);
    }
}

}  // namespace brannoc::localserver
