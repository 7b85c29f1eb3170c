#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/config/ProgressConfig.h"
#include "battle/config/WeaponConfig.h"
#include "battle/model/Loadout.h"
#include "battle/model/TankScheme.h"
#include "battle/model/TurretScheme.h"

namespace brannoc::battle {

/// The four documents of game data, as the server sends them at login.
struct ConfigDocuments {
    Value weaponConfig;
    Value tankConfig;
    Value upgradesConfig;
    Value progressConfig;
};

enum class CardKind { Weapon, Base, Cannon, Hero };

/// What weapons and tank parts have in common as cards.
struct CardDefinition {
    std::string id;
    CardKind kind = CardKind::Weapon;
    int family = 0;
    Rarity rarity = Rarity::None;
    int energy = 0;
    int arena = 0;  ///< in which it is unlocked
    std::vector<std::string> skins;
    /// The unscaled properties by name, for the catalogue: a weapon's "elementProperties", or a part's whole record.
    Value properties;

    bool isCollectible() const { return rarity != Rarity::None; }
};

/// The game data, read once and never changed. Reading is lenient; `checkGameConfig` is the strict part.
class GameConfig {
public:
    explicit GameConfig(ConfigDocuments documents);

    const ConfigDocuments& documents() const { return _documents; }
    const WeaponConfig& weapons() const { return _weapons; }
    const UpgradesConfig& upgrades() const { return _upgrades; }
    const ProgressConfig& progress() const { return _progress; }

    /// Weapons, bases, cannons and heroes, in that order; the empty weapon and the empty hero seat included.
    const std::vector<CardDefinition>& cards() const { return _cards; }
    /// The first card of that id, or null.
    const CardDefinition* findCard(std::string_view id) const;
    const CardDefinition* findCard(std::string_view id, CardKind kind) const;
    /// Common for an id that is no card.
    Rarity getCartridgeRarity(std::string_view id) const;

    /// A part's record at its level and with its skin. Throws for an unknown id.
    Value partRecord(CardKind kind, const PartChoice& part) const;
    /// Throws for an unknown id.
    TankScheme buildTankScheme(const TankParts& parts) const;
    std::optional<TurretScheme> buildTurretScheme(std::string_view id, int level) const;
    /// Rebuilds a weapon as the given one. Throws for an unknown id, and leaves the weapon as it was.
    void setWeaponProp(Weapon& weapon, const WeaponChoice& choice, WeaponList list) const;

private:
    void readCards(const Value& records, CardKind kind);

    ConfigDocuments _documents;
    WeaponConfig _weapons;
    UpgradesConfig _upgrades;
    ProgressConfig _progress;
    std::vector<CardDefinition> _cards;
};

}  // namespace brannoc::battle
