#pragma once

/// What a card widget shows and stands for.

#include "battle/config/Rarity.h"

#include <optional>
#include <string>
#include <vector>

namespace brannoc {

struct CollectionEntry;

/// The copies that the player holds, of those that the next level takes.
struct CardProgress {
    int count = 0;
    int max = 0;

    bool isReached() const { return count >= max; }
};

/// `CardData{.id = id, .rarity = rarity, .level = 3}`, or `CardData::of(entry)` for one of the player's.
struct CardData {
    /// With its progress if it is owned, and without a level line if it is not.
    static CardData of(const CollectionEntry& entry);
    /// The player's card of that id, owned or not, with its energy if it is a weapon. Nothing for an unknown id.
    static std::optional<CardData> ofPlayer(std::string_view id);
    static CardData wild(battle::Rarity rarity);
    /// One skin of this card.
    CardData asSkin(const std::string& skin) const;

    /// The text of `textKey`, else that of "cartridge_" and the id; none for a card without an id.
    std::string name() const;
    bool ownsSkin(std::string_view skin) const;
    bool available() const { return level >= 1; }
    bool maxedOut() const;
    /// It has the copies for a next level.
    bool upgradable() const;

    std::string id = {};
    battle::Rarity rarity = battle::Rarity::Common;
    /// 0 for a card that is not owned.
    int level = 0;
    /// The name's locale key, if it is not the card's own.
    std::string textKey = {};
    std::string selectedSkin = "default";
    std::vector<std::string> ownedSkins = {"default"};
    /// All that exist.
    std::vector<std::string> skins = {};
    /// Each is shown only when it is given; the progress then takes the place of the name.
    std::optional<int> energy = {};
    std::optional<CardProgress> progress = {};
    /// In which it is unlocked.
    int arena = 0;
    bool showLevel = true;
    bool isSkinCard = false;
};

}  // namespace brannoc
