#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/model/Battlefield.h"
#include "protocol/TurnState.h"

namespace brannoc {
class Value;
}

namespace brannoc::battle {

inline constexpr char NO_HERO_ID[] = "hero_none";
inline constexpr char DRIVER_HERO_ID[] = "hero_driver";
inline constexpr int DEFAULT_TRACER_LEN = 60;

/// When a hero acts.
enum class CriteriaKey {
    Other,
    NumTurns,       ///< in the listed turns
    SpeedUp,        ///< always; the first value is a speed factor
    HealthProtect,  ///< when its tank is killed
};

/// What a hero does. The last two are carried out by the server alone.
enum class HeroEffect {
    None,
    Vanish,
    SpeedUp,
    DirectBulletDamageMultiplier,
    TerrainPenetration,
    FreezeRandomEnemy,
    Overcharge,
    ScrambleAim,
};

struct HeroCriteria {
    BattleState state = BattleState::None;
    CriteriaKey criteriaKey = CriteriaKey::Other;
    std::vector<double> criteriaValues;
    HeroEffect effectKey = HeroEffect::None;
    bool oneTime = false;
    bool expired = false;  ///< a one-time revival has been used

    bool listsTurn(int turn) const;
    /// The factor of a "speedUp" criteria, when it has a usable one.
    std::optional<double> permanentSpeedFactor() const;
};

/// The weapon that a hero drops on an enemy in a shooting phase.
struct HeroAction {
    int ownerID = 0;
    std::string triggerWeaponID;
    int level = 0;
    double triggerX = UNSET;
    double triggerY = UNSET;
};

/// A tank's hero at its level, and the tests that say whether it acts in a turn. Turns count from 1.
struct TankSchemeHero {
    TankSchemeHero() = default;
    explicit TankSchemeHero(const Value& record);

    std::string id;
    int level = 0;
    std::string selectedSkin;
    std::string assetHeroId;  ///< the figure's art, when it is not named after `id`
    std::vector<std::string> audioNames;

    std::optional<HeroCriteria> actionCriteria;
    std::vector<BattleState> previewStates;  ///< in which the figure pops up

    std::string triggerWeapon;
    int firepowerLevel = 0;
    double triggerX = UNSET;
    double triggerY = UNSET;

    int tracerLen = DEFAULT_TRACER_LEN;
    int energyDelta = 0;
    bool hasOverchargeChance = false;
    double overchargeChance = 0;  ///< percent
    int reviveHealth = 0;
    int terrainPenetrationLen = 0;
    double damageMultiplier = 1;
    double scramblePercentage = 0;
    double iceDamage = 0;
    double aimingMoveAmount = 0;
    bool hasMoveSpeedBonusPercent = false;
    double moveSpeedBonusPercent = 0;

    /// It has criteria, and they have not expired.
    bool isActive() const { return actionCriteria && !actionCriteria->expired; }
    bool isPreviewedIn(BattleState state) const;
    bool shouldTriggerTimedEffect(BattleState state, HeroEffect effect, int turn) const;
    bool isDriverAbilityActiveTurn(int turn) const;
    bool canRevive() const;

    /// The configured speed bonus as a factor, or else the fallback.
    double speedFactor(double fallback) const;
    /// The factor on the damage of the tank's bullets in a turn.
    double activeDamageMultiplier(int turn) const;
    /// For how many ticks the tank's bullets pierce the ground in a turn.
    int activeTerrainPenetrationLen(int turn) const;
    /// The hero acts in the turn's shooting phase, whatever it does there.
    bool isShootingTurn(int turn) const;
    /// The weapon that it drops in the turn, if any.
    std::optional<HeroAction> shootAction(int ownerID, int turn) const;
};

}  // namespace brannoc::battle
