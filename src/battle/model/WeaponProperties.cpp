/*
 * Translates between the names used in weapon data and the enums of the simulation, and answers
 * two questions about a bullet's ground reaction. One table per enum serves both directions, so a
 * new value needs a single row.
 */
#include "battle/model/WeaponProperties.h"

#include "battle/util/NameTable.h"

namespace brannoc::battle {
namespace {

// `Reaction::None` has no row, since it stands for letters that match nothing.
constexpr Named<Reaction> REACTIONS[] = {
    {Reaction::Explode, "e"},     {Reaction::Trigger, "t"},           {Reaction::Spawn, "s"},
    {Reaction::Ignore, "i"},      {Reaction::PlantMine, "m"},         {Reaction::Dive, "n"},
    {Reaction::Bounce, "b"},      {Reaction::ExplodeAndBounce, "ob"}, {Reaction::Destroy, "d"},
    {Reaction::PassThrough, "p"},
};

constexpr Named<BulletClass> BULLET_CLASSES[] = {
    {BulletClass::Projectile, "projectile"},
    {BulletClass::Missile, "missile"},
    {BulletClass::Laser, "laser"},
    {BulletClass::Beam, "beam"},
};

constexpr Named<ShieldProfile> SHIELD_PROFILES[] = {
    {ShieldProfile::Default, "default"},
    {ShieldProfile::AntiMissileLaser, "anti_missile_laser"},
};

}  // namespace

Reaction parseReaction(std::string_view letters) {
    return valueNamed(REACTIONS, letters, Reaction::None);
}

std::string_view lettersOf(Reaction reaction) {
    return nameIn(REACTIONS, reaction);
}

// An unknown name is not reported: it quietly becomes a projectile.
BulletClass parseBulletClass(std::string_view name) {
    return valueNamed(BULLET_CLASSES, name, BulletClass::Projectile);
}

std::string_view nameOf(BulletClass bulletClass) {
    return nameIn(BULLET_CLASSES, bulletClass);
}

ShieldProfile parseShieldProfile(std::string_view name) {
    return valueNamed(SHIELD_PROFILES, name, ShieldProfile::Default);
}

std::string_view nameOf(ShieldProfile profile) {
    return nameIn(SHIELD_PROFILES, profile);
}

// Narrower than a test for exploding or bouncing: "e" and "b" qualify, but "ob", which does both,
// does not.
bool WeaponElementPropBullet::isOwlTerrainPenetrationEligible() const {
    return onHitTerrain == Reaction::Explode || onHitTerrain == Reaction::Bounce;
}

bool WeaponElementPropBullet::bouncesOffTerrain() const {
    return onHitTerrain == Reaction::Bounce || onHitTerrain == Reaction::ExplodeAndBounce;
}

}  // namespace brannoc::battle
