#pragma once

// The player's cards as the answers that list them carry them under `KEY_USER_CARTRIDGES`, for both ends: a JSON text
// of a record for each card.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brannoc {

class TypedObject;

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

/// The list that an answer carries beside its own keys.
struct CarriedCards {
    bool operator==(const CarriedCards&) const = default;

    /// The answer has the list's key, whatever it holds.
    bool listed = false;
    /// The list, where the answer holds a text that reads as one.
    std::optional<std::vector<OwnedCard>> cards;
    /// The answer holds a text that does not read as a list.
    bool unreadable = false;
};

TypedObject carriedCardsFields(const std::vector<OwnedCard>& cards);
CarriedCards readCarriedCards(const TypedObject& answer);
/// Whether the answer to the card list says that the stats have changed too, and are to be asked for again.
bool asksStatsRefresh(const TypedObject& answer);

}  // namespace brannoc
