/*
 * Searches for an aim by firing trial shots and correcting them. attack and lob differ in how they
 * rank results, by harm or by nearness, but both go through search, which has findRange home in on
 * the mark at one elevation after another. Each trial passes through assess, which clamps the
 * power, fires on the field and measures harm and miss.
 */
#include "localserver/bots/Gunner.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "battle/controller/TankController.h"
#include "battle/controller/TerrainController.h"
#include "platform/core/MathUtil.h"

namespace brannoc::localserver {
namespace {

using battle::Aim;
using battle::FieldPoint;

// After the first one, the earlier of two equally good ones is taken: these look best, and do not hang in the air for
// long.
constexpr std::array ELEVATIONS{Gunner::USUAL_ELEVATION, 54.0, 28.0, 65.0, 14.0, 76.0};
constexpr int RANGING_SHOTS = 5;
constexpr double ON_THE_MARK = 6;
// Counts as far beyond the mark, so findRange answers a shot without impact by lowering the power.
constexpr double LOST_SHOT_MISS = 400;
constexpr double LEAST_POWER = 0.08;
constexpr double LEAST_RANGE = 40;
// Measured in harm for attack, but in pixels of miss for lob.
constexpr double MERIT_WORTH_A_CHANGE = 4;

constexpr double FRIEND_WEIGHT = 1.5;
constexpr double TURRET_WEIGHT = 0.7;
constexpr double KILL_BONUS = 0.25;  // of the victim's full health
constexpr double HARM_PER_PIXEL = 0.03;

// The miss decides between shots that harm nobody: 100 pixels cost as much as 3 points of harm.
double byHarm(const Gunner::Solution& solution) {
    return solution.harm - std::abs(solution.miss) * HARM_PER_PIXEL;
}

double byNearness(const Gunner::Solution& solution) {
    return -std::abs(solution.miss);
}

}  // namespace

Gunner::Solution Gunner::attack(const battle::WeaponChoice& weapon, FieldPoint mark) {
    const Solution lobbed = search(weapon, mark, byHarm);
    const battle::TankController& tank = _field.tank(_playerId);
    const FieldPoint joint = tank.position() + tank.model().posture.cannonJoint;
    // One flat shot at full power, without any ranging, for weapons or marks that a lob serves
    // badly. It must beat the lob clearly to be taken.
    const Solution straight = assess(weapon, {bearing(mark - joint), 1}, mark.x);
    return straight.harm > lobbed.harm + MERIT_WORTH_A_CHANGE ? straight : lobbed;
}

Gunner::Solution Gunner::lob(const battle::WeaponChoice& weapon, double x) {
    x = battle::clampToBattlefieldLimits(x);
    return search(weapon, {x, _field.world().terrain().model().surfaceAt(x).lineY}, byNearness);
}

Gunner::Solution Gunner::assess(const battle::WeaponChoice& weapon, Aim aim, double markX) {
    aim.power = std::clamp(aim.power, LEAST_POWER, 1.0);
    const battle::ShootingOutcome outcome = _field.tryShot(_playerId, {weapon, aim});
    Solution solution{aim, harmOf(outcome), LOST_SHOT_MISS};
    if (!outcome.impacts.empty()) {
        double sum = 0;
        for (const auto& impact : outcome.impacts)
            sum += impact.position.x;
        // Makes a positive miss mean too far on either side. From a tank at 500, a shot at 300
        // that lands at 280 gives -20 * -1, so 20 beyond.
        const double direction = markX < _field.tank(_playerId).x() ? -1 : 1;
        solution.miss = (sum / static_cast<double>(outcome.impacts.size()) - markX) * direction;
    }
    return solution;
}

// Y grows downward, so angles that point up are negative: 42 degrees become -42 to the right and
// -138 to the left, returned in radians.
double Gunner::angleToward(double x, double degrees) {
    const double elevation = MathUtil::degToRad(degrees);
    return x < _field.tank(_playerId).x() ? elevation - MathUtil::PI : -elevation;
}

Gunner::Solution Gunner::search(const battle::WeaponChoice& weapon, FieldPoint mark, Merit merit) {
    Solution best = findRange(weapon, mark, angleToward(mark.x, _firstElevation), merit);
    for (const double degrees : ELEVATIONS) {
        if (degrees == _firstElevation)
            continue;
        const Solution found = findRange(weapon, mark, angleToward(mark.x, degrees), merit);
        // Each newcomer must beat the best so far by the margin, which is what favours the first
        // elevation and then the earlier ones.
        if (merit(found) > merit(best) + MERIT_WORTH_A_CHANGE)
            best = found;
    }
    return best;
}

/// Starts from the power that a plain shell would need, and corrects it by where each shot falls.
Gunner::Solution Gunner::findRange(const battle::WeaponChoice& weapon, FieldPoint mark, double angle, Merit merit) {
    const double range = std::max(LEAST_RANGE, std::abs(mark.x - _field.tank(_playerId).x()));
    Solution last = assess(weapon, {angle, ballisticPower(mark, angle)}, mark.x);
    Solution best = last;
    for (int shot = 1; shot < RANGING_SHOTS && std::abs(last.miss) > ON_THE_MARK; ++shot) {
        // Full power already falls short, so further trials at this angle cannot reach. The clamp
        // in assess yields exactly 1, which makes the comparison sound.
        if (last.miss < 0 && last.aim.power == 1)
            break;
        // The range grows with the square of the power.
        const double correction = std::sqrt(range / std::max(range / 2, range + last.miss));
        // At a range of 400, a shot 100 too far scales the power by sqrt(400 / 500), about 0.89.
        // The floor of half the range keeps one step from raising it by more than a factor of
        // 1.41.
        last = assess(weapon, {angle, last.aim.power * correction}, mark.x);
        // The last shot need not be the best: one farther from the mark may do more harm.
        if (merit(last) > merit(best))
            best = last;
    }
    return best;
}

double Gunner::ballisticPower(FieldPoint mark, double angle) {
    const battle::TankController& tank = _field.tank(_playerId);
    const FieldPoint way = mark - (tank.position() + tank.cannonTip(angle));
    const double drop = way.y - way.x * std::tan(angle);  // below the line of the barrel
    // Gravity only pulls the shell below the barrel's line, so a mark on or above it is out of
    // reach at this angle.
    if (drop <= 0)
        return 1;
    const double ticks = std::sqrt(2 * drop / battle::GRAVITY);
    // The way along the barrel's line must be covered in the time that the shell takes to fall by
    // the drop. The result may exceed 1; assess clamps it.
    return std::abs(way.x / std::cos(angle)) / ticks / tank.powerFactor();
}

double Gunner::harmOf(const battle::ShootingOutcome& outcome) {
    const int ownTeam = _field.tank(_playerId).teamID();
    const auto weightOf = [&](int team) { return team == ownTeam ? -FRIEND_WEIGHT : 1.0; };
    double harm = 0;
    battle::ByID<double> toTanks;
    for (const auto& hit : outcome.damages) {
        if (hit.isTank) {
            // Hits are added up per tank first, so that the limits and the kill bonus below apply
            // to the whole shot.
            toTanks[hit.targetID] += hit.amount;
        } else {
            harm += hit.amount * weightOf(hit.targetTeamID) * TURRET_WEIGHT;
        }
    }
    for (const auto& [id, amount] : toTanks) {
        const battle::TankController& tank = _field.tank(id);
        // Damage beyond the health left and healing beyond the health lost count for nothing. An
        // enemy with 30 of 100 health hit for 50 gives 30 + 25 = 55; a friend there healed by 90
        // gives -70 * -1.5 = 105.
        const double felt = std::clamp(amount, tank.health() - tank.maxHealth(), tank.health());
        const double bonus = amount >= tank.health() ? KILL_BONUS * tank.maxHealth() : 0;
        harm += (felt + bonus) * weightOf(tank.teamID());
    }
    return harm;
}

}  // namespace brannoc::localserver
