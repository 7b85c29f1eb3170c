#include "client/server/traffic/ChestTraffic.h"

#include "client/server/hub/HubDiagnostics.h"
#include "client/server/inventory/PlayerInventoryManager.h"
#include "client/server/inventory/WildCartridgeManager.h"
#include "client/server/model/UserData.h"
#include "platform/core/Runtime.h"
#include "protocol/Chests.h"
#include "protocol/Inventory.h"
#include "protocol/Literature.h"

namespace brannoc {
namespace {

PlayerInventoryManager& inventory() {
    return PlayerInventoryManager::instance();
}

WildCartridgeManager& wildCards() {
    return WildCartridgeManager::instance();
}

bool goesThroughInventory(int slot) {
    return isLobbyChestSlot(slot) && inventory().supported();
}

ChestUnlockResult readUnlock(const TypedObject& params) {
    return {params.getBool(KEY_SUCCESS), params.getInt(KEY_CHEST_SLOT)};
}

ChestSkipResult readSkip(const TypedObject& params) {
    return {readUnlock(params), params.getString(KEY_MESSAGE), params.getInt(KEY_GEM)};
}

MissionsRewardResult readMissionsReward(const TypedObject& params) {
    return {.success = params.getBool(KEY_SUCCESS),
            .slot = params.optInt(KEY_CHEST_SLOT),
            .status = {.dayKey = params.optString(KEY_MISSION_DAY_KEY),
                       .rewardClaimedToday = params.optBool(KEY_MISSIONS_REWARD_CLAIMED_TODAY),
                       .resetAt = params.optLong(KEY_MISSIONS_RESET_AT),
                       .arena = params.optInt(KEY_ARENA),
                       .rewardTier = params.optInt(KEY_DAILY_MISSION_REWARD_TIER)}};
}

}  // namespace

ChestTraffic& ChestTraffic::instance() {
    return service<ChestTraffic>();
}

ChestTraffic::ChestTraffic() {
    route(CMD_SET_USER_CHESTS, &ChestTraffic::onChests);
    route(CMD_CHEST_REWARD, &ChestTraffic::onChestReward);
    route(CMD_CHEST_START_UNLOCK, &ChestTraffic::onUnlockStarted);
    relay(CMD_CHEST_SKIP_UNLOCK, CHEST_SKIP_UNLOCK, readSkip);
    relay(CMD_DAILY_MISSIONS_REWARD, RECEIVE_MISSIONS_REWARD_RESULT, readMissionsReward);
    route(CMD_PLAYER_INVENTORY, [](const TypedObject& params) { inventory().receiveResult(params); });
    // All that it carries is its snapshot, which is taken from every response as it arrives.
    route(CMD_PLAYER_INVENTORY_CHANGED, [](const TypedObject&) {});
    route(CMD_WILD_CARTRIDGE_CONVERT, [this](const TypedObject& params) {
        if (wildCards().receiveConversion(params))
            publish(UPDATE_USER_CARTRIDGES, {.success = true});
    });

    listen(hub(), hook::RESPONSE_ARRIVING, &ChestTraffic::onResponseArriving);
    listen(hub(), hook::CARTRIDGES_ARRIVING, [](const hook::Arrival& cards) {
        // Only stale balances make the list stale.
        if (!wildCards().receiveBalances(cards.params) && UserData::instance().userID() > 0)
            cards.refused = true;
    });
    listen(hub(), hook::AFTER_USER_CARTRIDGES, [] { wildCards().retry(); });
    listen(hub(), hook::JOURNALS_ENDING, [] {
        wildCards().connectionLost();
        inventory().connectionLost();
    });
}

void ChestTraffic::requestUserChests() {
    sendRequest(REQ_USER_CHESTS);
}

void ChestTraffic::requestChestUnlock(int slot, int userChestId) {
    if (!goesThroughInventory(slot)) {
        sendRequest(REQ_CHEST_UNLOCK, TypedObject{{KEY_CHEST_SLOT, slot}});
    } else if (const InventoryChest* chest = findOrRefresh(slot, userChestId)) {
        inventory().execute({INVENTORY_ACTION_START, chest->userChestId, slot});
    }
}

void ChestTraffic::requestChestUnlockSkip(int slot, int userChestId, std::optional<int> maxGems) {
    if (!goesThroughInventory(slot)) {
        sendRequest(REQ_CHEST_SKIP_UNLOCK, TypedObject{{KEY_CHEST_SLOT, slot}});
    } else if (const InventoryChest* chest = findOrRefresh(slot, userChestId)) {
        inventory().execute({INVENTORY_ACTION_GEM_SKIP, chest->userChestId, slot, maxGems.value_or(chest->gemCost)});
    }
}

void ChestTraffic::requestChestReward(int slot, int userChestId) {
    TypedObject params{{KEY_CHEST_SLOT, slot}};
    if (goesThroughInventory(slot)) {
        const InventoryChest* chest = findOrRefresh(slot, userChestId);
        if (!chest || !inventory().claimRequested(chest->userChestId))
            return;
        userChestId = chest->userChestId;
        params.put(KEY_INVENTORY_VERSION, INVENTORY_VERSION);
    }
    if (userChestId > 0)
        params.put(KEY_USER_CHEST_ID, userChestId);
    sendRequest(REQ_CHEST_REWARD, params);
}

void ChestTraffic::requestDailyMissionsReward() {
    sendRequest(REQ_DAILY_MISSIONS_REWARD);
}

void ChestTraffic::unlockElapsed(int slot, int userChestId) {
    UserData::instance().setChestState(slot, ChestState::Ready, userChestId);
}

bool ChestTraffic::requestPlayerInventory(const InventoryRequest& request) {
    TypedObject params{{KEY_INVENTORY_ACTION, request.action}};
    if (request.action != INVENTORY_ACTION_STATE) {
        params.merge({{KEY_INVENTORY_VERSION, INVENTORY_VERSION},
                      {KEY_OPERATION_REQUEST_ID, request.clientRequestId},
                      {KEY_USER_CHEST_ID, request.userChestId},
                      {KEY_CHEST_SLOT, request.slot},
                      {KEY_MAX_GEMS, request.maxGems}});
    }
    return canReachLobby() && sendRequest(REQ_PLAYER_INVENTORY, params);
}

bool ChestTraffic::requestWildCartridgeConversion(const WildConversionRequest& request) {
    return canReachLobby() &&
           sendRequest(REQ_WILD_CARTRIDGE_CONVERT, TypedObject{{KEY_OPERATION_REQUEST_ID, request.clientRequestId},
                                                               {KEY_CARTRIDGE_ID, request.cartridgeId},
                                                               {KEY_WILD_QUANTITY, request.quantity}});
}

const InventoryChest* ChestTraffic::findOrRefresh(int slot, int userChestId) {
    for (const InventoryChest& chest : inventory().state()->chests) {
        if (chest.slot == slot && (userChestId == 0 || chest.userChestId == userChestId))
            return &chest;
    }
    requestUserChests();
    return nullptr;
}

ChestRecord ChestTraffic::readChest(const TypedObject& record) const {
    ChestRecord chest = ChestRecord::read(record);
    if (std::optional<Value> catalog = parseChestCatalog(record.getObject(KEY_CHEST_CATALOG))) {
        chest.catalog = std::move(*catalog);
    } else {
        // The chest can still be opened, and the others must not be lost with its catalogue.
        HubDiagnostics::instance().logMissingExtensionParams(CMD_SET_USER_CHESTS, {KEY_CHEST_CATALOG}, &record);
    }
    return chest;
}

void ChestTraffic::onChests(const TypedObject& params) {
    const auto chests =
        readList(params, KEY_USER_CHESTS, [this](const TypedObject& record) { return readChest(record); });
    if (!params.has(INVENTORY_DATA)) {
        inventory().legacyServer();
    } else if (inventory().receiveEnvelope(params)) {
        inventory().retry();
    } else {
        return;
    }
    UserData::instance().setChestData(chests);
    publish(UPDATE_USER_CHESTS, chests);
}

void ChestTraffic::onUnlockStarted(const TypedObject& params) {
    const ChestUnlockResult result = readUnlock(params);
    if (isLobbyChestSlot(result.slot))
        UserData::instance().setChestState(result.slot, result.success ? ChestState::Unlocking : ChestState::Received);
    publish(CHEST_START_OPEN, result);
}

void ChestTraffic::applyInventoryChests() {
    UserData& user = UserData::instance();
    ChestList list = inventory().chestList();
    user.setChestData(list.chests);
    if (list.changed)
        publish(UPDATE_USER_CHESTS, std::move(list.chests));
}

void ChestTraffic::onChestReward(const TypedObject& params) {
    if (!params.getBool(KEY_SUCCESS, true)) {
        requestUserChests();
        PlayerTraffic::instance().requestUserStats();
        return;
    }
    wildCards().receiveState(params);
    const ChestReward reward{.reward = params.getJson(KEY_CHEST_REWARD),
                             .slot = params.getInt(KEY_CHEST_SLOT),
                             .id = params.getInt(KEY_CHEST_ID),
                             .userChestId = params.getInt(KEY_USER_CHEST_ID),
                             .conversions = params.getJson(KEY_CHEST_CONVERSIONS)};
    if (inventory().acceptClaim(reward.userChestId)) {
        UserData::instance().setChestOpen(reward.slot, reward.userChestId);
        publish(RECEIVED_CHEST_REWARD, reward);
    }
    inventory().receiveEnvelope(params, [this] { applyInventoryChests(); });
}

void ChestTraffic::onResponseArriving(const hook::Arrival& arrival) {
    if (arrival.name == CMD_SET_USER_CHESTS || arrival.name == CMD_CHEST_REWARD)
        return;
    try {
        inventory().receiveEnvelope(arrival.params, [this] { applyInventoryChests(); });
    } catch (const InvalidInventory&) {
        if (arrival.name == CMD_PLAYER_INVENTORY || arrival.name == CMD_PLAYER_INVENTORY_CHANGED)
            arrival.refused = true;
    }
}

}  // namespace brannoc
