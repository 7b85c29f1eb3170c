#pragma once

// The player's chests, the inventory and the wild cards. It also feeds the two models of server/inventory.

#include "client/server/hub/Traffic.h"
#include "client/server/model/ChestRecord.h"
#include "client/server/model/ChestReward.h"
#include "client/server/traffic/PlayerTraffic.h"

namespace brannoc {

struct InventoryChest;
struct InventoryRequest;
struct WildConversionRequest;

/// The whole list, which `UserData` holds by then. The traffic is the one writer of that list.
inline constexpr EventType<std::vector<ChestRecord>> UPDATE_USER_CHESTS{"UPDATE_USER_CHESTS"};

struct ChestUnlockResult {
    bool success = false;
    int slot = 0;
};
/// Neither of these two comes for a lobby slot while the inventory is supported. A lobby slot's chest is unlocking in
/// `UserData` by then, or locked again after a refusal.
inline constexpr EventType<ChestUnlockResult> CHEST_START_OPEN{"CHEST_START_OPEN"};
struct ChestSkipResult : ChestUnlockResult {
    std::string message;
    int gem = 0;
};
inline constexpr EventType<ChestSkipResult> CHEST_SKIP_UNLOCK{"CHEST_SKIP_UNLOCK"};

/// Once for each chest. A refused claim raises nothing: the chests and the stats are fetched again instead.
inline constexpr EventType<ChestReward> RECEIVED_CHEST_REWARD{"RECEIVED_CHEST_REWARD"};

struct MissionsRewardResult {
    bool success = false;
    std::optional<int> slot;
    MissionRewardStatus status;
};
inline constexpr EventType<MissionsRewardResult> RECEIVE_MISSIONS_REWARD_RESULT{"RECEIVE_MISSIONS_REWARD_RESULT"};

class ChestTraffic final : public Traffic {
public:
    static ChestTraffic& instance();
    ChestTraffic();

    void requestUserChests();
    // Without a user chest id these mean whichever chest is in the slot.
    void requestChestUnlock(int slot, int userChestId = 0);
    /// At most for `maxGems`, or else for the price that the inventory last named.
    void requestChestUnlockSkip(int slot, int userChestId = 0, std::optional<int> maxGems = {});
    void requestChestReward(int slot, int userChestId = 0);
    void requestDailyMissionsReward();
    /// A server without an inventory says nothing when an unlock has run its time: the slot's chest is ready by then.
    void unlockElapsed(int slot, int userChestId = 0);

    // For the models, from an entry of their journal. Both say whether the request left.
    bool requestPlayerInventory(const InventoryRequest& request);
    bool requestWildCartridgeConversion(const WildConversionRequest& request);

private:
    const InventoryChest* findOrRefresh(int slot, int userChestId);
    ChestRecord readChest(const TypedObject& record) const;
    void onChests(const TypedObject& params);
    void onUnlockStarted(const TypedObject& params);
    /// The list with the lobby's slots as the inventory's snapshot has them.
    void applyInventoryChests();
    void onChestReward(const TypedObject& params);
    void onResponseArriving(const hook::Arrival& arrival);
};

}  // namespace brannoc
