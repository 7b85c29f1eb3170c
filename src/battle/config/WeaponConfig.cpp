/*
 * Reads the weapon records into definitions, one list for each source of weapons, and builds
 * playable weapons from them. A definition keeps its numbers unscaled; applyTo copies its bullet
 * or shield, lets the upgrade tables scale the copy for the weapon's level, and hands the result
 * to the weapon. Tables that pair a property's name with a pointer to its member drive the
 * reading, the scaling and the check of upgrade names alike, so a numeric property added to a
 * table is covered by all three.
 */
#include "battle/config/WeaponConfig.h"

#include "battle/util/BattleError.h"
#include "battle/util/NameTable.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

namespace brannoc::battle {
namespace {

using Bullet = WeaponElementPropBullet;
using Shield = WeaponElementPropShield;

constexpr Named<WeaponList> LIST_KEYS[] = {
    {WeaponList::Weapons, "weapons"},
    {WeaponList::TurretWeapons, "turretWeapons"},
    {WeaponList::TriggerWeapons, "triggerWeapons"},
};

// The numeric properties, by the names that both the records and their upgrade lists use.
constexpr Named<int Bullet::*> BULLET_INTEGERS[] = {
    {&Bullet::radius, "radius"},
    {&Bullet::linearFixedSpeed, "linearFixedSpeed"},
    {&Bullet::homingFixedSpeed, "homingFixedSpeed"},
    {&Bullet::destructionRange, "destructionRange"},
    {&Bullet::damageRange, "damageRange"},
    {&Bullet::maxBounce, "maxBounce"},
    {&Bullet::maxTerrainDive, "maxTerrainDive"},
    {&Bullet::trigRelativePosX, "trigRelativePosX"},
    {&Bullet::trigRelativePosY, "trigRelativePosY"},
    {&Bullet::trigInitAngle, "trigInitAngle"},
    {&Bullet::trigInitVelocity, "trigInitVelocity"},
};
// The table a property stands in decides how it is treated. These fall back on UNSET when missing
// and keep their fractions when scaled, while the integers above fall back on the bullet's own
// default.
constexpr Named<double Bullet::*> BULLET_REALS[] = {
    {&Bullet::maxDamage, "maxDamage"},
    {&Bullet::bounceRatio, "bounceRatio"},
    {&Bullet::stopBounceSpeed, "stopBounceSpeed"},
    {&Bullet::trigAbsolutePosY, "trigAbsolutePosY"},
};
constexpr Named<double Shield::*> SHIELD_REALS[] = {
    {&Shield::shieldRadius, "shieldRadius"},
    {&Shield::healRatio, "healRatio"},
};

// An unknown name gives a null member pointer, so callers can test the result before using it.
template <class Field, std::size_t N>
Field findField(const Named<Field> (&table)[N], std::string_view name) {
    return valueNamed(table, name, Field{});
}

void readSounds(ElementSounds& sounds, const Value& element) {
    sounds.audioShoot = element["audioNames"]["shoot"].asTexts();
    sounds.audioExplode = element["audioNames"]["explode"].asTexts();
}

Bullet readBullet(const Value& element) {
    Bullet bullet;
    // Must come before the loop, where intOr keeps this value if the record has no damageRange of
    // its own. With a destructionRange of 40 and no damageRange, both end up as 40.
    bullet.damageRange = element["destructionRange"].asInt();
    for (const auto& [field, name] : BULLET_INTEGERS)
        bullet.*field = element[name].intOr(bullet.*field);
    for (const auto& [field, name] : BULLET_REALS)
        bullet.*field = element[name].numberOr(UNSET);
    bullet.destructionMethod = static_cast<DestructionMethod>(element["destructionMethod"].asInt());
    bullet.bulletClass = parseBulletClass(element["bulletClass"].asText());
    bullet.moveMethodsString = element["moveMethodsString"].asText();
    bullet.onHitTerrain = parseReaction(element["onHitTerrain"].asText());
    bullet.onHitTank = parseReaction(element["onHitTank"].asText());
    bullet.onHitShield = parseReaction(element["onHitShield"].asText());
    bullet.onHitBullet = parseReaction(element["onHitBullet"].asText());
    bullet.triggerWeapon = element["triggerWeapon"].asText();
    bullet.spawnTurret = element["spawnTurret"].asText();
    bullet.tangentMovement = element["tangentMovement"].asBool();
    bullet.graphicName = element["graphicName"].asText();
    bullet.graphicBlendMode = element["graphicBlendMode"].textOr(bullet.graphicBlendMode);
    bullet.mineGraphicName = element["mineGraphicName"].asText();
    bullet.hasAnimatedGraphic = element["hasAnimatedGraphic"].asBool();
    bullet.hasBeamGraphic = element["hasBeamGraphic"].asBool();
    // An unsigned 32-bit colour can exceed the range of int, so it is read as a number and then
    // converted.
    bullet.particleColor = toUint32(element["particleColor"].asNumber());
    readSounds(bullet, element);
    return bullet;
}

Shield readShield(const Value& element) {
    Shield shield;
    for (const auto& [field, name] : SHIELD_REALS)
        shield.*field = element[name].numberOr(UNSET);
    for (const Value& segment : element["shieldSegments"].items()) {
        shield.shieldSegments.push_back({segment["x"].asNumber(), segment["y"].asNumber()});
    }
    shield.shieldProfile = parseShieldProfile(element["shieldProfile"].asText());
    shield.graphicName = element["graphicName"].textOr(shield.graphicName);
    shield.guideGraphicName = element["guideGraphicName"].textOr(shield.guideGraphicName);
    readSounds(shield, element);
    return shield;
}

WeaponDefinition readDefinition(const Value& record) {
    const Value& element = record["elementProperties"];
    const Value& behaviour = record["behaviourProperties"];
    WeaponDefinition definition;
    definition.id = record["id"].asText();
    definition.family = static_cast<WeaponFamily>(record["family"].asInt());
    // Any text other than "parabola" means direct aiming.
    definition.aiming = record["aiming"].asText() == "parabola" ? Aiming::Parabola : Aiming::Direct;
    definition.randomEffect = record["randomEffect"].asNumber();
    definition.energy = record["energy"].asInt();
    definition.behaviour = {behaviour["numElementsPerFire"].asInt(), behaviour["numFires"].asInt(),
                            behaviour["delayBetweenFires"].asInt()};
    // Only the element that fits the family is read. The other one keeps its defaults, and for any
    // other family both do.
    if (definition.family == WeaponFamily::Shooter)
        definition.bullet = readBullet(element);
    if (definition.family == WeaponFamily::Shield)
        definition.shield = readShield(element);
    definition.upgradeProps = readUpgradeProps(element);
    // Only noted here, so that reading stays lenient; applyTo refuses the weapon when it is
    // actually used.
    definition.hasAudioNames = element["audioNames"].isObject();
    return definition;
}

/// Whole-number properties lose their fraction after every single ratio.
void scale(Bullet& bullet, std::string_view property, double ratio) {
    // Dropping the fraction each time makes the result depend on the single steps: a radius of 15
    // with two ratios of 1.1 goes to 16 and then 17, where one ratio of 1.21 would give 18. Ratios
    // must therefore not be merged beforehand.
    if (const auto field = findField(BULLET_INTEGERS, property))
        bullet.*field = toInt32(bullet.*field * ratio);
    // No name stands in both tables, so a property is scaled by at most one of the two branches. A
    // name in neither is ignored.
    if (const auto field = findField(BULLET_REALS, property))
        bullet.*field *= ratio;
}

void scale(Shield& shield, std::string_view property, double ratio) {
    if (const auto field = findField(SHIELD_REALS, property))
        shield.*field *= ratio;
}

// Takes the element by value, so the definition stays unscaled and every call starts again from
// the configured numbers; levels never pile up on each other. The type of the element picks the
// overload of scale.
template <class Element>
std::shared_ptr<const Element> upgraded(Element element, const UpgradeProps& props, int level,
                                        const UpgradesConfig& upgrades) {
    upgrades.forEachUpgrade(props, level,
                            [&](const std::string& property, double ratio) { scale(element, property, ratio); });
    return std::make_shared<const Element>(std::move(element));
}

}  // namespace

// Mirrors what the scale overloads can act on. Any family other than Shield is judged by the
// bullet's tables.
bool WeaponDefinition::canUpgrade(std::string_view property) const {
    if (family == WeaponFamily::Shield)
        return findField(SHIELD_REALS, property) != nullptr;
    return findField(BULLET_INTEGERS, property) != nullptr || findField(BULLET_REALS, property) != nullptr;
}

void WeaponDefinition::applyTo(Weapon& weapon, const UpgradesConfig& upgrades) const {
    if (family == WeaponFamily::Shooter || family == WeaponFamily::Shield) {
        // Checked before the first write to the weapon, so a throw leaves it untouched.
        if (!hasAudioNames)
            throw BattleError(concat("Weapon \"", id, "\" has no audioNames"));
        const bool shoots = family == WeaponFamily::Shooter;
        // Exactly one of the two pointers is set and the other is cleared, so a weapon that turns
        // from shooter to shield does not keep its old bullet. The level is read from the weapon,
        // so it has to be set before this call.
        weapon.bullet = shoots ? upgraded(bullet, upgradeProps, weapon.level, upgrades) : nullptr;
        weapon.shield = shoots ? nullptr : upgraded(shield, upgradeProps, weapon.level, upgrades);
        weapon.behaviour = behaviour;
    }
    weapon.id = id;
    weapon.aiming = aiming;
    weapon.family = family;
    weapon.randomEffect = randomEffect;
    weapon.energy = energy;
}

WeaponConfig::WeaponConfig(const Value& document) {
    for (const auto& [which, key] : LIST_KEYS) {
        for (const Value& record : document[key].items()) {
            // Records keep the order of the document, which decides which of two equal ids find
            // returns. The value of the enum is the index of its list, so the values must run from
            // 0 without gaps.
            _lists[static_cast<std::size_t>(which)].push_back(readDefinition(record));
        }
    }
}

const std::vector<WeaponDefinition>& WeaponConfig::list(WeaponList which) const {
    return _lists[static_cast<std::size_t>(which)];
}

const WeaponDefinition* WeaponConfig::find(std::string_view id, WeaponList which) const {
    for (const WeaponDefinition& definition : list(which)) {
        if (definition.id == id)
            return &definition;
    }
    return nullptr;
}

}  // namespace brannoc::battle
