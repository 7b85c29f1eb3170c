/*
 * Fills the plain value that card widgets draw: from an entry of the player's collection, from a
 * rarity alone for a wild card, or from another card for one of its skins. The optional fields
 * carry meaning by being absent, so each factory sets just those that apply.
 */
#include "client/ui/menu/component/cartridge/CardData.h"

#include "battle/config/GameConfig.h"
#include "client/config/LoginConfigs.h"
#include "client/lang/TextManager.h"
#include "client/server/model/CardName.h"
#include "client/server/model/PlayerCollection.h"
#include "platform/core/Text.h"

#include <algorithm>

namespace brannoc {

CardData CardData::of(const CollectionEntry& entry) {
    CardData card{.id = entry.id,
                  .rarity = entry.rarity,
                  .level = entry.level,
                  .selectedSkin = entry.selectedSkin,
                  .skins = entry.skins,
                  .arena = entry.arena,
                  .showLevel = entry.owned};
    // A card that is not a weapon keeps an empty energy, and its widget then hides the energy
    // badge.
    if (gameConfig().findCard(entry.id, battle::CardKind::Weapon)) {
        card.energy = entry.energy;
    }
    if (entry.owned) {
        card.progress = CardProgress{.count = entry.cards, .max = entry.max};
    }
    // An empty list leaves the initial "default" in place.
    if (!entry.ownedSkins.empty()) {
        card.ownedSkins = entry.ownedSkins;
    }
    return card;
}

// The result is a copy and does not follow later changes of the collection.
std::optional<CardData> CardData::ofPlayer(std::string_view id) {
    for (const auto* collection :
         {&PlayerCollection::weaponCollectionData(), &PlayerCollection::tankCollectionData()}) {
        if (const auto found = std::ranges::find(*collection, id, &CollectionEntry::id); found != collection->end()) {
            return of(*found);
        }
    }
    return std::nullopt;
}

CardData CardData::wild(battle::Rarity rarity) {
    // The id doubles as the name's locale key, and its "wild_" prefix is what the card widget
    // tests when it picks the art.
    const std::string id = concat("wild_", nameOf(rarity));
    return {.id = id, .rarity = rarity, .level = 1, .textKey = id, .showLevel = false};
}

// Energy and progress stay unset, so a skin card is never upgradable.
CardData CardData::asSkin(const std::string& skin) const {
    return {.id = id,
            .rarity = rarity,
            .level = level,
            .textKey = "skin_" + skin,
            .selectedSkin = skin,
            .ownedSkins = ownedSkins,
            .isSkinCard = true};
}

std::string CardData::name() const {
    return textKey.empty() ? cardName(id) : TextManager::getString(textKey);
}

bool CardData::ownsSkin(std::string_view skin) const {
    return std::ranges::find(ownedSkins, skin) != ownedSkins.end();
}

bool CardData::maxedOut() const {
    return level >= gameConfig().upgrades().maxCartridgeLevel();
}

bool CardData::upgradable() const {
    // Holding exactly the copies needed is enough, 10 of 10 for example, but at the top level no
    // number of copies is.
    return progress && progress->isReached() && !maxedOut();
}

}  // namespace brannoc
