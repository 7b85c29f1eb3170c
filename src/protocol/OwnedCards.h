#pragma once

// The player's cards as the answers that list them carry them under `KEY_USER_CARTRIDGES`, for both ends: a JSON text
// of a record for each card.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brannoc {

/// The skin that every card has.
inline constexpr char DEFAULT_SKIN[] = "default";

struct OwnedCard {
    std::string id;
    int level = 0;
    /// Copies held towards the next level.
    int cards = 0;
    std::vector<std::string> ownedSkins;
    std::string selectedSkin = DEFAULT_SKIN;

    bool operator==(const OwnedCard&) const = default;
};

std::string ownedCardsText(const std::vector<OwnedCard>& cards);
/// Reads loosely, as a document's fields read; nothing where the text holds no list.
std::optional<std::vector<OwnedCard>> readOwnedCards(std::string_view text);

}  // namespace brannoc
