#pragma once

// The inventory's exchange: what a player asks of the lobby's chests and boosts, the conversion of wild cards, and the
// snapshot of the inventory that answers carry. The slots, kinds and boosts of chests are in Chests.h.

#include "protocol/InventoryAction.h"
#include "protocol/WireKeys.h"
#include "protocol/WireNames.h"

#include <optional>
#include <string>
#include <string_view>

namespace brannoc {

class TypedObject;
class Value;

// Requests. Each is written by the client in one place, and read by the server in one place. Asked again under the
// same request id, each is answered as it was the first time.

/// An operation on a lobby chest, or with the action `InventoryAction::State` a snapshot alone.
struct InventoryRequest {
    bool operator==(const InventoryRequest&) const = default;

    /// Nothing for an action that this build does not know.
    std::optional<InventoryAction> action;
    std::string clientRequestId;
    int userChestId = 0;
    int slot = -1;
    /// Of a gem skip: the most that the player agreed to pay.
    int maxGems = 0;
};

/// A snapshot alone carries the action only.
TypedObject inventoryRequest(const InventoryRequest& request);
InventoryRequest readInventoryRequest(const TypedObject& params);

/// Spends wild cards of the card's rarity on as many copies as its next level lacks.
struct WildConversionRequest {
    bool operator==(const WildConversionRequest&) const = default;

