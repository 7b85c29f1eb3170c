#pragma once

#include <memory>
#include <optional>
#include <string>

#include "battle/model/BattleRecords.h"
#include "battle/model/TankScheme.h"
#include "battle/model/Weapon.h"

namespace brannoc::battle {

/// How a tank leans, and where that puts its joints, from its ground point.
struct TankPosture {
    double rotation = 0;
    FieldPoint cannonJoint;
    FieldPoint colliderJoint;
};

/// The whole state of one tank; a copy of it is a checkpoint.
struct TankModel {
    int battleID = 0;
    int teamID = 0;
    std::shared_ptr<const TankScheme> scheme;

    FieldPoint position;  ///< on the surface
    FieldPoint home;      ///< where its cannon joint was last seen
    double targetX = 0;   ///< that it drives toward
    TankPosture upright;
    TankPosture posture;
    std::optional<FieldPoint> knockback;  ///< its velocity while a hit throws it
    double speedMultiplier = 1;

    Aim aim;
    std::optional<Aim> committedAim;  ///< through a shooting phase
    Weapon weapon;
    std::string lastSelectedWeapon = UNKNOWN_WEAPON_ID;  ///< the last one shown over it

    int maxHealth = 0;
    double health = 0;
    double healthChange = 0;
    double lastPositiveHealth = 0;
    bool hasPendingHeroRevive = false;  ///< killed, but its hero will save it

    bool isVanished = false;
    bool isFrozen = false;
    bool isAimScrambled = false;

    // A death takes its time: the bar empties, then the tank shakes, then it blows up.
    int ticksUntilDeath = 0;
    bool isShownDead = false;
    int ticksOfDeathShake = 0;
};

}  // namespace brannoc::battle
