/*
 * Loads the game data and refuses it at the first value that a battle could not cope with.
 * loadGameConfig builds the GameConfig before anything is checked, because the checks look names
 * up through it, and hands it out only once they have all passed. Weapons come first, one list at
 * a time, then tank parts, cards, upgrades and progress. Each check reports through a RecordCheck
 * made for the record at hand, so that the error tells where in the data to look.
 */
#include "battle/config/ConfigCheck.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "battle/config/GameConfig.h"
#include "battle/config/RecordCheck.h"
#include "battle/model/MoveProgramme.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"

namespace brannoc::battle {
namespace {

constexpr char MUST_EXIST[] = "names something that does not exist";
constexpr char NO_SUCH_REACTION[] = "is no reaction to that";

bool isOneOf(Reaction reaction, std::initializer_list<Reaction> allowed) {
    return std::find(allowed.begin(), allowed.end(), reaction) != allowed.end();
}

void checkReactions(const RecordCheck& check, const WeaponElementPropBullet& bullet) {
    using enum Reaction;
    // This list names what is forbidden, the ones below what is allowed. A reaction added to the
    // enum is therefore accepted for terrain and refused elsewhere until it is listed.
    check.require(!isOneOf(bullet.onHitTerrain, {None, Destroy, PassThrough}), "onHitTerrain", NO_SUCH_REACTION);
    check.require(isOneOf(bullet.onHitTank, {Destroy, PassThrough, Ignore, Trigger, Spawn}), "onHitTank",
                  NO_SUCH_REACTION);
    check.require(isOneOf(bullet.onHitShield, {Explode, Destroy, Ignore, Trigger, Spawn}), "onHitShield",
                  NO_SUCH_REACTION);
    check.require(isOneOf(bullet.onHitBullet, {Explode, Ignore, Trigger, Spawn}), "onHitBullet", NO_SUCH_REACTION);
    // The two bounce numbers matter only to a bullet that bounces, so other bullets may leave them
    // unset.
    if (bullet.bouncesOffTerrain()) {
        check.requireFinite(bullet.bounceRatio, "bounceRatio");
        check.requireFinite(bullet.stopBounceSpeed, "stopBounceSpeed");
    }
}

// Rewraps a parse error so that it names the weapon and the field. refuse has to throw, as no
// value is returned after it.
std::vector<MoveStep> checkedProgramme(const RecordCheck& check, const WeaponElementPropBullet& bullet) {
    try {
        return parseMoveProgramme(bullet.moveMethodsString);
    } catch (const BattleError& error) {
        check.refuse("moveMethodsString", error.what());
    }
}

/// A step without an end is safe only if the bullet is bound to hit something or to leave the field.
void checkFlightEnds(const RecordCheck& check, const WeaponElementPropBullet& bullet) {
    for (const MoveStep& step : checkedProgramme(check, bullet)) {
        // A step with an end stops by itself, so none of the rules below concern it.
        if (!step.isEndless())
            continue;
        check.require(step.method != MoveMethod::Homing, "moveMethodsString", "homes for ever");
        // At speed 0 a straight step would neither reach anything nor leave the field.
        check.require(step.method != MoveMethod::Linear || bullet.linearFixedSpeed > 0, "linearFixedSpeed",
                      "must be above 0 for a straight step without an end");
        check.require(!bullet.bouncesOffTerrain() || bullet.stopBounceSpeed <= 0, "stopBounceSpeed",
                      "would leave the bullet lying for ever in a step without an end");
        // A negative depth stands for no limit, which is acceptable only where the step itself
        // ends.
        check.require(bullet.onHitTerrain != Reaction::Dive || bullet.maxTerrainDive >= 0, "maxTerrainDive",
                      "would let the bullet dive for ever in a step without an end");
    }
}

void checkShooter(const RecordCheck& check, const WeaponDefinition& weapon, const GameConfig& config) {
    const WeaponBehavPropShooter& volleys = weapon.behaviour;
    check.requirePositive(volleys.numElementsPerFire, "numElementsPerFire");
    check.requirePositive(volleys.numFires, "numFires");
    // With a single volley there is nothing to wait between, so the delay may then be missing.
    if (volleys.numFires > 1)
        check.requirePositive(volleys.delayBetweenFires, "delayBetweenFires");

    const WeaponElementPropBullet& bullet = weapon.bullet;
    // Only has to be a number: zero and negative damage pass.
    check.requireFinite(bullet.maxDamage, "maxDamage");
    check.requirePositive(bullet.radius, "radius");
    check.require(bullet.destructionRange >= 0, "destructionRange", "must not be negative");
    check.require(bullet.destructionMethod >= DestructionMethod::Circle &&
                      bullet.destructionMethod <= DestructionMethod::ShortWall,
                  "destructionMethod", "must be 0 to 3");
    checkReactions(check, bullet);
    checkFlightEnds(check, bullet);
    // An empty name means that the bullet sets nothing off. A name has to be in the list of
    // trigger weapons; being in another list does not help.
    check.require(
        bullet.triggerWeapon.empty() || config.weapons().find(bullet.triggerWeapon, WeaponList::TriggerWeapons),
        "triggerWeapon", MUST_EXIST);
    // Building the turret at level 1 only serves to see whether the id exists, as an unknown one
    // gives nothing.
    check.require(bullet.spawnTurret.empty() || config.buildTurretScheme(bullet.spawnTurret, 1), "spawnTurret",
                  MUST_EXIST);
}

void checkShield(const RecordCheck& check, const WeaponElementPropShield& shield) {
    check.requirePositive(shield.shieldRadius, "shieldRadius");
    check.requireFinite(shield.healRatio, "healRatio");
    check.require(!shield.shieldSegments.empty(), "shieldSegments", "must not be empty");
    // One test for both angles: if either is infinite or not a number, so is their sum.
    for (const ShieldSegment& segment : shield.shieldSegments)
        check.requireFinite(segment.start + segment.end, "shieldSegments");
}

template <class Predicate>
void checkUpgradeProps(const RecordCheck& check, const UpgradeProps& props, Predicate canUpgrade) {
    // The tables are counted from 0 here and from 1 in the data, so a fault in the first is
    // reported as upgradeProps1.
    for (std::size_t table = 0; table < props.size(); ++table) {
        for (const std::string& property : props[table]) {
            check.require(canUpgrade(property), concat("upgradeProps", table + 1),
                          concat("names \"", property, "\", which is no number"));
        }
    }
}

/// Follows what a weapon sets off, and what that sets off, and refuses a weapon that is met twice on the way.
void checkChainEnds(const WeaponDefinition& weapon, const GameConfig& config,
                    std::vector<const WeaponDefinition*> path) {
    // The path is a copy for each branch and holds only the weapons that lead to this one. Two
    // branches may therefore meet in the same weapon without counting as a cycle. The search ends
    // because each step adds a weapon that is not yet on the path.
    path.push_back(&weapon);
    const auto follow = [&](const WeaponDefinition* next, std::string_view field) {
        // The chain ends here. A name that leads nowhere is no fault at this point, since
        // checkShooter refuses it for the weapon that holds it.
        if (!next)
            return;
        // If trigger weapon A sets off B and B sets off A, the path is A, B when A turns up again,
        // and the error names B and its triggerWeapon.
        RecordCheck{weapon.id}.require(std::find(path.begin(), path.end(), next) == path.end(), field,
                                       "closes a cycle");
        checkChainEnds(*next, config, path);
    };
    follow(config.weapons().find(weapon.bullet.triggerWeapon, WeaponList::TriggerWeapons), "triggerWeapon");
    // A turret sets off nothing itself but fires a weapon of its own, so the chain goes on with
    // that one, under the name of the field that led there.
    if (const auto turret = config.buildTurretScheme(weapon.bullet.spawnTurret, 1)) {
        follow(config.weapons().find(turret->weaponID, WeaponList::TurretWeapons), "spawnTurret");
    }
}

void checkWeapons(const GameConfig& config, WeaponList list) {
    // Begins empty for each list, so an id must be unique within its list but may return in
    // another; lookups always name the list.
    std::set<std::string> ids;
    for (const WeaponDefinition& weapon : config.weapons().list(list)) {
        const RecordCheck check{weapon.id};
        check.require(!weapon.id.empty() && ids.insert(weapon.id).second, "id", "must be given and unique");
        check.require(weapon.family >= WeaponFamily::None && weapon.family <= WeaponFamily::Shield, "family",
                      "must be -1, 0 or 1");
        // Shields and entries without a family are allowed only among the ordinary weapons. What a
        // trigger or a turret fires must be a shooter.
        check.require(list == WeaponList::Weapons || weapon.family == WeaponFamily::Shooter, "family", "must be 0");
        // An entry without a family neither shoots nor shields, so its id and family are all that
        // is checked.
        if (weapon.family == WeaponFamily::None)
            continue;

        check.requireFinite(weapon.randomEffect, "randomEffect");
        check.require(weapon.hasAudioNames, "audioNames", "is missing");
        checkUpgradeProps(check, weapon.upgradeProps, [&](const std::string& name) { return weapon.canUpgrade(name); });
        if (weapon.family == WeaponFamily::Shield) {
            checkShield(check, weapon.shield);
        } else {
            // Goes before the chain is followed, so that this weapon's own missing names are
            // reported as such.
            checkShooter(check, weapon, config);
            checkChainEnds(weapon, config, {});
        }
    }
}

// Works on the raw record, before any upgrade. The first list of fields must be above 0; the
// second may also hold zero or negative numbers.
void checkNumbers(const Value& record, std::initializer_list<const char*> positive,
                  std::initializer_list<const char*> finite) {
    const RecordCheck check{record["id"].asText()};
    for (const std::string_view field : positive)
        check.requirePositive(record[field].asNumber(), field);
    for (const std::string_view field : finite)
        check.requireFinite(record[field].asNumber(), field);
    // An upgrade scales a number, so each property it names must be one in this very record.
    checkUpgradeProps(check, readUpgradeProps(record),
                      [&](const std::string& name) { return record[name].isNumber(); });
}

void checkHero(const Value& record, const GameConfig& config) {
    // No fields are listed, so this call checks only the hero's upgrade properties.
    checkNumbers(record, {}, {});
    const TankSchemeHero hero(record);
    const RecordCheck check{hero.id};
    check.requireFinite(hero.damageMultiplier, "damageMultiplier");
    check.require(hero.triggerWeapon.empty() || config.weapons().find(hero.triggerWeapon, WeaponList::TriggerWeapons),
                  "triggerWeapon", MUST_EXIST);
    // A hero without criteria is complete at this point; the rest concerns only those that have
    // them.
    if (!hero.actionCriteria)
        return;
    check.require(hero.actionCriteria->state != BattleState::None, "actionCriteria.state", MUST_EXIST);
    check.require(hero.actionCriteria->criteriaKey != CriteriaKey::Other, "actionCriteria.criteriaKey", MUST_EXIST);
    // A missing effectKey and an unknown one both read as None, so the record itself is asked
    // which it was. Leaving the key out is allowed, misspelling it is not.
    check.require(hero.actionCriteria->effectKey != HeroEffect::None || !record["actionCriteria"].has("effectKey"),
                  "actionCriteria.effectKey", MUST_EXIST);
}

void checkTanks(const GameConfig& config) {
    const Value& tanks = config.documents().tankConfig;
    for (const Value& base : tanks["bases"].items())
        checkNumbers(base, {"health", "radius", "speed"}, {"jointX", "jointY"});
    for (const Value& cannon : tanks["cannons"].items()) {
        // A cannon may add no health or even take some away, whereas a base needs health above 0.
        checkNumbers(cannon, {"powerFactor"}, {"health", "radius", "bodyJointX", "bodyJointY"});
    }
    for (const Value& hero : tanks["heroes"].items())
        checkHero(hero, config);
    for (const Value& turret : tanks["turrets"].items()) {
        checkNumbers(turret, {"health", "powerFactor", "bodyRadius"}, {"groundOffset", "cannonLength"});
        // Here the name is not optional, unlike a bullet's triggerWeapon: a turret without a
        // weapon is refused.
        RecordCheck{turret["id"].asText()}.require(
            config.weapons().find(turret["weaponID"].asText(), WeaponList::TurretWeapons), "weaponID", MUST_EXIST);
    }
}

void checkCards(const GameConfig& config) {
    for (const CardDefinition& card : config.cards()) {
        const RecordCheck check{card.id};
        // findCard gives the first card with the id, so a second one gets the address of the first
        // instead of its own. This covers weapons, bases, cannons and heroes together.
        check.require(config.findCard(card.id) == &card, "id", "must be unique");
        // A part that no player may own, such as the lessons' practice chassis, says "none" outright.
        const bool isNoOnesPart = card.kind != CardKind::Weapon && card.properties["rarity"].asText() == "none";
        // The raw word can be read for parts only: a weapon's card keeps its elementProperties
        // there, not its whole record.
        check.require(card.isCollectible() || card.id == NO_WEAPON_ID || isNoOnesPart, "rarity", "is no rarity");
    }
    RecordCheck{NO_WEAPON_ID}.require(config.findCard(NO_WEAPON_ID, CardKind::Weapon), "id",
                                      "must be among the weapons");
    RecordCheck{NO_HERO_ID}.require(config.findCard(NO_HERO_ID, CardKind::Hero), "id", "must be among the heroes");
}

void checkUpgrades(const UpgradesConfig& upgrades) {
    const RecordCheck check{"upgrades"};
    // Must come first: with a maximum of 0 the loop below would check nothing and let the data
    // pass.
    check.requirePositive(upgrades.maxCartridgeLevel(), "maxCartridgeLevel");
    for (int level = 1; level <= upgrades.maxCartridgeLevel(); ++level) {
        for (std::size_t table = 0; table < NUM_UPGRADE_TABLES; ++table) {
            const double ratio = upgrades.ratio(table, level);
            check.require(std::isfinite(ratio) && ratio >= 0, concat("upgradeRatios", table + 1),
                          "must hold no negative ratio");
        }
        // The last level has a ratio but no next level to collect for. With a maximum of 10,
        // ratios are checked for 1 to 10 and cartridges for 1 to 9.
        if (level == upgrades.maxCartridgeLevel())
            break;
        for (const Rarity rarity : COLLECTIBLE_RARITIES) {
            check.requirePositive(upgrades.requiredCartridges(rarity, level),
                                  concat("requiredCartridges.", nameOf(rarity), "[", level, "]"));
        }
    }
}

// Looks for a neighbouring pair that does not rise: 0, 100, 250 passes, while 0, 100, 100 fails.
// Fewer than two steps fail as well.
bool ascends(const std::vector<int>& steps) {
    return steps.size() >= 2 && std::adjacent_find(steps.begin(), steps.end(), std::greater_equal<>()) == steps.end();
}

void checkProgress(const GameConfig& config) {
    const ProgressConfig& progress = config.progress();
    RecordCheck{"progress"}.require(ascends(progress.levelXPs), "levelXPs", "must ascend");
    RecordCheck{"progress"}.require(ascends(progress.arenaMedals), "arenaMedals", "must ascend");
    // Gifts have no id, so an error names the medal count at which the gift is given.
    for (const MedalPathGift& gift : progress.medalPath) {
        const RecordCheck check{concat("medalPath ", gift.medal)};
        check.require(gift.type != GiftType::Unknown, "type", MUST_EXIST);
        // A gift may hold cards of any kind, or none at all.
        for (const std::string& card : gift.items)
            check.require(config.findCard(card), "items", MUST_EXIST);
    }
}

}  // namespace

void checkGameConfig(const GameConfig& config) {
    for (const WeaponList list : WEAPON_LISTS)
        checkWeapons(config, list);
    checkTanks(config);
    checkCards(config);
    checkUpgrades(config.upgrades());
    checkProgress(config);
}

std::shared_ptr<const GameConfig> loadGameConfig(const std::string& dataFolder) {
    const auto read = [&](std::string_view name) { return parseJson(readFile(joinPath(dataFolder, name))); };
    auto config = std::make_shared<const GameConfig>(
        ConfigDocuments{read("weapons.json"), read("tanks.json"), read("upgrades.json"), read("progress.json")});
    // Throws on bad data, so a caller either gets a config that passed or none.
    checkGameConfig(*config);
    return config;
}

}  // namespace brannoc::battle
