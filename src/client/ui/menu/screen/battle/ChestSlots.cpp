/*
 * Keeps the lobby's chest slots in step with the server's chest list and carries a chest through
 * unlocking to its reward. A slot's request opens a catalogue, one at a time; the catalogue's
 * events start an unlock or claim the reward, and the hub's answers then change the slots. The
 * kinds last seen are kept in local storage, which is how a new chest is told from one already
 * shown. `presentReward` ends the flow by sending an opening request upwards.
 */
#include "client/ui/menu/screen/battle/ChestSlots.h"

#include "client/lang/LanguageLoader.h"
#include "client/log/GameLog.h"
#include "client/manager/inventory/PlayerInventoryManager.h"
#include "client/server/hub/Hub.h"
#include "client/server/traffic/ChestTraffic.h"
#include "client/stage/BondLayer.h"
#include "client/stage/TutorialEvents.h"
#include "client/ui/menu/LobbyEvents.h"
#include "client/ui/menu/chest/ChestCatalog.h"
#include "client/ui/menu/chest/ChestSlot.h"
#include "client/ui/skeleton/AnimatedSkeleton.h"
#include "client/util/LocalStore.h"
#include "client/util/SaveTutorial.h"
#include "protocol/Chests.h"
#include "protocol/TutorialSteps.h"

#include <algorithm>

