/*
 * Runs the heroes' part of each turn state on the tanks, and shows hero results that arrive as
 * lists of actions. The proceed methods change the battle: moving sets vanishing and speed,
 * shooting drops weapons and then ends both, scoring picks the frozen tanks. Shooting and scoring
 * draw from the shooting phase's random numbers, so the order of the tanks and the number of draws
 * decide who is hit. Energy gains are parked in the memory until a preview of a fitting state and
 * turn releases them.
 */
#include "battle/controller/HeroDirector.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "battle/controller/BattleContext.h"
#include "battle/controller/BattleController.h"
#include "battle/controller/ShootingPhase.h"
#include "battle/controller/TracerControl.h"
#include "battle/manager/TankManager.h"
#include "battle/manager/Targeting.h"
#include "platform/core/Numbers.h"
#include "platform/core/Value.h"

namespace brannoc::battle {
namespace {

constexpr double PREVIEW_STAGGER_SECONDS = 0.5;
constexpr double DEFAULT_DROP_Y = -100;
constexpr double VANISHED_FRIEND_ALPHA = 0.5;
constexpr int REVIVAL_EFFECT_RANGE = 50;

// Rejects NaN and infinity as well as fractions: 3.0 passes, 3.5 does not. The finite check is
// needed because the floor of infinity equals infinity.
bool isWhole(double value) {
    return std::isfinite(value) && value == std::floor(value);
}

bool isListed(const std::vector<int>& ids, const TankController& tank) {
    return std::find(ids.begin(), ids.end(), tank.battleID()) != ids.end();
}

}  // namespace

void HeroDirector::proceedHeroesMoveAction(int turn) {
    for (TankController* tank : _battle.units().tanks()) {
        // Read before the hero acts, so that only a real change of the flag touches the look; a
        // tank already hidden by a list does not fade a second time.
        const bool wasVanished = tank->isVanished();
        tank->actHeroMove(turn);
        // The server's list usually says so first; where it has not, the look must not fall behind.
        if (tank->isVanished() != wasVanished)
            applyStealthVisual(*tank, true);
    }
    _battle.tracer().setCurrentTurnNum(turn);
    _battle.tracer().setupTracerLen();
}

void HeroDirector::proceedHeroesAimAction() {
    for (TankController* tank : _battle.units().tanks())
        tank->actHeroAim();
    _battle.tracer().setupTracerLen();
    _battle.tracer().requestShowTracer();
}

void HeroDirector::proceedHeroesShootAction(int turn) {
    // An error while dropping weapons must not leave tanks hidden or sped up, so the move effects
    // are ended on this path too before it goes on to the caller.
    try {
        for (const TankController* tank : _battle.units().tanks()) {
            if (const auto action = tank->hero().shootAction(tank->battleID(), turn))
                dropWeapon(*tank, *action);
        }
    } catch (...) {
        terminateMoveActions();
        throw;
    }
    terminateMoveActions();
}

void HeroDirector::dropWeapon(const TankController& tank, const HeroAction& action) {
    // Drawn before the target is looked up: an action uses up its number even when there is no
    // enemy, and the heroes after it still get the same ones.
    const double rnd = _battle.shooting().consumeRandomNumber();
    const IShooterController* target = getSyncedRandomEnemyUnit(_battle.units(), tank.teamID(), rnd);
    if (!target)
        return;
    // A NaN height means that the action names none, and the default is used.
    const FieldPoint point{clampToBattlefieldLimits(target->home().x),
                           std::isnan(action.triggerY) ? DEFAULT_DROP_Y : action.triggerY};
    _battle.shooting().queueTriggerWeaponForDelayedAdd(action.ownerID, {action.triggerWeaponID, action.level},
                                                       {tank.teamID(), point});
}

void HeroDirector::terminateMoveActions() {
    applyVanishedTankIds({});
    for (TankController* tank : _battle.units().tanks())
        tank->resetSpeedMultiplier();
}

void HeroDirector::proceedHeroesScoreAction(int turn) {
    TankManager& units = _battle.units();
    std::vector<int> frozenIds;
    for (const TankController* tank : units.tanks()) {
        // A tank that the projected health counts as dead freezes nobody. It is skipped before the
        // draw, so it takes no random number.
        if (!tank->isProjectedAlive() ||
            !tank->hero().shouldTriggerTimedEffect(BattleState::Scoring, HeroEffect::FreezeRandomEnemy, turn))
            continue;
        const TankController* target =
            getSyncedRandomEnemyTank(units, tank->teamID(), _battle.shooting().consumeRandomNumber());
        // Two heroes can draw the same tank, which then stands in the list twice.
        if (target)
            frozenIds.push_back(target->battleID());
    }
    units.setFrozenTankIDs(frozenIds);
}

void HeroDirector::previewHeroActions(BattleState state, int turn) {
    // Both are set before the delivery, which compares the waiting gains with them.
    _memory.previewState = state;
    _memory.previewTurn = turn;
    deliverEnergyGains();

    double delay = 0;
    for (TankController* tank : _battle.units().tanks()) {
        if (isPreviewed(*tank, state, turn)) {
            // The criteria can be read without a check here because isPreviewed refuses heroes
            // that have none.
            const bool actsNow = state == BattleState::Shooting && tank->hero().actionCriteria->state == state;
            tank->view().previewHero(actsNow ? 0 : delay);
        }
        // Grows for each tank, shown or not, so a delay depends on the place in the list: if the
        // first and third tanks pop up, they do so at 0 and 1 second.
        delay += PREVIEW_STAGGER_SECONDS;
    }
}

bool HeroDirector::isPreviewed(const TankController& tank, BattleState state, int turn) const {
    const TankSchemeHero& hero = tank.hero();
    if (!hero.actionCriteria || !hero.isPreviewedIn(state))
        return false;
    const HeroCriteria& criteria = *hero.actionCriteria;

    // These two are shown together with their results.
    if (hero.hasOverchargeChance && hero.energyDelta > 0)
        return false;
    if (state == BattleState::Scoring && hero.iceDamage > 0 && criteria.effectKey == HeroEffect::FreezeRandomEnemy)
        return false;

    // Tested ahead of the criteria key, so for shooting actions the turn list alone decides.
    if (criteria.state == BattleState::Shooting)
        return criteria.listsTurn(turn);
    if (criteria.criteriaKey != CriteriaKey::NumTurns)
        return criteria.criteriaKey != CriteriaKey::HealthProtect;
    // An opponent's vanishing is not announced, since the popup would point at a tank that is
    // drawn with alpha 0.
    return criteria.listsTurn(turn) && !(criteria.effectKey == HeroEffect::Vanish && isOpponent(tank));
}

void HeroDirector::showHeroesScoreAction(const std::vector<HeroScoreAction>& actions, std::string_view source) {
    // Reported before and after the changes, so that the two events hold the health on either
    // side. Ids without a tank are reported but not applied.
    reportScoreActions(actions, source, false);
    for (const HeroScoreAction& action : actions) {
        if (TankController* tank = _battle.units().getTankByID(action.tankID))
            applyScoreAction(*tank, action);
    }
    reportScoreActions(actions, source, true);
}

void HeroDirector::applyScoreAction(TankController& tank, const HeroScoreAction& action) {
    if (action.savedTank)
        _battle.units().revive(tank);
    // Asks whether a delta is present, not whether it is zero: a delta of 0 takes the other branch
    // and is refused by acceptEnergyGain.
    if (!action.energyDelta) {
        tank.view().previewHero(0);
    } else if (tank.hero().hasOverchargeChance) {
        acceptEnergyGain(tank, action);
    }
    if (action.savedTank)
        _battle.context().addAbsorbEffect({tank.position(), REVIVAL_EFFECT_RANGE},
                                          _battle.units().isMyTeam(tank.teamID()));
}

// Takes a tank's gain once a turn, so a list that arrives twice shows once. With turn 4 on show, a
// gain for 4 is taken, its repeat and one for 3 are refused, and one for 5 is kept for later.
void HeroDirector::acceptEnergyGain(const TankController& tank, const HeroScoreAction& action) {
    const double delta = action.energyDelta.value();
    if (!isWhole(delta) || delta <= 0 || !isWhole(action.turnNum) || action.turnNum < std::max(0, _memory.previewTurn))
        return;
    const int turn = toInt32(action.turnNum);
    const auto last = _memory.lastEnergyGainTurns.find(tank.battleID());
    if (last != _memory.lastEnergyGainTurns.end() && last->second >= turn)
        return;

    _memory.lastEnergyGainTurns[tank.battleID()] = turn;
    _memory.pendingEnergyGains[tank.battleID()] = {toInt32(delta), turn};
    // This state has already been previewed, so the gain is released now instead of waiting for
    // the next preview.
    if (action.state == _memory.previewState && turn == _memory.previewTurn)
        deliverEnergyGains();
}

void HeroDirector::deliverEnergyGains() {
    // The map is swapped for an empty one first, so gains put back below do not disturb the loop.
    // At turn 6 a gain from turn 4 is dropped, one from 5 or 6 is shown if the hero pops up in
    // this state, and one from 7 goes back.
    for (const auto& [id, gain] : std::exchange(_memory.pendingEnergyGains, {})) {
        TankController* tank = _battle.units().getTankByID(id);
        if (!tank || !tank->isProjectedAlive() || gain.turn < _memory.previewTurn - 1)
            continue;
        if (gain.turn <= _memory.previewTurn && tank->hero().isPreviewedIn(_memory.previewState)) {
            tank->view().previewHeroEnergyGain(gain.energyDelta);
        } else {
            _memory.pendingEnergyGains[id] = gain;
        }
    }
}

void HeroDirector::reportScoreActions(const std::vector<HeroScoreAction>& actions, std::string_view source,
                                      bool applied) const {
    if (!_battle.context().wantsDiagnostics())
        return;
    for (const HeroScoreAction& action : actions) {
        const TankController* tank = _battle.units().getTankByID(action.tankID);
        const bool found = tank != nullptr;
        Value data = Value::object({{"deliverySource", source},
                                    {"ownerId", action.tankID},
                                    {"savedTank", action.savedTank},
                                    {"tankFound", found}});
        data.set(applied ? "healthAfter" : "healthBefore", found ? Value(tank->health()) : Value(nullptr));
        if (applied)
            data.set("visualEffectRequested", found).set("reviveRequested", found && action.savedTank);
        _battle.context().emitDiagnosticEvent(applied ? "hero_score_action_applied" : "hero_score_action_received",
                                              data);
    }
}

void HeroDirector::previewHeroIceDamage(const std::vector<IceDamageAction>& actions, int turn) {
    // An empty list leaves the turn open for a later one. Any other list uses it up, even if each
    // entry is then skipped as unusable.
    if (actions.empty() || turn <= _memory.lastIceDamagePreviewTurn)
        return;
    _memory.lastIceDamagePreviewTurn = turn;

    ByID<IceDamageAction> totals;
    std::set<int> ownerIds;
    for (const IceDamageAction& action : actions) {
        if (!std::isfinite(action.damage) || action.damage <= 0 || !std::isfinite(action.healthBefore))
            continue;
        // Hits on one target are summed under the first entry's health: 30 at health 100 and 20 at
        // health 70 become 50 at health 100.
        const auto [total, isFirst] = totals.try_emplace(action.targetID, action);
        if (!isFirst)
            total->second.damage += action.damage;
        ownerIds.insert(action.ownerID);
        _battle.context().emitDiagnosticEvent("hero_ice_damage_received",
                                              Value::object({{"ownerId", action.ownerID},
                                                             {"targetId", action.targetID},
                                                             {"damage", action.damage},
                                                             {"healthBefore", action.healthBefore}}));
    }
    for (TankController* tank : _battle.units().allTanks()) {
        const auto total = totals.find(tank->battleID());
        if (total != totals.end())
            tank->view().previewIceDamage(total->second.damage, total->second.healthBefore);
        if (ownerIds.contains(tank->battleID()))
            tank->view().previewHero(0);
    }
}

// Without a local player nobody is an opponent, and vanished tanks are drawn half transparent.
bool HeroDirector::isOpponent(const TankController& tank) const {
    return _battle.units().myTank() && !_battle.units().isMyTeam(tank.teamID());
}

void HeroDirector::applyStealthVisual(TankController& tank, bool animate) const {
    const bool vanished = tank.isVanished();
    const double alpha = !vanished ? 1 : isOpponent(tank) ? 0 : VANISHED_FRIEND_ALPHA;
    // Only opponents fade; for the others the new alpha is applied without animation.
    animate = animate && isOpponent(tank);
    tank.view().applyStealthVisual({vanished, alpha, animate, animate && vanished, tank.model().posture.cannonJoint});
}

void HeroDirector::applyVanishedTankIds(const std::vector<int>& tankIds, bool animate, bool deferReveal) {
    for (TankController* tank : _battle.units().tanks()) {
        const bool vanished = isListed(tankIds, *tank);
        // A hidden tank that the list leaves out keeps both its flag and its look until a call
        // that does not defer.
        if (deferReveal && tank->isVanished() && !vanished)
            continue;
        const bool hasChanged = tank->isVanished() != vanished;
        tank->setVanished(vanished);
        // Without animation the look is set even if the flag stayed the same, which brings the
        // view into line. With it, unchanged tanks are left alone so that no fade starts again.
        if (hasChanged || !animate)
            applyStealthVisual(*tank, animate);
    }
}

std::vector<int> HeroDirector::getVanishedTankIds() const {
    std::vector<int> ids;
    for (const TankController* tank : _battle.units().tanks()) {
        if (tank->isVanished())
            ids.push_back(tank->battleID());
    }
    return ids;
}

void HeroDirector::setAimScrambledTankIDs(const std::vector<int>& tankIds) {
    for (TankController* tank : _battle.units().allTanks())
        tank->setAimScrambled(isListed(tankIds, *tank));
}

void HeroDirector::restore(const Memory& memory) {
    _memory = memory;
    // The looks are rebuilt from the tanks' own flags, which the memory does not hold; this is why
    // the tanks must be restored first.
    for (TankController* tank : _battle.units().allTanks())
        applyStealthVisual(*tank, false);
}

}  // namespace brannoc::battle
