/*
 * Counts weapons and chests for the dock's badges from the player models, afresh on each call, so
 * a badge is only as current as its last update.
 */
#include "client/scene/menu/DockCounts.h"

#include "client/server/model/PlayerChests.h"
#include "client/server/model/PlayerCollection.h"
#include "protocol/ChestSlots.h"

#include <algorithm>

namespace brannoc {
namespace {

template <class List, class Test>
int countIf(const List& list, Test test) {
    // std::count_if returns a signed difference type, narrowed here to the int that the badges
    // take.
    return static_cast<int>(std::count_if(list.begin(), list.end(), test));
}

}  // namespace

int countUpgradableWeapons() {
    return countIf(PlayerCollection::weaponCollectionData(),
                   [](const CollectionEntry& card) { return card.owned && card.upgradable; });
}

int countReadyBattleChests() {
    const auto& chests = PlayerChests::chests();
    const auto isReady = [](const ChestRecord& chest) {
        return chest.state == ChestState::Ready && isLobbyChestSlot(chest.slot);
    };
    // Until a chest list has arrived there is nothing to dereference, and the count is 0.
    return chests ? countIf(*chests, isReady) : 0;
}

}  // namespace brannoc