namespace brannoc {
namespace {

// Two tiles and the gap fill the group exactly: 242 + 16 + 242 = 500, its `WIDTH`.
constexpr double CHEST_SLOT_WIDTH = 242;
constexpr TiledColumnsLayout SLOT_GRID{
    .columns = 2, .rows = 2, .hGap = 16, .vGap = 8, .padding = {.vertical = 8}, .squareTiles = false};

constexpr int NO_CHEST = -1;

/// The kind of chest that each slot held when it was last seen.
std::vector<int> readSavedChests() {
    // A save shorter than the slot count, such as an empty one, is replaced whole by `NO_CHEST`
    // entries, so callers may index it by any lobby slot.
    const std::vector<int> saved = LocalStore::readValue(StoreKey::SavedChests).asInts();
    return std::ssize(saved) < LOBBY_CHEST_SLOTS ? std::vector(LOBBY_CHEST_SLOTS, NO_CHEST) : saved;
}

/// The result screen leaves a won chest above the scene, for its slot to fetch.
void clearOrphanBondChests(std::string_view reason) {
    Sprite* const layer = BondLayer::find();
    if (layer && layer->numChildren() > 0) {
        GameLog::print("MenuBattleScreen cleared orphan bond chests:", layer->numChildren(), "| reason:", reason);
        layer->disposeChildren();
    }
}

// 0 stands for no chest or a chest without an id; `presentReward` lets it match any reward.
int userChestIdOf(const ChestSlot& slot) {
    return slot.chestData() ? slot.chestData()->userChestId.value_or(0) : 0;
}

ChestTraffic& chestTraffic() {
    return ChestTraffic::instance();
}

}  // namespace

void ChestSlots::initialize() {
    setName("chest_slots_modal");
    // The first slot stands where the reading starts.
    TiledColumnsLayout grid = SLOT_GRID;
    grid.reversed = isRightToLeft();
    setLayout(grid);
    setWidth(WIDTH);
    for (int index = 0; index < LOBBY_CHEST_SLOTS; ++index) {
        // The handlers below hold the slot by reference, which stays valid because `_slots` keeps
        // owning it.
        ChestSlot& slot = *_slots.emplace_back(addChild(make<ChestSlot>(index, CHEST_SLOT_WIDTH)));
        listen(slot, CHEST_OPEN_DETERMINE,
               [this, &slot](std::optional<int> secondsLeft) { openCatalog(slot, secondsLeft); });
        listen(slot, CHEST_OPEN_REQUEST,
               [&slot] { PlayerInventoryManager::instance().requestChestReward(slot.index(), userChestIdOf(slot)); });
    }

    EventDispatcher& hub = Hub::events();
    listen(hub, UPDATE_USER_CHESTS, &ChestSlots::onChests);
    listen(hub, CHEST_START_OPEN, &ChestSlots::onUnlockStarted);
    listen(hub, CHEST_SKIP_UNLOCK, &ChestSlots::onUnlockSkipped);
}

void ChestSlots::onDispose() {
    _catalog.disposeAndReset();
    clearOrphanBondChests("battle_screen_dispose");
}

// Compares the list with the saved kinds before replacing them. With 12 saved for slot 0 and
// nothing for slot 1, a list holding 12 in slot 0 and 7 in slot 1 makes only slot 1 new.
void ChestSlots::onChests(const std::vector<ChestRecord>& chests) {
    const std::vector<int> saved = readSavedChests();
    std::vector current(LOBBY_CHEST_SLOTS, NO_CHEST);
    std::vector<Ref<ChestSlot>> vacant = _slots;
    ChestSlot* lastFilled = nullptr;
    bool anyNew = false;
    bool allLocked = true;

    for (const ChestRecord& chest : chests) {
        // Guards the indexing below: the same list can carry the inbox chest, which has no slot
        // here.
        if (!isLobbyChestSlot(chest.slot)) {
            continue;
        }
        // An opened chest still holds its slot until the server clears it, so the result screen finds it full.
        const bool isNew = saved[chest.slot] != chest.chestId;
        current[chest.slot] = chest.chestId;
        anyNew = anyNew || isNew;
        // Skipped before its entry in `vacant` is nulled, so an opened chest's slot is cleared on
        // screen while its kind is still saved.
        if (chest.state == ChestState::Opened) {
            continue;
        }
        allLocked = allLocked && chest.state == ChestState::Received;
        lastFilled = _slots[chest.slot];
        lastFilled->setChestData(chest, isNew);
        vacant[chest.slot] = nullptr;
    }
    for (const Ref<ChestSlot>& slot : vacant) {
        if (slot) {
            slot->clearSlot();
        }
    }
    LocalStore::saveValue(StoreKey::SavedChests, current);

    // Only the last listed chest wiggles, and only if each unopened one is still in the received
    // state.
    if (lastFilled && allLocked && Save::isTutorialPassed(TUTORIAL_MENU_4)) {
        lastFilled->wiggleChest();
    }
    // When the list brings a new chest, the layer is left alone, as the chest on it may be waiting
    // for its slot.
    if (!anyNew) {
        clearOrphanBondChests("no_new_battle_chest");
    }
    bubble(TUTORIAL_RECEIVE_USER_CHESTS);
}

// The inventory's normal lane decides when its state is known; the slots' own states are the
// fallback.
bool ChestSlots::isUnlocking() const {
    if (const InventoryState* inventory = PlayerInventoryManager::instance().state()) {
        return inventory->unlockingIn(UnlockLane::Normal) != nullptr;
    }
    return std::any_of(_slots.begin(), _slots.end(), [](const Ref<ChestSlot>& slot) {
        return slot->chestData() && slot->chestData()->state == ChestState::Unlocking;
    });
}

void ChestSlots::openCatalog(ChestSlot& slot, std::optional<int> secondsLeft) {
    if (_catalog || !slot.chestData()) {
        return;
    }
    const auto catalog = make<ChestCatalog>(*slot.chestData(), slot.index(), !isUnlocking());
    _catalog = catalog;
    listen(*catalog, CHEST_UNLOCK_START, [this, &slot] { startUnlock(slot); });
    listen(*catalog, CHEST_UNLOCKED, [this] {
        // Both ids are read from the catalogue, so the claim has to go out before it is disposed.
        PlayerInventoryManager::instance().requestChestReward(_catalog->slotIndex(), _catalog->userChestId());
        _catalog.disposeAndReset();
    });
    listen(*catalog, CLOSE, [this] {
        _catalog.disposeAndReset();
        bubble(TUTORIAL_CHEST_CATALOGUE_CLOSE);
    });
    listen(*catalog, SCREEN_REQUEST, [this](const ScreenRequest& request) { bubble(SCREEN_REQUEST, request); });
    listen(*catalog, TUTORIAL_START_CHEST_UNLOCK, [this] { bubble(TUTORIAL_START_CHEST_UNLOCK); });
    catalog->show();

    bubble(TUTORIAL_CHEST_CATALOGUE_OPEN);
    if (secondsLeft.value_or(0) > 0) {
        catalog->addTimer(*secondsLeft);
    }
}

void ChestSlots::startUnlock(ChestSlot& slot) {
    if (!slot.chestData()) {
        return;
    }
    // With inventory support the slot waits for the answer in `onUnlockStarted`; otherwise the
    // slot is started here and the pane gets its countdown at once.
    if (PlayerInventoryManager::instance().supported()) {
        PlayerInventoryManager::instance().requestChestUnlock(slot.index(), userChestIdOf(slot));
    } else {
        slot.onStartUnlock();
        _catalog->addTimer(static_cast<int>(slot.chestData()->remainingSeconds));
    }
    bubble(TUTORIAL_START_CHEST_UNLOCK);
}

void ChestSlots::onUnlockStarted(const ChestUnlockResult& result) {
    if (!isLobbyChestSlot(result.slot)) {
        return;
    }
    _slots[result.slot]->setState(result.success ? ChestState::Unlocking : ChestState::Received);
    if (!result.success) {
        // The pane is counting down already, and the refusal means that the list is out of date.
        if (_catalog && _catalog->slotIndex() == result.slot) {
            // Sending the event instead of disposing directly runs the `CLOSE` handler, which also
            // tells the tutorial that the catalogue has closed.
            _catalog->dispatch(CLOSE);
        }
        chestTraffic().requestUserChests();
    }
}

void ChestSlots::onUnlockSkipped(const ChestSkipResult& result) {
    // The catalogue closes on success and failure alike; only a skipped lobby slot goes on to
    // claim its reward.
    _catalog.disposeAndReset();
    if (!result.success) {
        GameLog::print(result.message);
    } else if (isLobbyChestSlot(result.slot)) {
        _slots[result.slot]->stopTimer();
        PlayerInventoryManager::instance().requestChestReward(result.slot);
    }
}

void ChestSlots::presentReward(const ChestReward& reward) {
    ChestSlot& slot = *_slots.at(reward.slot);
    ChestOpenRequest request{
        .chestID = reward.id, .reward = reward.reward, .conversions = reward.conversions, .slot = reward.slot};
    // The slot gives up its chest only if the ids agree or one of them is 0. A reward for chest 41
    // while the slot holds 57 leaves the slot alone, and the opening request goes up without a
    // chest.
    if (slot.chestData() &&
        (reward.userChestId == 0 || userChestIdOf(slot) == 0 || reward.userChestId == userChestIdOf(slot))) {
        request.chest = slot.takeChest();
        slot.setState(ChestState::Opened);

        std::vector<int> saved = readSavedChests();
        // Without this, a next chest of the same kind in this slot would equal the saved one and
        // not count as new.
        saved[reward.slot] = NO_CHEST;
        LocalStore::saveValue(StoreKey::SavedChests, saved);
    }
    bubble(CHEST_OPEN_START, request);
}

}  // namespace brannoc
