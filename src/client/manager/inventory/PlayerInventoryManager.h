#pragma once

// The newest snapshot of the player's inventory, and the journal of the one operation that may be spending from it.
// It raises CHANGE whenever the state, the journal or the reason has changed. It takes the snapshots from every answer
// through the hub's hooks and ChestTraffic's, so it is started before the first connection.

#include "client/manager/inventory/InventoryState.h"
#include "client/util/OperationJournal.h"
#include "platform/core/EventDispatcher.h"

#include <functional>
#include <map>
#include <optional>
#include <set>

namespace brannoc {

struct CarriedInventory;
struct ChestRecord;
struct InventoryAnswer;
namespace hook {
enum class Admission;
struct Arrival;
}  // namespace hook

/// The end of an attempt. By then the state is the one that the answer brought.
inline constexpr EventType<InventoryResult> INVENTORY_RESULT{"playerInventoryResult"};

/// The player's chest list as a snapshot has it, and whether it shows the player anything new.
struct ChestList {
    std::vector<ChestRecord> chests;
    bool changed = false;
};

class PlayerInventoryManager final : public EventDispatcher {
public:
    /// Turned to the current account, so do not keep the reference.
    static PlayerInventoryManager& instance();
    PlayerInventoryManager();

    /// False before the first snapshot, and for good on a server that serves chests by their slots alone.
    bool supported() const { return _state.has_value(); }
    /// Null unless supported.
    const InventoryState* state() const { return _state ? &*_state : nullptr; }
    // These are null for what the state lacks, or without one.
    const InventoryChest* chest(int userChestId) const { return _state ? _state->chest(userChestId) : nullptr; }
    const InventoryItem* item(std::string_view id) const { return _state ? _state->item(id) : nullptr; }

    bool pending() const { return _journal.hasPending(); }
    bool inFlight() const { return _journal.inFlight(); }
    bool canRetry() const { return supported() && _journal.isWaiting(); }
    /// The code of the last failure; empty after a success.
    const std::string& reason() const { return _reason; }

    /// On the server's clock.
    std::int64_t nowMs() const;
    int secondsUntil(std::int64_t serverMs) const;
    int remaining(const InventoryChest& chest) const;
    /// As the chest list holds it.
    ChestRecord recordOf(const InventoryChest& chest) const;
    /// The player's list with the lobby's slots replaced by the snapshot's chests, the others kept unless opened.
    ChestList chestList() const;

    void refresh();
    /// Does nothing while another is pending.
    void execute(const InventoryOperation& operation);
    /// Sends a pending operation again, unless it is in flight.
    void retry();

    // A slot's chest, or without a user chest id whichever chest is in the slot. A lobby slot's goes through the
    // inventory while it is supported; one that its snapshot lacks has the chests fetched again instead.
    void requestChestUnlock(int slot, int userChestId = 0);
    /// At most for `maxGems`, or else for the price that the inventory last named.
    void requestChestUnlockSkip(int slot, int userChestId = 0, std::optional<int> maxGems = {});
    void requestChestReward(int slot, int userChestId = 0);

    /// Takes a snapshot; true if it was accepted. Throws InvalidInventory. A snapshot with chests calls
    /// `chestsArrived` before its balances are raised, for the list to follow it.
    bool receive(const InventorySnapshot& snapshot, const std::function<void()>& chestsArrived = {});

private:
    void bindAccount();
    void fail(std::string reason);

    bool goesThroughInventory(int slot) const;
    /// Null, with the chests fetched again, when the snapshot has no such chest in the slot.
    const InventoryChest* findOrRefresh(int slot, int userChestId);
    /// False while a claim for the chest is still fresh.
    bool claimRequested(int userChestId);
    /// False for a reward that has been presented before.
    bool acceptClaim(int userChestId);

    // The feeds.
    /// Takes the snapshots that an answer carries; true if the last was accepted.
    bool receiveEnvelope(const CarriedInventory& carried, const std::function<void()>& chestsArrived = {});
    hook::Admission onResponseArriving(const hook::Arrival& arrival);
    hook::Admission onChestsArriving(const CarriedInventory& carried);
    void receiveResult(const InventoryAnswer& answer);
    void legacyServer();
    void connectionLost();
    /// The chest list follows the snapshot.
    void applyChests() const;

    OperationJournal _journal;
    std::optional<InventoryState> _state;
    std::string _reason;
    std::int64_t _clockStamp = 0;
    std::int64_t _clockOffset = 0;
    std::map<int, std::int64_t> _claimedAt;
    std::set<int> _presented;
};

}  // namespace brannoc
