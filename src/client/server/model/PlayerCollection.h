#pragma once

// The player's cards, decks and emotes, read from `UserData` by code that needs nothing else of the player.

#include "client/server/model/Collection.h"

#include <string>
#include <string_view>
#include <vector>

namespace brannoc::PlayerCollection {

/// False until the first list has arrived.
bool hasCartridges();
const std::vector<OwnedCard>& cartridges();
const std::vector<CollectionEntry>& weaponCollectionData();
const std::vector<CollectionEntry>& tankCollectionData();
/// Null for a card that the player does not own.
const OwnedCard* findCartridge(std::string_view id);
/// -1 for a card that the player does not own.
int getCartridgeLevel(std::string_view id);
std::string getCartridgeSelectedSkin(std::string_view id);
const Decks& decks();
const std::vector<std::string>& ownedEmotes();
bool isEmoteOwned(std::string_view id);

}  // namespace brannoc::PlayerCollection
