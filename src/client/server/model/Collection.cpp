/*
 * Joins the player's owned cards with the configured ones into one list for a kind of card. Owned
 * entries are built and sorted first, then the cards not owned are appended from the
 * configuration.
 */
#include "client/server/model/Collection.h"

#include "battle/config/GameConfig.h"

#include <algorithm>

namespace brannoc {
namespace {

bool belongsTo(CollectionKind kind, const battle::CardDefinition& card) {
    // Both sides are yes or no answers, so every card that is not a weapon falls under the tank
    // parts.
    return (card.kind == battle::CardKind::Weapon) == (kind == CollectionKind::Weapons);
}

CollectionEntry entryOf(const battle::CardDefinition& card) {
    return {card.id, card.family, card.energy, card.rarity, card.skins, card.arena};
}

CollectionEntry ownedEntryOf(const battle::CardDefinition& card, const OwnedCard& copy,
                             const battle::UpgradesConfig& upgrades) {
    CollectionEntry entry = entryOf(card);
    entry.owned = true;
    entry.level = copy.level;
    entry.cards = copy.cards;
    entry.max = upgrades.requiredCartridges(card.rarity, copy.level);
    // With 12 copies held and 10 required the card can be upgraded; exactly 10 also suffices.
    entry.upgradable = entry.cards >= entry.max;
    entry.ownedSkins = copy.ownedSkins;
    entry.selectedSkin = copy.selectedSkin;
    return entry;
}

}  // namespace

std::vector<CollectionEntry> buildCollection(CollectionKind kind, const std::vector<OwnedCard>& owned,
                                             const battle::GameConfig& config) {
    std::vector<CollectionEntry> entries;
    for (const OwnedCard& copy : owned) {
        const auto card = std::ranges::find_if(config.cards(), [&](const battle::CardDefinition& candidate) {
            return candidate.id == copy.id && belongsTo(kind, candidate) && candidate.isCollectible();
        });
        // An owned id that the configuration lacks, or that is of the other kind, is left out.
        if (card != config.cards().end())
            entries.push_back(ownedEntryOf(*card, copy, config.upgrades()));
    }
    // Cards of equal level keep their order in `owned`. Sorting before the loop below keeps the
    // cards not owned at the end.
    std::ranges::stable_sort(entries, std::greater(), &CollectionEntry::level);

    for (const battle::CardDefinition& card : config.cards()) {
        if (belongsTo(kind, card) && card.isCollectible() && std::ranges::count(owned, card.id, &OwnedCard::id) == 0)
            entries.push_back(entryOf(card));
    }
    return entries;
}

}  // namespace brannoc
