#pragma once

// The server's word on the lobby's chests, the boosts and the wild cards.

#include "client/server/model/ChestRecord.h"
#include "client/server/model/InvalidAnswer.h"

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

struct InventoryChest {
    static InventoryChest read(const Value& entry);

    /// The night shift would queue it.
    bool isWaiting() const;
    bool isCrewChest() const;

    int userChestId = 0;
    int slot = 0;
    int chestId = 0;
    ChestState state = ChestState::Unknown;
    std::string lane = {};
    bool queued = false;
    /// On the server's clock.
    std::optional<std::int64_t> finishAtMs = {};
    /// Of a chest that is not unlocking.
    int remainingSeconds = 0;
    int gemCost = 0;
};

struct InventoryState {
    // Each is null when there is no such thing.
    const InventoryItem* item(std::string_view id) const;
    const InventoryChest* chest(int userChestId) const;
    const InventoryChest* unlockingIn(std::string_view lane) const;

    std::int64_t revision = 0;
    std::vector<InventoryItem> items = {};
    bool unlocked = true;
    bool boostsEnabled = false;
    std::vector<InventoryChest> chests = {};
    bool nightShiftActive = false;
    int nightShiftPending = 0;
};

/// A whole number that an int can count.
bool isItemCount(const Value& value);
/// Throws InvalidInventory unless the list has each of the seven items once, and their counts add up.
std::vector<InventoryItem> readInventoryItems(const Value& items);

/// What the player asks for. The action is one of protocol/Chests.h.
struct InventoryOperation {
    std::string action = {};
    int userChestId = 0;
    int slot = -1;
    int maxGems = 0;
};

struct InventoryResult {
    /// What the server says that it did.
    struct Report {
        std::string action;
        std::string itemSpent;
        std::string reason;
        int userChestId = 0;
    };

    bool success = false;
    std::string reason = {};
    // Both are empty for an attempt that got no answer.
    InventoryOperation intent = {};
    Report operation = {};
};

}  // namespace brannoc
