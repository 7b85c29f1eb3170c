#include "localserver/bots/Tactics.h"

#include <algorithm>
#include <cmath>

#include "battle/config/GameConfig.h"
#include "battle/controller/TerrainController.h"
#include "battle/manager/MineManager.h"
#include "localserver/bots/WeaponRole.h"
#include "platform/core/MathUtil.h"

namespace brannoc::localserver {
namespace {

// The spread shrinks with every shot at a target that stands still (data/bots.json says how fast), which rewards
// driving and dooms the idle; so does a person's error.
constexpr double RANGE_LOST_BEYOND = 45;
// Near targets are easier, but never certain.
constexpr double FULL_SPREAD_RANGE = 850;
constexpr double POINT_BLANK_SPREAD_SHARE = 0.45;
constexpr double LEAST_RANGE = 120;
constexpr double STRAIGHT_SHOT_SPREAD_SHARE = 0.45;

// Worths, as shares of what a point of energy buys.
constexpr double ENERGY_PER_TANK_HEALTH = 16;
constexpr double ENERGY_PRICE = 0.35;
constexpr double TURRET_WORTH = 0.95;
constexpr double WALL_WORTH = 0.55;
constexpr double SHIELD_WORTH = 0.5;
constexpr double SHIELD_WORTH_UNDER_FIRE = 0.85;
constexpr double MINE_WORTH = 1.2;
constexpr double REPAIR_SHARE = 0.5;

constexpr double MINE_REACH = 60;
constexpr double OUTPOST_DISTANCE = 170;
constexpr double SIEGE_DISTANCE = 230;
constexpr double SHIELD_ELEVATION = 42;

constexpr int DESTINATIONS_CONSIDERED = 5;
constexpr double SHORTEST_DRIVE = 50;
constexpr double LONGEST_DRIVE = 150;
constexpr double ELBOW_ROOM = 110;
/// Nearer than this, two tanks look parked on one spot: their bodies touch, and most of their tags, a name over a
/// health bar, lie over each other.
constexpr double ONE_SPOT = 80;
constexpr double MINE_CLEARANCE = 25;
constexpr double EDGE_CLEARANCE = 50;
constexpr double MINE_DREAD = 10;

/// A person aims near where the barrel starts. The bots that newcomers meet keep to an elevation of their own, so that
/// their shots seldom fly the mirror of a newcomer's arc and meet it in the air.
double firstElevation(Match& match, const Fighter& fighter) {
    const BotStyle& style = fighter.seat.bot.value();
    const BotAim& aim = match.settings().botAim;
    return style.hand || style.skill >= aim.elevationsUntilSkill || aim.elevations.empty()
               ? Gunner::USUAL_ELEVATION
               : match.random().pick(aim.elevations);
}

/// A shot that comes down more steeply than one at the usual elevation lands nearer its mark for the same error in the
/// air: the share of the spread that it misses by on the ground.
double steepness(const battle::Aim& aim) {
    const double usual = std::sin(MathUtil::degToRad(Gunner::USUAL_ELEVATION));
    return usual / std::max(usual, std::abs(std::sin(aim.angle)));
}

/// The power that carries a shot this share of its range farther: the range grows with the square of the power.
double carried(double power, double share) {
    return power * std::sqrt(std::max(0.25, 1 + share));
}

}  // namespace

double missPower(double power, double share) {
    const double farther = carried(power, share);
    return farther <= 1 ? farther : carried(power, -share);
}

Tactics::Tactics(Match& match, const Fighter& fighter)
    : _match(match),
      _fighter(fighter),
      _tank(match.tank(fighter)),
      _gunner(match.field(), fighter.id(), firstElevation(match, fighter)) {}

double Tactics::bySkill(double novice, double master) const {
    return std::lerp(novice, master, skill());
}

void Tactics::lookAround() {
    for (const Fighter* enemy : _match.livingEnemies(_fighter))
        _seenAt[enemy->id()] = _match.tank(*enemy).x();
}

double Tactics::chooseDestination() {
    Random& random = _match.random();
    const bool wasHit = _fighter.lastHurtTurn > 0 && _fighter.lastHurtTurn == _match.phase.turn - 1;
    const std::optional<Hand>& hand = _fighter.seat.bot->hand;
    const double restlessness = hand ? hand->restlessness : wasHit ? bySkill(0.4, 0.95) : bySkill(0.25, 0.5);
    const bool isInDanger = appealOf(_tank.x()) < -MINE_DREAD / 2;
    if (!isInDanger && !_tank.isVanished() && !random.chance(restlessness))
        return _tank.x();

    std::vector<double> places;
    for (int i = 0; i < DESTINATIONS_CONSIDERED; ++i) {
        const double distance = random.between(SHORTEST_DRIVE, LONGEST_DRIVE) * (random.chance(0.5) ? -1 : 1);
        places.push_back(battle::clampToBattlefieldLimits(_tank.x() + distance));
    }
    const double best = std::ranges::max(places, {}, [this](double x) { return appealOf(x); });
    return isInDanger || appealOf(best) > -MINE_DREAD / 2 ? best : _tank.x();
}

/// Level ground with room around it is best. 0 is perfect.
double Tactics::appealOf(double x) {
    battle::BattleController& world = _match.field().world();
    double appeal = -std::abs(world.terrain().model().surfaceAt(x).angle);
    if (x < battle::LEFT_LIMIT_X + EDGE_CLEARANCE || x > battle::RIGHT_LIMIT_X - EDGE_CLEARANCE)
        appeal -= 1;
    // Another bot that is on its way is as good as where it is going: two that set off at once would otherwise meet.
    for (const Fighter& other : _match.fighters()) {
        if (&other == &_fighter || !_match.isAlive(other))
            continue;
        const double apart = std::abs(other.destination.value_or(_match.tank(other).x()) - x);
        appeal -= std::max(0.0, 1 - apart / ELBOW_ROOM);
        if (apart < ONE_SPOT)
            appeal -= MINE_DREAD;
    }
    for (const auto& [id, mine] : world.mines().getSnapshotMines()) {
        if (std::abs(mine.position.x - x) < _tank.bodyRadius() + mine.radius + MINE_CLEARANCE)
            appeal -= MINE_DREAD;
    }
    return appeal;
}

battle::Shot Tactics::chooseShot() {
    Option best{{{battle::NO_WEAPON_ID}, {_tank.aimAngle(), _tank.aimPower()}}};
    const std::vector<Fighter*> enemies = _match.livingEnemies(_fighter);
    if (enemies.empty())
        return best.shot;
    const Fighter& target = chooseTarget(enemies);
    const double spread = spreadAgainst(target);

    // Energy that would overflow is free.
    const BattleSettings& settings = _match.settings();
    const int overflow = std::max(0, _fighter.energy + settings.energyPerTurn - settings.maxEnergy);
    const double whim = bySkill(0.6, 0.25);
    double bestGain = std::numeric_limits<double>::lowest();
    for (const battle::WeaponChoice& card : _match.hand(_fighter)) {
        const int cost = _match.costOf(card.id);
        if (cost > _fighter.energy)
            continue;
        const Option option = consider(card, target, spread);
        const double price = std::max(0, cost - overflow) * healthPerEnergy() * ENERGY_PRICE;
        const double gain = option.worth * _match.random().between(1 - whim, 1 + whim) - price;
        if (option.worth >= 0 && gain > bestGain) {
            best = option;
            bestGain = gain;
        }
    }
    const WeaponRole role = roleOf(_match.config(), best.shot.weapon.id);
    if (role == WeaponRole::Attack || role == WeaponRole::Mine)
        best.shot.aim =
            _fighter.seat.bot->hand ? erred(best) : missed(best, spread * steepness(best.shot.aim) * bellCurve());
    // Someone new to the game often fires before they have turned the barrel at all.
    const std::optional<Hand>& hand = _fighter.seat.bot->hand;
    if (hand && _match.phase.turn == 1 && _match.random().chance(hand->keepsFirstAim))
        best.shot.aim = {_tank.aimAngle(), _tank.aimPower()};
    return best.shot;
}

double Tactics::seenX(const Fighter& enemy) const {
    const battle::TankController& tank = _match.tank(enemy);
    return tank.isVanished() && _seenAt.contains(enemy.id()) ? _seenAt.at(enemy.id()) : tank.x();
}

/// The near and the weak draw fire, and so does whoever hit last; people no more than bots.
const Fighter& Tactics::chooseTarget(const std::vector<Fighter*>& enemies) {
    const Fighter* chosen = enemies.front();
    double highest = std::numeric_limits<double>::lowest();
    for (const Fighter* enemy : enemies) {
        const battle::TankController& tank = _match.tank(*enemy);
        const double nearness = 1 - std::abs(seenX(*enemy) - _tank.x()) / battle::PLAYGROUND_WIDTH;
        const double weakness = (1 - tank.health() / tank.maxHealth()) * bySkill(0.2, 0.8);
        const double grudge = enemy->id() == _fighter.lastAttacker ? 0.3 : 0;
        const double habit = enemy->id() == _ranging.target ? 0.2 : 0;
        const double draw = nearness + weakness + grudge + habit + _match.random().between(0, 0.7);
        if (draw > highest) {
            highest = draw;
            chosen = enemy;
        }
    }
    return *chosen;
}

double Tactics::spreadAgainst(const Fighter& target) {
    const double markX = seenX(target);
    const double shift = std::abs(markX - _ranging.markX) + std::abs(_tank.x() - _ranging.fromX) / 4;
    const bool keepsRange = _ranging.target == target.id() && shift < RANGE_LOST_BEYOND;
    _ranging = {target.id(), _tank.x(), markX, keepsRange ? _ranging.shots + 1 : 0};

    const BotAim& aim = _match.settings().botAim;
    const int shots = std::min(_ranging.shots, aim.mostRangingShots);
    const double reach = std::min(1.0, std::abs(markX - _tank.x()) / FULL_SPREAD_RANGE);
    const double spread = bySkill(aim.noviceSpread, aim.masterSpread) * std::pow(aim.rangingGain, shots);
    // A novice eases off against someone far behind who fights back, so that a newcomer's bad start still leaves a
    // battle to fight; one who never fires is shown no mercy.
    const battle::TankController& enemy = _match.tank(target);
    const double lead = target.shots == 0 ? 0 : _tank.health() / _tank.maxHealth() - enemy.health() / enemy.maxHealth();
    const double easing = aim.noviceLeadSpread * std::max(0.0, 1 - skill() / aim.easesUntilSkill);
    const double ease = 1 + easing * std::max(0.0, lead);
    return std::max(spread, aim.leastSpread) * ease * std::lerp(POINT_BLANK_SPREAD_SHARE, 1.0, reach);
}

Tactics::Option Tactics::consider(const battle::WeaponChoice& card, const Fighter& target, double spread) {
    const double markX = seenX(target);
    const double budget = _match.costOf(card.id) * healthPerEnergy();
    const double outpostX = _tank.x() + std::copysign(OUTPOST_DISTANCE, markX - _tank.x());
    const battle::Aim facing{_gunner.angleToward(markX, SHIELD_ELEVATION), _tank.aimPower()};
    switch (roleOf(_match.config(), card.id)) {
        case WeaponRole::Mine: {
            const Gunner::Solution solution = _gunner.lob(card, markX);
            const double chance = std::abs(solution.miss) < MINE_REACH ? std::min(1.0, MINE_REACH / spread) : 0;
            return {{card, solution.aim}, budget * MINE_WORTH * chance, markX};
        }
        case WeaponRole::Turret: {
            // Most turrets need to see their target.
            const double siegeX = markX - std::copysign(SIEGE_DISTANCE, markX - _tank.x());
            const bool isFar = std::abs(markX - _tank.x()) > SIEGE_DISTANCE + OUTPOST_DISTANCE;
            return {{card, _gunner.lob(card, isFar ? siegeX : outpostX).aim}, budget * TURRET_WORTH};
        }
        case WeaponRole::Wall: return {{card, _gunner.lob(card, outpostX).aim}, budget * WALL_WORTH};
        case WeaponRole::Repair: return {{card, facing}, _gunner.assess(card, facing, markX).harm * REPAIR_SHARE};
        case WeaponRole::Shield: {
            const bool isUnderFire = _fighter.lastHurtTurn > 0 && _fighter.lastHurtTurn == _match.phase.turn - 1;
            return {{card, facing}, budget * (isUnderFire ? SHIELD_WORTH_UNDER_FIRE : SHIELD_WORTH)};
        }
        default: return considerAttack(card, target, spread);
    }
}

/// An attack is worth what it does on average, the likely misses included: so a poor shot prefers wide blasts.
Tactics::Option Tactics::considerAttack(const battle::WeaponChoice& card, const Fighter& target, double spread) {
    const battle::TankController& enemy = _match.tank(target);
    const Gunner::Solution solution = _gunner.attack(card, enemy.collider());
    Option option{{card, solution.aim}, solution.harm, enemy.x()};
    const double miss = spread * steepness(solution.aim) * 0.8;
    for (const double pixels : {-miss, miss})
        option.worth += _gunner.assess(card, missed(option, pixels), enemy.x()).harm;
    option.worth /= 3;
    // Trial shots cannot help finding a vanished tank, so the shot goes back to where that was last seen.
    option.shot.aim = shifted(option, std::abs(seenX(target) - _tank.x()) - std::abs(enemy.x() - _tank.x()));
    return option;
}

/// The aim that falls about this much farther, as far as full power carries.
battle::Aim Tactics::shifted(const Option& option, double pixels) const {
    return shifted(option, pixels, [](double power, double share) { return std::min(1.0, carried(power, share)); });
}

/// The aim that misses by about this much beyond the mark, or short of it where it is negative.
battle::Aim Tactics::missed(const Option& option, double pixels) const {
    return shifted(option, pixels, missPower);
}

battle::Aim Tactics::shifted(const Option& option, double pixels, double (*power)(double, double)) const {
    battle::Aim aim = option.shot.aim;
    const double share = pixels / std::max(LEAST_RANGE, std::abs(option.markX - _tank.x()));
    const battle::WeaponElementPropBullet& bullet = _match.config().weapons().find(option.shot.weapon.id)->bullet;
    const bool ignoresPower = bullet.linearFixedSpeed > 0;
    if (ignoresPower) {
        aim.angle -= std::copysign(1.0, option.markX - _tank.x()) * share * STRAIGHT_SHOT_SPREAD_SHARE;
    } else {
        aim.power = power(aim.power, share);
    }
    return aim;
}

/// A person's aim at a mark: misjudged in carry, and off in angle and in power, by less once the last shots showed
/// where they fell.
battle::Aim Tactics::erred(const Option& option) {
    const Hand& hand = *_fighter.seat.bot->hand;
    const int shots = std::min(_ranging.shots, _match.settings().botAim.mostRangingShots);
    const double narrowing = std::pow(hand.learning, shots);
    const double distance = std::abs(option.markX - _tank.x());
    battle::Aim aim = shifted(option, hand.rangeError * distance * narrowing * bellCurve());
    aim.angle += hand.angleError * narrowing * bellCurve();
    aim.power = std::clamp(aim.power + hand.powerError * narrowing * bellCurve(), 0.0, 1.0);
    return aim;
}

double Tactics::healthPerEnergy() const {
    return _tank.scheme().health() / ENERGY_PER_TANK_HEALTH;
}

/// About 0, with a standard deviation of 1, and never beyond 3.
double Tactics::bellCurve() {
    Random& random = _match.random();
    return random.between(-1, 1) + random.between(-1, 1) + random.between(-1, 1);
}

}  // namespace brannoc::localserver
