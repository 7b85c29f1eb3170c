/*
 * Sorts a weapon into a role by its family first, then by what its bullet leaves behind, and last
 * by the sign of its damage.
 */
#include "localserver/bots/WeaponRole.h"

#include "battle/config/GameConfig.h"

namespace brannoc::localserver {

WeaponRole roleOf(const battle::GameConfig& config, std::string_view weapon) {
    const battle::WeaponDefinition* definition = config.weapons().find(weapon);
    if (!definition || definition->family != battle::WeaponFamily::Shooter)
        return WeaponRole::Shield;
    const battle::WeaponElementPropBullet& bullet = definition->bullet;
    if (bullet.onHitTerrain == battle::Reaction::PlantMine)
        return WeaponRole::Mine;
    if (!bullet.spawnTurret.empty())
        return WeaponRole::Turret;
    const auto* released = config.weapons().find(bullet.triggerWeapon, battle::WeaponList::TriggerWeapons);
    // A bullet of 30 that releases a weapon of -10 counts as 20 and so as an attack; exactly zero
    // makes a wall.
    const double damage = bullet.maxDamage + (released ? released->bullet.maxDamage : 0);
    return damage > 0 ? WeaponRole::Attack : damage < 0 ? WeaponRole::Repair : WeaponRole::Wall;
}

}  // namespace brannoc::localserver
