/*
 * Draws the chest that the player can claim or open, with a button and a count, and drives the
 * requests behind it. A press opens the chest already waiting in the map's slot or else claims the
 * first pending reward; a successful claim goes straight on to the opening, so one press can do
 * both. Answers arrive as Hub events that change _waitingChestId and _isRequesting, and refresh()
 * then rebuilds the children if the signature differs. When the reward arrives, the chest's art is
 * handed to the opening with CHEST_OPEN_START.
 */
#include "client/ui/menu/screen/map/MapRewardChest.h"

#include <algorithm>

#include "client/lang/TextManager.h"
#include "client/log/GameLog.h"
#include "client/manager/AudioManager.h"
#include "client/manager/inventory/PlayerInventoryManager.h"
#include "client/server/hub/Hub.h"
#include "client/server/model/KeshMap.h"
#include "client/server/traffic/ChestTraffic.h"
#include "client/server/traffic/KeshMapTraffic.h"
#include "client/stage/Assets.h"
#include "client/ui/general/Reading.h"
#include "client/ui/menu/LobbyEvents.h"
#include "client/ui/menu/chest/ChestArt.h"
#include "client/ui/menu/screen/map/MapTexts.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/StyleNames.h"
#include "client/util/StringUtil.h"
#include "platform/controls/Button.h"
#include "platform/display/AssetStore.h"
#include "protocol/ChestSlots.h"
#include "protocol/Chests.h"
#include "protocol/RewardSlots.h"

