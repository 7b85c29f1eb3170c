#pragma once

// The player's cards and decks.

#include "battle/config/Rarity.h"
#include "protocol/OwnedCards.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace brannoc {

namespace battle {
class GameConfig;
}

/// A configured card, with what the player has of it.
struct CollectionEntry {
    std::string id;
    int family = 0;
    int energy = 0;
    battle::Rarity rarity = battle::Rarity::None;
    std::vector<std::string> skins;
    int arena = 0;

    bool owned = false;
    int level = 0;
    int cards = 0;
    /// The copies that the next level takes.
    int max = 0;
    bool upgradable = false;
    std::vector<std::string> ownedSkins;
    std::string selectedSkin = DEFAULT_SKIN;
};

enum class CollectionKind { Weapons, TankParts };

/// The owned cards, highest level first, then the others in the configuration's order.
std::vector<CollectionEntry> buildCollection(CollectionKind kind, const std::vector<OwnedCard>& owned,
                                             const battle::GameConfig& config);

inline constexpr std::size_t DECK_SIZE = 6;
/// Card ids by slot; "" for an empty slot.
using Deck = std::array<std::string, DECK_SIZE>;
/// Decks by position, of which some may hold none.
using Decks = std::vector<std::optional<Deck>>;

}  // namespace brannoc
