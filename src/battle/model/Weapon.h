#pragma once

#include <memory>
#include <optional>
#include <string>

#include "battle/model/WeaponProperties.h"

namespace brannoc::battle {

inline constexpr char NO_WEAPON_ID[] = "none";
inline constexpr char UNKNOWN_WEAPON_ID[] = "unknown";

enum class WeaponFamily : int { None = -1, Shooter = 0, Shield = 1 };

/// How a turret aims the weapon.
enum class Aiming { Direct, Parabola };

/// The moment at which a bullet or a hero set a weapon off.
struct WeaponTrigger {
    int teamID = 0;
    FieldPoint position;
    double angle = 0;
    double speed = 0;
};

/// A weapon in a battle: a tank's card, a turret's gun, or one that a bullet or a hero set off.
/// The property records never change once built, so bullets in flight and copies of the weapon share them.
struct Weapon {
    std::string id = NO_WEAPON_ID;
    int ownerID = 0;  ///< always a tank, also for the weapons of its turrets and triggers
    int level = 0;
    WeaponFamily family = WeaponFamily::None;
    Aiming aiming = Aiming::Direct;
    double randomEffect = UNSET;  ///< how widely shots scatter
    int energy = 0;

    WeaponBehavPropShooter behaviour;
    /// At most one of the two is set. A weapon of no family keeps what the weapon before it had.
    std::shared_ptr<const WeaponElementPropBullet> bullet;
    std::shared_ptr<const WeaponElementPropShield> shield;

    int currentNumFires = 0;
    int currentFireDelay = 0;

    std::optional<WeaponTrigger> trigger;
    int turretID = -1;
    bool skipNextTurretAutoAdd = false;  ///< the turret fired when it was spawned, and sits the next turn out

    bool isTriggeredWeapon() const { return trigger.has_value(); }
    bool isTurretWeapon() const { return turretID >= 0; }

    /// Rewinds the volley counters, for a weapon that joins the fire queue.
    void prepareForFire() {
        currentNumFires = 0;
        currentFireDelay = family == WeaponFamily::Shooter ? behaviour.delayBetweenFires : 0;
    }
};

}  // namespace brannoc::battle