namespace brannoc {
namespace {

using TextManager::getString;

// Laid out leftwards from its place, at the end of the header; rightwards for a right-to-left reader.
constexpr Point CHEST_CENTER{-54, 52};
constexpr double CHEST_SCALE = 0.24;
// The parts sit side by side, measured from the right edge: the count from -448 to -316, the
// button from -308 to -108, the chest centred on -54.
constexpr Rect BUTTON{-308, 4, 200, 92};
constexpr Rect COUNT{-448, 4, 132, 92};

}  // namespace

MapRewardChest::MapRewardChest() {
    EventDispatcher& hub = Hub::events();
    listen(hub, KESH_MAP_CLAIM_REWARD, &MapRewardChest::onClaimAnswered);
    listen(hub, RECEIVED_CHEST_REWARD, &MapRewardChest::onChestReward);
    // The chest list decides what waits in the slot: without an unopened chest there, the id falls
    // back to 0. Its arrival also ends the busy state, whichever request was running.
    listen(hub, UPDATE_USER_CHESTS, [this](const std::vector<ChestRecord>& chests) {
        const auto waiting = std::ranges::find_if(chests, [](const ChestRecord& chest) {
            return chest.slot == CHEST_SLOT_MAP && chest.state != ChestState::Opened;
        });
        _waitingChestId = waiting != chests.end() ? waiting->chestId : 0;
        _isRequesting = false;
        refresh();
    });
}

// 448 with a button, since the count reaches furthest from the origin.
double MapRewardChest::room() const {
    return _button ? -COUNT.x : 0;
}

void MapRewardChest::refresh() {
    const std::vector<MapReward>& rewards = keshMap().state().pendingRewards;
    // A chest already in the slot goes before the pending rewards, the same order as in
    // onPressed(); 0 means nothing to show.
    const int chestId = _waitingChestId > 0 || rewards.empty() ? _waitingChestId : rewards.front().chestId;
    const std::string signature =
        concat(_waitingChestId > 0, "|", chestId, "|", rewards.empty() ? "" : rewards.front().id, "|", rewards.size());
    // The exchange stores the new signature and yields the old one, so equal content keeps its
    // children and the running animation. _isRequesting is left out of the signature because it
    // changes only the button's enabled state, which is set below.
    if (std::exchange(_signature, signature) != signature) {
        disposeChildren();
        _chest = nullptr;
        _button = nullptr;
        // With a chest waiting and two rewards pending, the count shows 3.
        if (chestId > 0)
            build(chestId, static_cast<int>(rewards.size()) + (_waitingChestId > 0));
        dispatch(CHANGE);
    }
    // Stays disabled when build() found no art, because the opening needs the chest object.
    if (_button)
        _button->setEnabled(_chest && !_isRequesting);
}

void MapRewardChest::build(int chestId, int count) {
    std::string label = getString("kesh_map_reward_assets_missing");
    if (assetsKesh().object(concat("chest", chestId)).isObject()) {
        _chest = addChild(makeChestArt(chestId));
        _chest->setScale(CHEST_SCALE);
        _chest->setPosition(readingX(CHEST_CENTER.x, 0, 0), CHEST_CENTER.y);
        _chest->setAnimation("idle", Playback::Loop);
        _chest->play();
        const std::string nameKey = concat("chest_id_", chestId);
        label = concat(getString(_waitingChestId > 0 ? "kesh_map_reward_open" : "kesh_map_reward_claim"), " ",
                       getString(TextManager::hasString(nameKey) ? nameKey : "kesh_map_reward_chest"));
    } else {
        GameLog::print("Kesh Map reward chest assets missing:", chestId);
    }
    _button = addChild(make<Button>(label, styles::SIMPLE_CALL_TO_ACTION_BUTTON));
    _button->setName("map_reward_btn");
    _button->setWordWrap(true);
    _button->setPosition(readingArea(BUTTON, 0).topLeft());
    _button->setSize(BUTTON.width, BUTTON.height);
    listen(*_button, TRIGGERED, &MapRewardChest::onPressed);
    addChild(make<TextBox>(readingArea(COUNT, 0),
                           concat(getString("kesh_map_rewards_remaining"), " ", StringUtil::getLocalDigits(count)),
                           TextBoxFormat::body(17, MapTexts::PLAIN).centered()))
        ->setVerticalAlign(VAlign::Center);
}

void MapRewardChest::onPressed() {
    const std::vector<MapReward>& rewards = keshMap().state().pendingRewards;
    if (_waitingChestId > 0)
        PlayerInventoryManager::instance().requestChestReward(CHEST_SLOT_MAP);
    else if (!rewards.empty() && !rewards.front().id.empty())
        KeshMapTraffic::instance().requestKeshMapClaimReward(rewards.front().id);
    else
        return;
    playSound("sfx_gui_click_wet");
    _isRequesting = true;
    refresh();
}

void MapRewardChest::onClaimAnswered(const MapRewardClaim& claim) {
    ChestTraffic& chests = ChestTraffic::instance();
    // Still busy after a success, as the opening is requested at once; a failure frees the button.
    _isRequesting = claim.success;
    if (claim.success) {
        _waitingChestId = claim.chestId;
        PlayerInventoryManager::instance().requestChestReward(CHEST_SLOT_MAP);
    } else {
        // An occupied slot means that a chest is there which this object may not know of. A fresh
        // list sets _waitingChestId, and the button then opens that chest first.
        if (fromWireName<LadderRefusal>(claim.reasonCode) == LadderRefusal::ChestSlotOccupied)
            chests.requestUserChests();
        MapTexts::refuse(MapTexts::filled("kesh_map_reward_claim_failed", "###", MapTexts::reason(claim.reasonCode)));
    }
    refresh();
}

void MapRewardChest::onChestReward(const ChestReward& reward) {
    if (reward.slot != CHEST_SLOT_MAP)
        return;
    _isRequesting = false;
    if (!_chest) {
        MapTexts::toast(getString("kesh_map_reward_assets_missing"));
        return ChestTraffic::instance().requestUserChests();
    }
    _waitingChestId = 0;
    // The opening takes the chest over, and this must not dispose it with the rest.
    parent()->adoptInPlace(*_chest);
    bubble(CHEST_OPEN_START, {.chest = std::exchange(_chest, nullptr),
                              .chestID = reward.id,
                              .reward = reward.reward,
                              .conversions = reward.conversions,
                              .slot = CHEST_SLOT_MAP});
    // No real signature is empty, so this forces a rebuild even if chest id and rewards look as
    // before; the old button would otherwise stay without its chest.
    _signature.clear();
    refresh();
}

}  // namespace brannoc
