#pragma once

// The snapshot of the inventory that answers carry, as records: read once where it arrives, and written by the server
// from the same records. The keys are those of Inventory.h.

#include "platform/core/Value.h"
#include "protocol/ChestStates.h"
#include "protocol/InventoryAction.h"
#include "protocol/WireWord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brannoc {

class TypedObject;

/// A boost or a wild card's rarity, and how many of it the player holds.
struct SnapshotItem {
    /// A boost's id, or "wild_" and a rarity.
    std::string id;
    // Each is present only where it is a whole number, not below 0, that an int holds.
    std::optional<int> quantity;
    std::optional<int> reserved;
    std::optional<int> available;
    /// Of a wild card's item: whether it can be converted now.
    bool usable = false;
};

/// A chest in a lobby slot.
struct InventoryChest {
    /// The night shift would queue it.
    bool isWaiting() const;
    bool isCrewChest() const;

    int userChestId = 0;
    int slot = 0;
    int chestId = 0;
    ChestState state = ChestState::Unknown;
    WireWord<UnlockLane> lane = {};
    bool queued = false;
    /// On the server's clock.
    std::optional<std::int64_t> finishAtMs = {};
    /// Of a chest that is not unlocking.
    int remainingSeconds = 0;
    int gemCost = 0;
};

/// The snapshot's "inventory": the boosts and wild cards held.
struct InventoryHoldings {
    int format = 0;
    /// Present only where it is a whole number.
    std::optional<std::int64_t> revision;
    /// Nothing where it is no list.
    std::optional<std::vector<SnapshotItem>> items;
    bool unlocked = true;
    int wildUnlockLevel = 0;
    /// Present only where it is a whole number.
    std::optional<std::int64_t> wildRevision;
};

struct NightShiftState {
    bool active = false;
    /// The ids of the chests that it has queued.
    std::vector<int> pending;
};

/// The gems and coins after an operation.
struct InventoryBalances {
    int gem = 0;
    int coin = 0;
};

/// What the server says that an operation did.
struct InventoryOperationDone {
    bool operator==(const InventoryOperationDone&) const = default;

    /// Nothing for an action that this build does not know.
    std::optional<InventoryAction> action;
    /// Empty where nothing was spent.
    std::string itemSpent;
    /// Why nothing was spent, though the operation succeeded.
    std::string reason;
    int userChestId = 0;
};

/// Each part but the holdings is present only where the snapshot has it.
struct InventorySnapshot {
    InventoryHoldings inventory;
    std::optional<std::vector<InventoryChest>> chests;
    std::optional<NightShiftState> nightShift;
    std::optional<bool> boostsEnabled;
    /// The server's clock, in milliseconds since 1970.
    std::optional<std::int64_t> serverTimeMs;
    std::optional<InventoryOperationDone> operation;
    std::optional<InventoryBalances> balances;
};

/// The inventory that an answer carries beside its own keys. This game's server sends a whole snapshot; other servers
/// may send the holdings alone.
struct CarriedInventory {
    /// The answer has the snapshot's key, whatever it holds: it comes from a server with an inventory.
    bool fromInventory = false;
    /// Nothing where the snapshot has no holdings.
    std::optional<InventorySnapshot> snapshot;
    std::optional<InventoryHoldings> holdings;
};
/// Of the answer's keys.
CarriedInventory readCarriedInventory(const TypedObject& answer);
/// The snapshot as a JSON text under its key, to merge into an answer.
TypedObject carriedInventoryDocument(const InventorySnapshot& snapshot);

/// The answer to an inventory request: the server's router writes its success, the request id that it echoes and the
/// reason of a failure, beside the snapshot that the server writes with `carriedInventoryDocument`.
struct InventoryAnswer {
    bool operator==(const InventoryAnswer&) const = default;

    std::string clientRequestId;
    bool success = false;
    /// Of a failure; nothing where it names none, and then the operation may be sent again.
    std::optional<std::string> reasonCode;
    /// What the snapshot says was done: empty texts where it says nothing.
    InventoryOperationDone operation;
};
InventoryAnswer readInventoryAnswer(const TypedObject& answer);

// Each reads loosely, as a document's fields read.
InventoryHoldings readInventoryHoldings(const Value& inventory);
InventoryOperationDone readInventoryOperation(const Value& operation);
InventorySnapshot readInventorySnapshot(const Value& snapshot);

Value inventoryHoldingsDocument(const InventoryHoldings& inventory);
Value inventoryOperationDocument(const InventoryOperationDone& operation);
Value inventorySnapshotDocument(const InventorySnapshot& snapshot);

}  // namespace brannoc
