/*
 * Carries out the timed effects of living heroes at their points in the turn. Ice works on the
 * tanks still frozen from the turn before, and overcharge pays out in the scoring. Scrambles take
 * two steps: they are chosen into `match.scrambles` as aiming begins and wait there until the
 * shots.
 */
#include "localserver/battle/HeroRules.h"

#include <algorithm>

#include "localserver/battle/DamageCredit.h"
#include "localserver/battle/Match.h"

namespace brannoc::localserver {
namespace {

using battle::BattleState;
using battle::HeroEffect;

constexpr double PERCENT = 100;

std::vector<Fighter*> actingHeroes(Match& match, BattleState state, HeroEffect effect, int turn) {
    std::vector<Fighter*> owners;
    for (Fighter& fighter : match.fighters()) {
        if (match.isAlive(fighter) && match.tank(fighter).hero().shouldTriggerTimedEffect(state, effect, turn))
            owners.push_back(&fighter);
    }
    return owners;
}

}  // namespace

std::vector<IceDamage> dealIceDamage(Match& match) {
    std::vector<IceDamage> actions;
    std::vector<UserId> chilled;
    // The turn has already been counted up when this runs, so the effects due are those of the
    // scoring state one turn back.
    for (Fighter* owner :
         actingHeroes(match, BattleState::Scoring, HeroEffect::FreezeRandomEnemy, match.phase.turn - 1)) {
        // Two heroes that froze two tanks take one each.
        std::vector<Fighter*> frozen = match.livingEnemies(*owner);
        std::erase_if(frozen, [&](const Fighter* enemy) { return !match.tank(*enemy).model().isFrozen; });
        if (frozen.empty())
            continue;
        // Picks the frozen enemy chosen least often so far, the first of them when level. With
        // three owners against two frozen tanks, the third goes back to the first tank. The list
        // must not be empty here.
        const Fighter& target = *std::ranges::min(
            frozen, {}, [&](const Fighter* enemy) { return std::ranges::count(chilled, enemy->id()); });
        chilled.push_back(target.id());

        const double before = match.tank(target).health();
        // Leaves at least 1 health: ice of 50 on a tank with 30 deals 29. A tank at 1 or below
        // gives nothing to deal and is passed over.
        const double damage = std::min(match.tank(*owner).hero().iceDamage, before - 1);
        if (damage <= 0)
            continue;
        match.field().setHealth(target.id(), before - damage);
        owner->damage += shownLoss(before, before - damage);
        actions.push_back({owner->id(), target.id(), damage, before});
    }
    return actions;
}

void chooseScrambles(Match& match) {
    for (const Fighter* owner : actingHeroes(match, BattleState::Aiming, HeroEffect::ScrambleAim, match.phase.turn)) {
        if (const std::vector<Fighter*> enemies = match.livingEnemies(*owner); !enemies.empty()) {
            match.scrambles.push_back(
                {owner->id(), match.random().pick(enemies)->id(), match.tank(*owner).hero().scramblePercentage});
        }
    }
}

void applyScrambles(Match& match) {
    for (const AimScramble& scramble : match.scrambles) {
        // Each call draws anew, so angle and power shift independently. A percentage of 20 gives
        // from -0.2 to 0.2, added to the angle in radians and taken as a share of the power.
        const auto shift = [&] { return match.random().between(-1, 1) * scramble.percentage / PERCENT; };
        const battle::TankController& tank = match.field().tank(scramble.target);
        // The aim is read back from the field each time, so two scrambles on one tank add up.
        // Setting it there directly sends no control sync.
        match.field().setAim(scramble.target, {tank.aimAngle() + shift(), tank.aimPower() * (1 + shift())});
    }
}

std::vector<HeroScore> heroScoreActions(Match& match, const std::vector<int>& revivedIds) {
    std::vector<HeroScore> actions;
    for (const int id : revivedIds)
        actions.push_back({.tankID = id, .savedTank = true});

    for (Fighter* owner : actingHeroes(match, BattleState::Scoring, HeroEffect::Overcharge, match.phase.turn)) {
        const battle::TankSchemeHero& hero = match.tank(*owner).hero();
        // With an `energyDelta` of 3 and a chance of 25, one time in four grants 6 instead of 3.
        const int gain = hero.energyDelta * (match.random().chance(hero.overchargeChance / PERCENT) ? 2 : 1);
        owner->energy = std::min(owner->energy + gain, match.settings().maxEnergy);
        actions.push_back(
            {.tankID = owner->id(), .energyDelta = gain, .turn = match.phase.turn, .state = BattleState::Scoring});
    }
    return actions;
}

}  // namespace brannoc::localserver
