#pragma once

// The player's chests, the inventory and the wild cards. The inventory's managers take part through the hooks below,
// and send their requests through it.

#include "client/server/hub/Traffic.h"
#include "client/server/model/PlayerStats.h"
#include "protocol/Chests.h"
#include "protocol/InventorySnapshot.h"

namespace brannoc {

struct CarriedWildCards;
struct InventoryRequest;
struct MissionsRewardResult;
struct WildConversionAnswer;
struct WildConversionRequest;

/// The whole list, which `ChestData` holds by then. The traffic is the one writer of that list.
inline constexpr EventType<std::vector<ChestRecord>> UPDATE_USER_CHESTS{"UPDATE_USER_CHESTS"};

/// Neither of these two comes for a lobby slot while the inventory is supported. A lobby slot's chest is unlocking in
/// `ChestData` by then, or locked again after a refusal.
inline constexpr EventType<ChestUnlockResult> CHEST_START_OPEN{"CHEST_START_OPEN"};
inline constexpr EventType<ChestSkipResult> CHEST_SKIP_UNLOCK{"CHEST_SKIP_UNLOCK"};

/// Once for each chest. A refused claim raises nothing: the chests and the stats are fetched again instead.
inline constexpr EventType<ChestReward> RECEIVED_CHEST_REWARD{"RECEIVED_CHEST_REWARD"};

inline constexpr EventType<MissionsRewardResult> RECEIVE_MISSIONS_REWARD_RESULT{"RECEIVE_MISSIONS_REWARD_RESULT"};

/// The reason of an inventory failure that names none: the operation may be sent again.
inline constexpr char INVENTORY_TEMPORARY_FAILURE[] = "inventory_temporary_failure";

namespace hook {
/// Every inventory answer, for the journal of the operation that it ends.
inline constexpr EventType<InventoryAnswer> INVENTORY_ANSWERED{"hook.inventoryAnswered"};
/// A chest list's snapshot, before the list is stored. A refused one, whose snapshot is stale, changes nothing and
/// raises nothing.
inline constexpr Gate<CarriedInventory> CHESTS_ARRIVING{"hook.chestsArriving"};
struct ChestRewardArrival {
    const ChestReward& reward;
    const CarriedWildCards& wild;
};
/// A successful chest reward, before it is raised: its listener takes the card list that it carries, and refuses a
/// reward presented before.
inline constexpr Gate<ChestRewardArrival> CHEST_REWARD_ARRIVING{"hook.chestRewardArriving"};
/// Once every listener of RECEIVED_CHEST_REWARD has run, or after a refused reward: the snapshot that it carries.
inline constexpr EventType<CarriedInventory> AFTER_CHEST_REWARD{"hook.afterChestReward"};
struct WildConversionArrival {
    const WildConversionAnswer& answer;
    const CarriedWildCards& wild;
};
/// A wild-card conversion's answer. Its listener refuses all but the success of the pending conversion, and the
/// card list follows only a success.
inline constexpr Gate<WildConversionArrival> WILD_CONVERSION_ARRIVING{"hook.wildConversionArriving"};
}  // namespace hook

class ChestTraffic final : public Traffic {
public:
    static ChestTraffic& instance();
    ChestTraffic();

    void requestUserChests();
    void requestDailyMissionsReward();
    /// A server without an inventory says nothing when an unlock has run its time: the slot's chest is ready by then.
    void unlockElapsed(int slot, int userChestId = 0);

    // For PlayerInventoryManager, which chooses whether a slot's chest goes through the inventory: a lobby slot's
    // chest does while the inventory is supported.
    void requestSlotUnlock(int slot);
    void requestSlotUnlockSkip(int slot);
    /// Without a user chest id it means whichever chest is in the slot.
    void requestSlotReward(int slot, int userChestId);
    void requestInventoryReward(int slot, int userChestId);
    /// The list with the lobby's slots as the inventory's snapshot has them; raised only when it shows something new.
    void applyInventoryChests(std::vector<ChestRecord> chests, bool changed);
    /// The gems and coins of the inventory's snapshot, raised as the player's balances; the XP stays.
    void applyInventoryBalances(int gem, int coin);

    // For the models, from an entry of their journal. Both say whether the request left.
    bool requestPlayerInventory(const InventoryRequest& request);
    bool requestWildCartridgeConversion(const WildConversionRequest& request);

private:
    void onChests(const TypedObject& params);
    void onUnlockStarted(const TypedObject& params);
    void onChestReward(const TypedObject& params);
};

}  // namespace brannoc
