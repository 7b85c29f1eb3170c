/*
 * Copies planned shots, ice damage and hero scores from the protocol's records into the
 * simulation's, one for one and in the given order. The three conversions are independent and keep
 * no state.
 */
#include "battle/util/TurnRecords.h"

#include "battle/model/Battlefield.h"

namespace brannoc::battle {

ShotPlan shotPlanOf(const std::vector<PlannedShot>& shots) {
    ShotPlan plan;
    for (const PlannedShot& shot : shots) {
        ShotPlanEntry& entry = plan.emplace_back(ShotPlanEntry{shot.shooter == Shooter::Turret, shot.shooterID});
        // A turret shot without an aim is still planned, with `turretAim` left as the entry starts
        // it.
        if (entry.isTurret && shot.aim)
            entry.turretAim = Aim{shot.aim->angle, shot.aim->power};
        if (!entry.isTurret)
            entry.weaponID = shot.cartridgeID.value_or("");
    }
    return plan;
}

std::vector<IceDamageAction> iceDamageActionsOf(const std::vector<IceDamage>& damages) {
    std::vector<IceDamageAction> actions;
    for (const IceDamage& damage : damages)
        actions.push_back({damage.ownerID, damage.targetID, damage.damage, damage.healthBefore});
    return actions;
}

// A score told without a turn is kept, with `UNSET` as its turn.
std::vector<HeroScoreAction> heroScoreActionsOf(const std::vector<HeroScore>& scores) {
    std::vector<HeroScoreAction> actions;
    for (const HeroScore& score : scores)
        actions.push_back({score.tankID, score.savedTank, score.energyDelta, score.turn.value_or(UNSET), score.state});
    return actions;
}

}  // namespace brannoc::battle
