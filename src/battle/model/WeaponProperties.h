#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "battle/model/Battlefield.h"

// What a weapon fires, and how often.
namespace brannoc::battle {

/// What a bullet does when it touches the ground, a unit, a shield or another bullet.
enum class Reaction {
    None,              ///< no letter, or one that means nothing
    Explode,           ///< "e"
    Trigger,           ///< "t": explodes and fires its trigger weapon
    Spawn,             ///< "s": explodes and leaves a turret
    Ignore,            ///< "i"
    PlantMine,         ///< "m", ground only
    Dive,              ///< "n", ground only: gravity is reversed while it is inside
    Bounce,            ///< "b", ground only
    ExplodeAndBounce,  ///< "ob", ground only
    Destroy,           ///< "d": a direct hit on a unit; breaks a shield
    PassThrough,       ///< "p", units only
};

Reaction parseReaction(std::string_view letters);
std::string_view lettersOf(Reaction reaction);

enum class BulletClass { Projectile, Missile, Laser, Beam };

BulletClass parseBulletClass(std::string_view name);
std::string_view nameOf(BulletClass bulletClass);

/// The shape that an explosion gives the ground. Any other number makes a circle.
enum class DestructionMethod : int { Circle = 0, Wall = 1, Valley = 2, ShortWall = 3 };

inline constexpr char HERO_BUFF_GUNNER[] = "hero_gunner";
inline constexpr char HERO_BUFF_OWL[] = "hero_owl";

/// The harm that a bullet or a mine does when it goes off.
struct Blast {
    double maxDamage = UNSET;
    int damageRange = 0;  ///< 0 or less: as far as the destruction reaches
    int destructionRange = 0;
    DestructionMethod destructionMethod = DestructionMethod::Circle;

    int effectiveDamageRange() const { return damageRange > 0 ? damageRange : destructionRange; }
};

/// The sounds of a bullet or a shield; one of each list is picked at random.
struct ElementSounds {
    std::vector<std::string> audioShoot;
    std::vector<std::string> audioExplode;
};

/// One bullet.
struct WeaponElementPropBullet : Blast, ElementSounds {
    int radius = 0;
    BulletClass bulletClass = BulletClass::Projectile;

    std::string moveMethodsString;  ///< see MoveProgramme.h
    int linearFixedSpeed = 0;       ///< 0 keeps the speed that the bullet has
    int homingFixedSpeed = 0;

    Reaction onHitTerrain = Reaction::None;
    Reaction onHitTank = Reaction::None;
    Reaction onHitShield = Reaction::None;
    Reaction onHitBullet = Reaction::None;
    int maxBounce = 0;  ///< off the ground and the sides together
    double bounceRatio = UNSET;
    double stopBounceSpeed = UNSET;
    int maxTerrainDive = -1;  ///< negative: no limit

    std::string triggerWeapon;
    std::string spawnTurret;

    // How the bullet starts when its own weapon is a trigger weapon.
    int trigRelativePosX = 0;
    int trigRelativePosY = 0;
    double trigAbsolutePosY = UNSET;
    int trigInitAngle = 0;  ///< degrees
    int trigInitVelocity = 0;
    bool tangentMovement = false;  ///< adds the angle and the speed of the bullet that set it off

    std::string graphicName;
    std::string graphicBlendMode = "normal";
    std::string mineGraphicName;
    bool hasAnimatedGraphic = false;
    bool hasBeamGraphic = false;
    std::uint32_t particleColor = 0;

    // Set by heroes only, on a copy.
    int terrainPenetrationLen = 0;
    std::string heroBuffEffectKey;
    double heroBuffMultiplier = 1;

    bool isOwlTerrainPenetrationEligible() const;
    bool bouncesOffTerrain() const;
};

/// An arc of a shield, in degrees from the direction that the shield faces.
struct ShieldSegment {
    double start = 0;
    double end = 0;
};

enum class ShieldProfile {
    Default,
    AntiMissileLaser,  ///< swallows missiles, lasers and beams, and lets everything else through
};

ShieldProfile parseShieldProfile(std::string_view name);
std::string_view nameOf(ShieldProfile profile);

/// One shield.
struct WeaponElementPropShield : ElementSounds {
    std::vector<ShieldSegment> shieldSegments;
    double shieldRadius = UNSET;
    double healRatio = UNSET;  ///< the share of a swallowed bullet's damage that heals the owner
    ShieldProfile shieldProfile = ShieldProfile::Default;
    std::string graphicName = "tank_shield1";
    std::string guideGraphicName = "tank_shield_guide";
};

/// The volleys of a shooter.
struct WeaponBehavPropShooter {
    int numElementsPerFire = 0;
    int numFires = 0;
    int delayBetweenFires = 0;  ///< ticks
};

}  // namespace brannoc::battle