    std::string clientRequestId;
    std::string cartridgeId;
    int quantity = 0;
};
TypedObject wildConversionRequest(const WildConversionRequest& request);
WildConversionRequest readWildConversionRequest(const TypedObject& params);
/// The key of an operation's and a conversion's request that every answer to it repeats, refusals included.
WireKeys inventoryRequestEcho();
/// The fields of an operation that a repeat under the same request id must bring alike.
WireKeys inventoryOperationIdentity();
/// The fields of a conversion that a repeat under the same request id must bring alike.
WireKeys wildConversionIdentity();

// How the client keeps an operation in its journal until it is answered, in a file of its own: under the keys of its
// request, but for the few that the file has always named otherwise. The journal adds the request's id.

/// The action, the inventory's version, the chest, the slot and the most gems, in that order.
Value storedInventoryOperation(const InventoryRequest& request);
InventoryRequest readStoredInventoryOperation(const Value& stored);
/// The card, its rarity (which the file keeps and nothing reads) and the quantity.
Value storedWildConversion(const WildConversionRequest& request, std::string_view rarity);
WildConversionRequest readStoredWildConversion(const Value& stored);

inline constexpr char KEY_INVENTORY_ACTION[] = "action";
inline constexpr char KEY_OPERATION_REQUEST_ID[] = "clientRequestId";
/// Of an operation, and of a chest claimed through the inventory.
inline constexpr char KEY_INVENTORY_VERSION[] = "inventoryVersion";
inline constexpr char KEY_USER_CHEST_ID[] = "userChestId";
inline constexpr char KEY_MAX_GEMS[] = "maxGems";
inline constexpr char KEY_WILD_QUANTITY[] = "quantity";

// A chest of the chest list, beside the keys of Keys.h
inline constexpr char CHEST_UNLOCK_LANE[] = "unlockLane";
inline constexpr char CHEST_FINISH_AT_MS[] = "finishAtMs";
inline constexpr char CHEST_QUEUED[] = "queued";

/// The snapshot, as a JSON text, which answers that change the inventory carry beside their own keys.
inline constexpr char INVENTORY_DATA[] = "data";
// The snapshot
inline constexpr char SNAPSHOT_INVENTORY[] = "inventory";
inline constexpr char SNAPSHOT_CHESTS[] = "chests";
inline constexpr char SNAPSHOT_NIGHT_SHIFT[] = "nightShift";
inline constexpr char SNAPSHOT_BOOSTS_ENABLED[] = "boostsEnabled";
/// The server's clock, in milliseconds since 1970.
inline constexpr char SNAPSHOT_SERVER_TIME_MS[] = "serverTimeMs";
/// Of an operation's answer: the gems and coins after it, and what was done.
inline constexpr char SNAPSHOT_BALANCES[] = "balances";
inline constexpr char SNAPSHOT_OPERATION[] = "operation";
// Its "inventory"
inline constexpr char INVENTORY_FORMAT[] = "version";
inline constexpr char INVENTORY_REVISION[] = "revision";
inline constexpr char INVENTORY_ITEMS[] = "items";
inline constexpr char INVENTORY_UNLOCKED[] = "unlocked";
inline constexpr char INVENTORY_WILD_UNLOCK_LEVEL[] = "wildUnlockLevel";
inline constexpr char INVENTORY_WILD_REVISION[] = "wildRevision";
// An item
inline constexpr char ITEM_ID[] = "id";
inline constexpr char ITEM_QUANTITY[] = "quantity";
inline constexpr char ITEM_RESERVED[] = "reserved";
inline constexpr char ITEM_AVAILABLE[] = "available";
/// Of a wild card's item: whether it can be converted now.
inline constexpr char ITEM_USABLE[] = "usable";
// A lobby chest
inline constexpr char LOBBY_CHEST_ID[] = "chestId";
inline constexpr char LOBBY_CHEST_SLOT[] = "slot";
inline constexpr char LOBBY_CHEST_STATE[] = "state";
inline constexpr char LOBBY_CHEST_LANE[] = "lane";
inline constexpr char LOBBY_CHEST_REMAINING_SECONDS[] = "remainingSeconds";
inline constexpr char LOBBY_CHEST_GEM_COST[] = "gemCost";
// The night shift
inline constexpr char NIGHT_SHIFT_ACTIVE[] = "active";
/// The ids of the chests that it has queued.
inline constexpr char NIGHT_SHIFT_PENDING[] = "pending";
// The operation done
inline constexpr char OPERATION_ACTION[] = "action";
inline constexpr char OPERATION_ITEM_SPENT[] = "itemSpent";
/// Why nothing was spent, though the operation succeeded.
inline constexpr char OPERATION_REASON[] = "reason";
// The balances
inline constexpr char BALANCE_GEM[] = "gem";
inline constexpr char BALANCE_COIN[] = "coin";

/// A conversion's answer: what was converted.
inline constexpr char WILD_CONVERSION[] = "conversion";
inline constexpr char CONVERSION_QUANTITY[] = "quantity";
inline constexpr char CONVERSION_LEVEL[] = "level";
inline constexpr char CONVERSION_CARDS_BEFORE[] = "cardsBefore";

/// Why the server refuses an operation or a conversion, which the client's rules foresee before it asks. A refusal for
/// any other reason is none of these.
enum class InventoryRefusal {
    TargetChanged,
    AlreadyReady,
    AlreadyUnlocking,
    StateInvalid,
    PriceChanged,
    LevelRequired,
    ItemUnknown,
    WildStateChanged,
    InsufficientItems,
    NotBoostable,
    /// A chest is unlocking in the normal lane already.
    LaneBusy,
    /// The extra crew is for a second chest: the first starts for nothing.
    StartIsFree,
    CrewActive,
    ShiftActive,
    NothingToQueue
};
template <>
struct WireNames<InventoryRefusal> {
    static constexpr auto NAMES = wireTable<InventoryRefusal::NothingToQueue>(
        "chest_target_changed", "chest_already_ready", "chest_already_unlocking", "chest_state_invalid",
        "chest_price_changed", "inventory_level_required", "inventory_item_unknown", "wild_state_changed",
        "inventory_insufficient_items", "chest_boost_target_ineligible", "normal_lane_busy", "normal_start_is_free",
        "extra_crew_already_active", "night_shift_already_active", "night_shift_nothing_to_queue");
};

}  // namespace brannoc
