#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/model/Battlefield.h"
#include "protocol/TurnState.h"

// What the server tells a battle between its start and its end.
namespace brannoc::battle {

struct Aim {
    double angle = 0;
    double power = 0;
};

/// A turret in the server's list.
struct TurretRecord {
    std::string turretID;  ///< which kind it is
    int ownerID = 0;
    int teamID = 0;
    FieldPoint position{UNSET, UNSET};
    int level = 0;
    double health = UNSET;
};

/// A unit that fires in a shooting phase. Entries are queued in order, and the last one fires first.
struct ShotPlanEntry {
    bool isTurret = false;
    int battleID = 0;
    std::optional<Aim> turretAim;  ///< replaces the turret's own
    std::string weaponID;          ///< a tank's card, where the plan names it
};

using ShotPlan = std::vector<ShotPlanEntry>;

/// What the server decided about a hero: that it saved its tank, or that it gained energy.
struct HeroScoreAction {
    int tankID = 0;
    bool savedTank = false;
    std::optional<double> energyDelta;
    double turnNum = UNSET;
    BattleState state = BattleState::None;
};

/// The damage that a hero's ice dealt.
struct IceDamageAction {
    int ownerID = 0;
    int targetID = 0;
    double damage = UNSET;
    double healthBefore = UNSET;
};

/// A turn of another player's barrel, to be shown over time. Times are milliseconds.
struct AimRotation {
    double fromAngle = 0;
    double targetAngle = 0;
    int durationMs = 0;
    std::int64_t cutoffMs = 0;  ///< on the client's own clock
    bool finalDecision = false;
    int deliveryMarginMs = 150;

    // A smooth turn is a slice of a longer motion.
    bool smooth = false;
    int startDelayMs = 0;
    int motionElapsedMs = 0;
    int motionDurationMs = 0;
    double motionFromAngle = 0;
};

/// The time in which bots pretend to search for their aim.
struct BotAimWindow {
    int turn = 0;
    BattleState state = BattleState::None;
    std::int64_t cutoffMs = 0;
    int settleLeadMs = 0;
};

}  // namespace brannoc::battle
