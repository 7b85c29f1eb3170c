/*
 * Turns an inbox claim into currency effects and a chest opening. The effects bubble at once,
 * while a chest goes through two server answers in turn: the chest list, which must show a ready
 * inbox chest, then the reward for it. Each listener is added just before its request and dropped
 * once its answer is handled, so the list requested at the end does not start a second claim.
 */
#include "client/ui/menu/screen/battle/InboxRewards.h"

#include "client/manager/AudioManager.h"
#include "client/manager/inventory/PlayerInventoryManager.h"
#include "client/server/hub/Hub.h"
#include "client/server/traffic/ChestTraffic.h"
#include "client/ui/menu/LobbyEvents.h"
#include "client/ui/menu/chest/ChestArt.h"
#include "client/ui/skeleton/AnimatedSkeleton.h"
#include "platform/controls/Toast.h"
#include "protocol/ChestSlots.h"
#include "protocol/Chests.h"
#include "protocol/RewardSlots.h"

#include <algorithm>

namespace brannoc {
namespace {

constexpr double CHEST_SCALE = 0.35;
constexpr double NOT_FOUND_SECONDS = 0.9;

}  // namespace

void InboxRewards::present(const InboxReward& reward) {
    for (const auto& [currency, amount] : {std::pair("coin", reward.coins), std::pair("gem", reward.gems)}) {
        if (amount > 0) {
            bubble(REQUEST_STATS_EFFECT, {.currency = currency, .amount = amount, .globalPosition = reward.origin});
        }
    }
    if (reward.hasChest) {
        _origin = reward.origin;
        listen(Hub::events(), UPDATE_USER_CHESTS, &InboxRewards::onChests);
        ChestTraffic::instance().requestUserChests();
    }
}

void InboxRewards::onChests(const std::vector<ChestRecord>& chests) {
    EventDispatcher& hub = Hub::events();
    unlisten(hub, UPDATE_USER_CHESTS);
    const auto found = std::find_if(chests.begin(), chests.end(), [](const ChestRecord& chest) {
        return chest.slot == CHEST_SLOT_INBOX && chest.state == ChestState::Ready;
    });
    if (found == chests.end()) {
        Toast::show("Inbox chest not found", NOT_FOUND_SECONDS);
        return;
    }
    // A chest left from a claim that got no reward would otherwise stay on the layer beside the
    // new one.
    _chest.disposeAndReset();
    _chest = addChild(makeChestArt(found->chestId));
    _chest->setScale(CHEST_SCALE);
    // The origin is in stage coordinates, while a child is placed in the layer's own.
    _chest->setPosition(globalToLocal(_origin));
    _chest->setAnimation("idle", Playback::Loop);
    _chest->play();

    listen(hub, RECEIVED_CHEST_REWARD, &InboxRewards::onChestReward);
    PlayerInventoryManager::instance().requestChestReward(CHEST_SLOT_INBOX);
}

void InboxRewards::onChestReward(const ChestReward& reward) {
    // Rewards for other slots come through the same event, so the listener stays until the inbox's
    // own arrives.
    if (reward.slot != CHEST_SLOT_INBOX) {
        return;
    }
    EventDispatcher& hub = Hub::events();
    unlisten(hub, RECEIVED_CHEST_REWARD);
    playSound("sfx_gui_unlock");
    // Exchanging `_chest` for null gives the chest up to the opening, so the next claim's
    // `disposeAndReset` cannot destroy it there.
    bubble(CHEST_OPEN_START, {.chest = std::exchange(_chest, nullptr).get(),
                              .chestID = reward.id,
                              .reward = reward.reward,
                              .conversions = reward.conversions,
                              .slot = reward.slot});
    ChestTraffic::instance().requestUserChests();
}

}  // namespace brannoc
