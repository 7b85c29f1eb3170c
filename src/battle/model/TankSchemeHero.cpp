/*
 * Reads a hero's record and answers which of its abilities apply in a given battle state and turn.
 * The constructor cleans up the numbers once, so later queries mostly compare the stored criteria.
 * Timed effects go through shouldTriggerTimedEffect, which needs the state, the effect and a
 * listed turn to match; revival and the permanent speed-up have conditions of their own. When an
 * effect is not due, the queries return a neutral value, so callers can apply the result without
 * asking first.
 */
#include "battle/model/TankSchemeHero.h"

#include <algorithm>
#include <cmath>

#include "battle/model/BattleState.h"
#include "battle/util/NameTable.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Value.h"

namespace brannoc::battle {
namespace {

constexpr double PERCENT = 100;

constexpr Named<CriteriaKey> CRITERIA_KEYS[] = {
    {CriteriaKey::NumTurns, "numTurns"},
    {CriteriaKey::SpeedUp, "speedUp"},
    {CriteriaKey::HealthProtect, "healthProtect"},
};

constexpr Named<HeroEffect> EFFECTS[] = {
    {HeroEffect::Vanish, "vanish"},
    {HeroEffect::SpeedUp, "speedUp"},
    {HeroEffect::DirectBulletDamageMultiplier, "directBulletDamageMultiplier"},
    {HeroEffect::TerrainPenetration, "terrainPenetration"},
    {HeroEffect::FreezeRandomEnemy, "freezeRandomEnemy"},
    {HeroEffect::Overcharge, "overcharge"},
    {HeroEffect::ScrambleAim, "scrambleAim"},
};

// Turns away infinity as well as what is not a number.
bool isPositive(double value) {
    return std::isfinite(value) && value > 0;
}

// 12.34 becomes 12.3, and a small positive value such as 0.04 ends up as 0.
double positiveTenths(double value) {
    return isPositive(value) ? MathUtil::round(value, 1) : 0;
}

/// For the fields where a numeric text does not count.
double strictPositiveTenths(const Value& value) {
    return value.isNumber() ? positiveTenths(value.asNumber()) : 0;
}

// A record that is no object gives no criteria at all, which differs from criteria whose names are
// unknown: those become Other and None.
std::optional<HeroCriteria> readCriteria(const Value& record) {
    if (!record.isObject())
        return std::nullopt;
    return HeroCriteria{
        .state = parseBattleState(record["state"].asText()),
        .criteriaKey = valueNamed(CRITERIA_KEYS, record["criteriaKey"].asText(), CriteriaKey::Other),
        .criteriaValues = record["criteriaValues"].asNumbers(),
        .effectKey = valueNamed(EFFECTS, record["effectKey"].asText(), HeroEffect::None),
        .oneTime = record["oneTime"].asBool(),
        .expired = record["expired"].asBool(),
    };
}

std::vector<BattleState> readPreviewStates(const Value& criteria) {
    std::vector<BattleState> states{parseBattleState(criteria["state"].asText())};
    for (const std::string& name : criteria["states"].asTexts())
        states.push_back(parseBattleState(name));
    // The single state and the list are merged first and None is dropped afterwards, so a hero is
    // never previewed in None. Duplicates stay, as the lookup does not mind them.
    std::erase(states, BattleState::None);
    return states;
}

}  // namespace

// The values are doubles compared exactly with the turn: 3 lists turn 3, but 3.5 lists none.
bool HeroCriteria::listsTurn(int turn) const {
    return criteriaKey == CriteriaKey::NumTurns && std::count(criteriaValues.begin(), criteriaValues.end(), turn) > 0;
}

// The first value is the factor here, whereas under NumTurns the values are turns. The two
// readings exclude each other through criteriaKey.
std::optional<double> HeroCriteria::permanentSpeedFactor() const {
    if (criteriaKey != CriteriaKey::SpeedUp || criteriaValues.empty() || !isPositive(criteriaValues[0]))
        return std::nullopt;
    return criteriaValues[0];
}

// The record's firepowerLevel acts as a switch: 7 on a hero of level 3 gives 3, and 0 gives 0.
// This reads the level member, which must therefore stay declared earlier. The has flags tell a
// missing field from one that was read as 0.
TankSchemeHero::TankSchemeHero(const Value& record)
    : id(record["id"].asText()),
      level(record["level"].asInt()),
      selectedSkin(record["selectedSkin"].asText()),
      assetHeroId(record["assetHeroId"].asText()),
      audioNames(record["audioNames"].asTexts()),
      actionCriteria(readCriteria(record["actionCriteria"])),
      previewStates(readPreviewStates(record["previewCriteria"])),
      triggerWeapon(record["triggerWeapon"].asText()),
      firepowerLevel(record["firepowerLevel"].asNumber() > 0 ? std::max(0, level) : 0),
      triggerX(record["actionParams"]["triggerX"].numberOr(UNSET)),
      triggerY(record["actionParams"]["triggerY"].numberOr(UNSET)),
      tracerLen(record["tracerLen"].intOr(DEFAULT_TRACER_LEN)),
      energyDelta(record["energyDelta"].asInt()),
      hasOverchargeChance(record.has("overchargeChance")),
      overchargeChance(std::min(PERCENT, strictPositiveTenths(record["overchargeChance"]))),
      reviveHealth(std::max(0, record["reviveHealth"].asInt())),
      terrainPenetrationLen(record["terrainPenetrationLen"].asInt()),
      damageMultiplier(record["damageMultiplier"].numberOr(1)),
      scramblePercentage(record["scramblePercentage"].numberOr(0)),
      iceDamage(positiveTenths(record["iceDamage"].asNumber())),
      aimingMoveAmount(strictPositiveTenths(record["aimingMoveAmount"])),
      hasMoveSpeedBonusPercent(record.has("moveSpeedBonusPercent")),
      moveSpeedBonusPercent(strictPositiveTenths(record["moveSpeedBonusPercent"])) {}

bool TankSchemeHero::isPreviewedIn(BattleState state) const {
    return std::find(previewStates.begin(), previewStates.end(), state) != previewStates.end();
}

// isActive is asked first, because the criteria are dereferenced right after it.
bool TankSchemeHero::shouldTriggerTimedEffect(BattleState state, HeroEffect effect, int turn) const {
    return isActive() && actionCriteria->state == state && actionCriteria->effectKey == effect &&
           actionCriteria->listsTurn(turn);
}

bool TankSchemeHero::isDriverAbilityActiveTurn(int turn) const {
    if (id != DRIVER_HERO_ID || turn <= 0 || !isActive() || actionCriteria->state != BattleState::Moving)
        return false;
    // Either the speed-up is permanent and holds in every turn from 1 on, or it is timed and holds
    // in the listed turns.
    return actionCriteria->permanentSpeedFactor() ||
           shouldTriggerTimedEffect(BattleState::Moving, HeroEffect::SpeedUp, turn);
}

bool TankSchemeHero::canRevive() const {
    return isActive() && actionCriteria->state == BattleState::Scoring &&
           actionCriteria->criteriaKey == CriteriaKey::HealthProtect && reviveHealth > 0;
}

// A bonus field that is present wins even when it was read as 0: 25 gives 1.25 and 0 gives 1,
// whatever the fallback. Without the field, a fallback that is not positive and finite also
// becomes 1.
double TankSchemeHero::speedFactor(double fallback) const {
    if (hasMoveSpeedBonusPercent)
        return 1 + moveSpeedBonusPercent / PERCENT;
    return isPositive(fallback) ? fallback : 1;
}

double TankSchemeHero::activeDamageMultiplier(int turn) const {
    const bool isDue = shouldTriggerTimedEffect(BattleState::Shooting, HeroEffect::DirectBulletDamageMultiplier, turn);
    // A negative multiplier counts as 0, so it can cancel damage but not turn it into healing.
    return isDue ? std::max(damageMultiplier, 0.0) : 1;
}

int TankSchemeHero::activeTerrainPenetrationLen(int turn) const {
    const bool isDue = shouldTriggerTimedEffect(BattleState::Shooting, HeroEffect::TerrainPenetration, turn);
    return isDue ? std::max(terrainPenetrationLen, 0) : 0;
}

// Looks at the state and the turn, whatever the effect is, so a trigger weapon does not depend on
// effectKey.
bool TankSchemeHero::isShootingTurn(int turn) const {
    return actionCriteria && actionCriteria->state == BattleState::Shooting && actionCriteria->listsTurn(turn);
}

std::optional<HeroAction> TankSchemeHero::shootAction(int ownerID, int turn) const {
    if (triggerWeapon.empty() || !isShootingTurn(turn))
        return std::nullopt;
    // triggerX and triggerY are passed on as UNSET when the record gave no numbers for them.
    return HeroAction{ownerID, triggerWeapon, firepowerLevel > 0 ? firepowerLevel : level, triggerX, triggerY};
}

}  // namespace brannoc::battle
