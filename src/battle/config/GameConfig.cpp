/*
 * Keeps the four game data documents and answers questions from them: which cards exist, and what
 * a tank, a turret or a weapon is like at a given level. The constructor makes one list of cards
 * from the weapons and the three kinds of tank part. The build methods find the unlevelled record,
 * let the upgrades scale it and make a scheme of the result.
 */
#include "battle/config/GameConfig.h"

#include "battle/util/BattleError.h"
#include "platform/core/Text.h"

namespace brannoc::battle {

// The other members read _documents rather than the moved-from parameter, so the class must
// declare _documents before them.
GameConfig::GameConfig(ConfigDocuments documents)
    : _documents(std::move(documents)),
      _weapons(_documents.weaponConfig),
      _upgrades(_documents.upgradesConfig),
      _progress(_documents.progressConfig) {
    // The order decides which card findCard returns when kinds share an id: weapons, then bases,
    // cannons and heroes.
    readCards(_documents.weaponConfig["weapons"], CardKind::Weapon);
    readCards(_documents.tankConfig["bases"], CardKind::Base);
    readCards(_documents.tankConfig["cannons"], CardKind::Cannon);
    readCards(_documents.tankConfig["heroes"], CardKind::Hero);
}

void GameConfig::readCards(const Value& records, CardKind kind) {
    for (const Value& record : records.items()) {
        _cards.push_back({
            .id = record["id"].asText(),
            .kind = kind,
            .family = record["family"].asInt(),
            .rarity = parseRarity(record["rarity"].asText()),
            .energy = record["energy"].asInt(),
            .arena = record["arena"].asInt(),
            .skins = record["skins"].asTexts(),
            .properties = kind == CardKind::Weapon ? record["elementProperties"] : record,
        });
    }
}

// The pointer leads into this config's own list, so it must not outlive the config.
const CardDefinition* GameConfig::findCard(std::string_view id) const {
    for (const CardDefinition& card : _cards) {
        if (card.id == id)
            return &card;
    }
    return nullptr;
}

const CardDefinition* GameConfig::findCard(std::string_view id, CardKind kind) const {
    for (const CardDefinition& card : _cards) {
        if (card.kind == kind && card.id == id)
            return &card;
    }
    return nullptr;
}

Rarity GameConfig::getCartridgeRarity(std::string_view id) const {
    const CardDefinition* card = findCard(id);
    // An unknown id counts as common instead of being an error.
    return card ? card->rarity : Rarity::Common;
}

// The kind is part of the search, so a cannon's id given for a base is refused as unknown.
Value GameConfig::partRecord(CardKind kind, const PartChoice& part) const {
    const CardDefinition* card = findCard(part.id, kind);
    if (!card)
        throw BattleError(concat("Unknown tank part: ", part.id));
    Value record = _upgrades.applyUpgradesToScheme(card->properties, part.level);
    record.set("selectedSkin", part.skin);
    return record;
}

TankScheme GameConfig::buildTankScheme(const TankParts& parts) const {
    return {TankSchemeBase(partRecord(CardKind::Base, parts.base)),
            TankSchemeCannon(partRecord(CardKind::Cannon, parts.cannon)),
            TankSchemeHero(partRecord(CardKind::Hero, parts.hero))};
}

// An unknown id gives an empty result where parts and weapons throw, which lets the config check
// use this to test a name.
std::optional<TurretScheme> GameConfig::buildTurretScheme(std::string_view id, int level) const {
    for (const Value& record : _documents.tankConfig["turrets"].items()) {
        if (record["id"].asText() == id)
            return TurretScheme(_upgrades.applyUpgradesToScheme(record, level));
    }
    return std::nullopt;
}

void GameConfig::setWeaponProp(Weapon& weapon, const WeaponChoice& choice, WeaponList list) const {
    const WeaponDefinition* definition = _weapons.find(choice.id, list);
    if (!definition)
        throw BattleError(concat("Unknown weapon: ", choice.id));
    // Works on a copy, so that if anything throws the weapon stays as it was. The level is set
    // before applyTo, which is given it in no other way.
    Weapon rebuilt = weapon;
    rebuilt.level = choice.level;
    definition->applyTo(rebuilt, _upgrades);
    weapon = std::move(rebuilt);
}

}  // namespace brannoc::battle
