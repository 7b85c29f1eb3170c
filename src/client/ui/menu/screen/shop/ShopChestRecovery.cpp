/*
 * Runs a loop over the shop's slot: ask for the chest list, claim a waiting chest, let it be
 * opened, then ask again until none is ready. The stage decides which events count, so answers
 * that arrive out of turn change nothing. The owner starts the loop and must report the end of
 * each opening, or it stays in Opening.
 */
#include "client/ui/menu/screen/shop/ShopChestRecovery.h"

#include "client/log/GameLog.h"
#include "client/manager/inventory/PlayerInventoryManager.h"
#include "client/server/traffic/ChestTraffic.h"
#include "protocol/ChestSlots.h"
#include "protocol/RewardSlots.h"

#include <algorithm>

namespace brannoc {

namespace {

constexpr double TIMEOUT_SECONDS = 20;

}  // namespace

ShopChestRecovery::ShopChestRecovery() {
    listen(Hub::events(), UPDATE_USER_CHESTS, [this](const std::vector<ChestRecord>& chests) { onChests(chests); });
    listen(Hub::events(), RECEIVED_CHEST_REWARD, [this](const ChestReward& reward) {
        if (reward.slot == CHEST_SLOT_SHOP && _stage == Stage::Claiming) {
            _timeout.cancel();
            _stage = Stage::Opening;
        }
    });
}

// Ignored while a chest is claimed or opened, so that a second call cannot claim twice. While
// listing it asks again.
void ShopChestRecovery::start() {
    if (_stage == Stage::Stopped || _stage == Stage::Listing)
        list();
}

void ShopChestRecovery::stop() {
    _timeout.cancel();
    _stage = Stage::Stopped;
}

void ShopChestRecovery::onOpeningComplete() {
    if (_stage == Stage::Opening)
        list();
}

void ShopChestRecovery::list() {
    _stage = Stage::Listing;
    ChestTraffic::instance().requestUserChests();
}

void ShopChestRecovery::onChests(const std::vector<ChestRecord>& chests) {
    // Lists can also arrive when this loop did not ask for one.
    if (_stage != Stage::Listing)
        return;
    const auto isWaiting = [](const ChestRecord& chest) {
        return chest.slot == CHEST_SLOT_SHOP && chest.state == ChestState::Ready;
    };
    if (std::ranges::none_of(chests, isWaiting))
        return stop();
    _stage = Stage::Claiming;
    // Covers the claim alone: the reward's arrival cancels it.
    _timeout = delayCall(TIMEOUT_SECONDS, [this] {
        GameLog::print("Shop chest recovery timed out.");
        stop();
    });
    PlayerInventoryManager::instance().requestChestReward(CHEST_SLOT_SHOP);
}

}  // namespace brannoc
