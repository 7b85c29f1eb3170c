#pragma once

// The server's word on the lobby's chests, the boosts and the wild cards.

#include "client/server/model/InvalidAnswer.h"
#include "protocol/InventorySnapshot.h"

namespace brannoc {

/// A snapshot or a wild-card state that contradicts itself.
struct InvalidInventory : InvalidAnswer {
    using InvalidAnswer::InvalidAnswer;
};

struct InventoryItem {
    int available() const { return quantity - reserved; }

    /// A boost's id, or "wild_" and a rarity.
    std::string id;
    int quantity = 0;
    int reserved = 0;
};

struct InventoryState {
    // Each is null when there is no such thing.
    const InventoryItem* item(std::string_view id) const;
    const InventoryChest* chest(int userChestId) const;
    const InventoryChest* unlockingIn(UnlockLane lane) const;

    std::int64_t revision = 0;
    std::vector<InventoryItem> items = {};
    bool unlocked = true;
    bool boostsEnabled = false;
    std::vector<InventoryChest> chests = {};
    bool nightShiftActive = false;
    int nightShiftPending = 0;
};

/// Throws InvalidInventory unless the list has each of the seven items once, and their counts add up.
std::vector<InventoryItem> checkedItems(const std::vector<SnapshotItem>& items);

/// What the player asks for.
struct InventoryOperation {
    /// Nothing for an attempt that got no answer.
    std::optional<InventoryAction> action = {};
    int userChestId = 0;
    int slot = -1;
    int maxGems = 0;
};

struct InventoryResult {
    bool success = false;
    std::string reason = {};
    // Both are empty for an attempt that got no answer.
    InventoryOperation intent = {};
    /// What the server says that it did.
    InventoryOperationDone operation = {};
};

}  // namespace brannoc
