/*
 * Carries the chests, the inventory requests, the missions reward and the wild-card conversion
 * between the server and the client. Answers that touch the inventory or the wild cards first pass
 * a gate, whose listeners may refuse them; only then is `ChestData` written, and the event follows
 * the write. Snapshots from the inventory come in by the two `applyInventory` methods instead,
 * which store and raise without a request of their own.
 */
#include "client/server/traffic/ChestTraffic.h"

#include "client/server/hub/HubDiagnostics.h"
#include "client/server/model/CarriedWildCards.h"
#include "client/server/model/ChestData.h"
#include "client/server/model/PlayerStats.h"
#include "client/server/model/UserData.h"
#include "client/server/traffic/CartridgeTraffic.h"
#include "client/server/traffic/StatsTraffic.h"
#include "platform/core/Runtime.h"
#include "protocol/Chests.h"
#include "protocol/Inventory.h"
#include "protocol/InventorySnapshot.h"
#include "protocol/Outcome.h"
#include "protocol/Player.h"
#include "protocol/Progress.h"
#include "protocol/WildCards.h"

namespace brannoc {

ChestTraffic& ChestTraffic::instance() {
    return service<ChestTraffic>();
}

ChestTraffic::ChestTraffic() {
    route(CMD_SET_USER_CHESTS, &ChestTraffic::onChests);
    route(CMD_CHEST_REWARD, &ChestTraffic::onChestReward);
    route(CMD_CHEST_START_UNLOCK, &ChestTraffic::onUnlockStarted);
    relay(CMD_CHEST_SKIP_UNLOCK, CHEST_SKIP_UNLOCK, readChestSkip);
    relay(CMD_DAILY_MISSIONS_REWARD, RECEIVE_MISSIONS_REWARD_RESULT, readMissionsReward);
    relay(CMD_PLAYER_INVENTORY, hook::INVENTORY_ANSWERED, readInventoryAnswer);
    // All that it carries is its snapshot, which the inventory takes from every response as it arrives.
    route(CMD_PLAYER_INVENTORY_CHANGED, [](const TypedObject&) {});
    route(CMD_WILD_CARTRIDGE_CONVERT, [this](const TypedObject& params) {
        const WildConversionAnswer answer = readWildConversionAnswer(params);
        const CarriedWildCards wild = readCarriedWildCards(params);
        // Nothing is written to `UserData` here. The listeners of the gate get the answer together
        // with its cards, and the card event goes out only if they admit it.
        if (hook::WILD_CONVERSION_ARRIVING.admits(hub(), {answer, wild}))
            publish(UPDATE_USER_CARTRIDGES, {.success = true});
    });
}

void ChestTraffic::requestUserChests() {
    sendRequest(REQ_USER_CHESTS);
}

void ChestTraffic::requestSlotUnlock(int slot) {
    sendRequest(REQ_CHEST_UNLOCK, chestSlotRequest({.slot = slot}));
}

void ChestTraffic::requestSlotUnlockSkip(int slot) {
    sendRequest(REQ_CHEST_SKIP_UNLOCK, chestSlotRequest({.slot = slot}));
}

void ChestTraffic::requestSlotReward(int slot, int userChestId) {
    // An id of 0 or below is left out of the request: 0 sends the slot alone, while 42 sends the
    // slot and 42.
    sendRequest(
        REQ_CHEST_REWARD,
        chestSlotRequest({.slot = slot, .userChestId = userChestId > 0 ? std::optional(userChestId) : std::nullopt}));
}

void ChestTraffic::requestInventoryReward(int slot, int userChestId) {
    // Unlike `requestSlotReward`, this sends the chest id as given and adds the inventory version,
    // though both use the same request name.
    sendRequest(REQ_CHEST_REWARD,
                chestSlotRequest({.slot = slot, .userChestId = userChestId, .inventoryVersion = INVENTORY_VERSION}));
}

void ChestTraffic::requestDailyMissionsReward() {
    sendRequest(REQ_DAILY_MISSIONS_REWARD);
}

void ChestTraffic::unlockElapsed(int slot, int userChestId) {
    ChestData::instance().setState(slot, ChestState::Ready, userChestId);
}

bool ChestTraffic::requestPlayerInventory(const InventoryRequest& request) {
    // The lobby is checked first, so nothing is sent when it cannot be reached, and the caller
    // gets false in either case.
    return canReachLobby() && sendRequest(REQ_PLAYER_INVENTORY, inventoryRequest(request));
}

bool ChestTraffic::requestWildCartridgeConversion(const WildConversionRequest& request) {
    return canReachLobby() && sendRequest(REQ_WILD_CARTRIDGE_CONVERT, wildConversionRequest(request));
}

void ChestTraffic::onChests(const TypedObject& params) {
    const std::vector<ChestRecord> chests = readChestList(params);
    // The others must not be lost with one chest's catalogue.
    for (const ChestListGap& gap : chestListGaps(params, chests))
        HubDiagnostics::instance().logMissingExtensionParams(CMD_SET_USER_CHESTS, gap.missing, gap.record);
    // Gaps have been logged by now, even for a list that is refused here. The gate stands before
    // the write so that a refusal leaves the stored chests whole.
    if (!hook::CHESTS_ARRIVING.admits(hub(), readCarriedInventory(params)))
        return;
    ChestData::instance().setChests(chests);
    publish(UPDATE_USER_CHESTS, chests);
}

void ChestTraffic::onUnlockStarted(const TypedObject& params) {
    const ChestUnlockResult result = readChestUnlock(params);
    // Only a lobby slot has its state changed, but the event below is raised for any slot and any
    // outcome.
    if (isLobbyChestSlot(result.slot))
        ChestData::instance().setState(result.slot, result.success ? ChestState::Unlocking : ChestState::Received);
    publish(CHEST_START_OPEN, result);
}

void ChestTraffic::applyInventoryChests(std::vector<ChestRecord> chests, bool changed) {
    // Stored even when `changed` is false, and before the event, which moves the list away.
    ChestData::instance().setChests(chests);
    if (changed)
        publish(UPDATE_USER_CHESTS, std::move(chests));
}

void ChestTraffic::applyInventoryBalances(int gem, int coin) {
    // The XP is left out of the balances, so only gems and coins are given to `UserData`; what it
    // returns is what listeners receive.
    publish(UPDATE_USER_BALANCES, UserData::instance().applyBalances({.gem = gem, .coin = coin}));
}

void ChestTraffic::onChestReward(const TypedObject& params) {
    if (!Outcome::readPresumingSuccess(params).success) {
        // The failure may mean that the client's picture is out of date, so both lists are asked
        // for again and neither event below is raised.
        requestUserChests();
        StatsTraffic::instance().requestUserStats();
        return;
    }
    const ChestReward reward = readChestReward(params);
    if (hook::CHEST_REWARD_ARRIVING.admits(hub(), {reward, readCarriedWildCards(params)})) {
        // The slot is marked open before the reward is raised, so listeners already find it so in
        // `ChestData`.
        ChestData::instance().setOpen(reward.slot, reward.userChestId);
        publish(RECEIVED_CHEST_REWARD, reward);
    }
    // Outside the condition on purpose: the snapshot that came with the reward is handed on even
    // when the gate refused the reward itself.
    publish(hook::AFTER_CHEST_REWARD, readCarriedInventory(params));
}

}  // namespace brannoc
