#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "battle/config/UpgradesConfig.h"
#include "battle/model/Weapon.h"

namespace brannoc::battle {

/// Where a weapon comes from: a card, a turret, or a bullet's or hero's trigger. Each has a list of its own.
enum class WeaponList { Weapons, TurretWeapons, TriggerWeapons };

inline constexpr std::array WEAPON_LISTS{WeaponList::Weapons, WeaponList::TurretWeapons, WeaponList::TriggerWeapons};

/// A weapon as it is configured, before its level scales it.
struct WeaponDefinition {
    std::string id;
    WeaponFamily family = WeaponFamily::None;
    Aiming aiming = Aiming::Direct;
    double randomEffect = UNSET;
    int energy = 0;
    WeaponBehavPropShooter behaviour;
    WeaponElementPropBullet bullet;  ///< of a shooter
    WeaponElementPropShield shield;  ///< of a shield
    UpgradeProps upgradeProps;
    bool hasAudioNames = false;

    /// Whether an upgrade list may name the property.
    bool canUpgrade(std::string_view property) const;
    /// Makes the weapon this one, scaled afresh to the weapon's level. Its owner, level and counters stay.
    void applyTo(Weapon& weapon, const UpgradesConfig& upgrades) const;
};

/// The three lists of weapons.
class WeaponConfig {
public:
    explicit WeaponConfig(const Value& document);

    const std::vector<WeaponDefinition>& list(WeaponList which) const;
    /// The first of that id, or null.
    const WeaponDefinition* find(std::string_view id, WeaponList which = WeaponList::Weapons) const;

private:
    std::array<std::vector<WeaponDefinition>, WEAPON_LISTS.size()> _lists;
};

}  // namespace brannoc::battle
