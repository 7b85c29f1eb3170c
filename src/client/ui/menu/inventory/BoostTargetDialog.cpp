/*
 * Shows the lobby chests as slots and leads from a tap to using the boost on that chest.
 * addTargets builds the slots and has to run before showTargets, which dereferences them while
 * matching them to the inventory's state. A tap normally goes through ask to the confirmation
 * shared with ChestBoostCallout. A master key has a second way: a chest that is ready is claimed
 * at once, and the dialog asks to be closed. For a night shift the slots are a preview, and a
 * separate button starts it.
 */
#include "client/ui/menu/inventory/BoostTargetDialog.h"

#include "client/lang/LanguageLoader.h"
#include "client/lang/TextManager.h"
#include "client/manager/inventory/ChestBoostRules.h"
#include "client/manager/inventory/PlayerInventoryManager.h"
#include "client/ui/menu/chest/ChestSlot.h"
#include "client/ui/menu/inventory/ChestBoostCallout.h"
#include "client/ui/menu/inventory/InventoryTexts.h"
#include "client/ui/menu/reward/BattlePassView.h"
#include "client/ui/text/TextBox.h"
#include "client/util/StringUtil.h"
#include "platform/controls/Button.h"
#include "platform/controls/Callout.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/core/Text.h"
#include "platform/display/Touch.h"
#include "protocol/ChestStates.h"
#include "protocol/Inventory.h"
#include "protocol/Rewards.h"

#include <algorithm>

namespace brannoc {
namespace {

using InventoryTexts::t;

constexpr double COLUMN_GAP = 24;
constexpr double DESCRIPTION_HEIGHT = 36;
constexpr double CAPTION_HEIGHT = 32;
constexpr double SLOT_MAX_WIDTH = 220;
constexpr double SLOT_GAP = 12;
constexpr Point SHIFT_BUTTON_SIZE{240, 60};

PlayerInventoryManager& inventory() {
    return PlayerInventoryManager::instance();
}

// An opened chest counts as an empty slot, and so does a state that has not arrived. The pointer
// leads into the inventory's own list, so use it at once and keep an id or a signature instead.
const InventoryChest* chestIn(int slot) {
    if (const InventoryState* state = inventory().state()) {
        for (const InventoryChest& chest : state->chests) {
            if (chest.slot == slot && chest.state != ChestState::Opened)
                return &chest;
        }
    }
    return nullptr;
}

/// A countdown alone is no change.
std::string signatureOf(const InventoryChest* chest) {
    if (!chest)
        return {};
    // The remaining seconds count only for a Received chest. An Unlocking chest that goes from 50
    // to 49 seconds keeps its signature, while a new finishAtMs changes it.
    return concat(chest->userChestId, " ", static_cast<int>(chest->state), chest->lane.word(),
                  chest->finishAtMs.value_or(0), chest->queued,
                  chest->state == ChestState::Received ? chest->remainingSeconds : 0);
}

std::string labelOutsideShift(ChestState state) {
    if (state == ChestState::Ready)
        return t("ready");
    return state == ChestState::Unlocking ? t("processing") : TextManager::getString("chest_action_unlock");
}

}  // namespace

void BoostTargetDialog::addTargets(const Rect& area) {
    const auto column = addChild(make<LayoutGroup>(VerticalLayout{.gap = COLUMN_GAP, .hAlign = HAlign::Center}));
    column->addChild(BattlePassView::label(t(itemId() + "_desc"), area.width, DESCRIPTION_HEIGHT, 20));
    // The slots are numbered from where the reading starts, as on the battle tab.
    addSlots(*column->addChild(make<LayoutGroup>(HorizontalLayout{.gap = SLOT_GAP, .reversed = isRightToLeft()})),
             area.width);
    if (_boost == ChestBoost::NightShift) {
        _shiftButton = column->addChild(make<Button>());
        _shiftButton->setName("inventory_shift_btn");
        _shiftButton->setSize(SHIFT_BUTTON_SIZE.x, SHIFT_BUTTON_SIZE.y);
        // Chest 0 and slot -1 stand for no chest, as a night shift is not aimed at one.
        listen(*_shiftButton, TRIGGERED, [this] { ask(*_shiftButton, 0, -1); });
    }
    // This comes after the last child, because the height depends on them. A column of 400 in an
    // area of 300 is scaled to 0.75; one of 250 stays at 1, as it is never enlarged. The pivot is
    // then aligned before the column is placed by its centre.
    column->setScale(std::min(1.0, area.height / column->actualHeight()));
    column->alignPivot();
    column->setPosition(area.center());

    // When the result yields a chest that the key has made ready, it is claimed without a second
    // tap.
    listen(inventory(), INVENTORY_RESULT, [this](const InventoryResult& result) {
        const InventoryChest* chest = ChestBoostRules::masterKeyReadyChest(inventory().state(), result);
        if (chest && _boost == ChestBoost::MasterKey)
            claim(*chest);
    });
}

void BoostTargetDialog::addSlots(Sprite& row, double width) {
    // Four slots have three gaps, so one gap is added before dividing and taken off after. A width
    // of 700 gives 712 / 4 - 12 = 166, and 4 * 166 + 3 * 12 is 700 again. A width of 1000 would
    // give 241, which is cut to 220.
    const double slotWidth = std::min(SLOT_MAX_WIDTH, (width + SLOT_GAP) / LOBBY_CHEST_SLOTS - SLOT_GAP);
    int index = 0;
    for (Target& target : _targets) {
        const auto captioned = row.addChild(make<LayoutGroup>(VerticalLayout{}));
        captioned->addChild(BattlePassView::label(
            replaceFirst(t("slot"), "{slot}", StringUtil::getLocalDigits(index + 1)), slotWidth, CAPTION_HEIGHT, 18));
        target.slot = captioned->addChild(make<ChestSlot>(index++, slotWidth));
        // The reference stays valid because _targets is an array member whose elements never move.
        // Both slot events lead to the same choice.
        const auto choose = [this, &target] { onSlotTapped(*target.slot); };
        listen(*target.slot, CHEST_OPEN_DETERMINE, choose);
        listen(*target.slot, CHEST_OPEN_REQUEST, choose);
    }
}

std::string BoostTargetDialog::showTargets() {
    for (auto& [slot, shown] : _targets) {
        const InventoryChest* chest = chestIn(slot->index());
        // The new signature is stored and the old one compared in one step. A fresh target has an
        // empty signature, the same as an empty slot, so nothing is cleared on the first pass.
        if (const std::string signature = signatureOf(chest); std::exchange(shown, signature) != signature) {
            // A change in one slot drops the open question whichever chest it was about, since its
            // wording came from the earlier state.
            _confirmation.disposeAndReset();
            chest ? slot->setChestData(inventory().recordOf(*chest)) : slot->clearSlot();
        }
        // Done even when the signature is unchanged: a pending request or a new refusal alters the
        // action without altering the chest.
        if (chest)
            showAction(*slot, *chest);
    }
    if (_shiftButton)
        ChestBoostCallout::styleUseButton(*_shiftButton, BOOST_NIGHT_SHIFT);
    return InventoryTexts::status();
}

void BoostTargetDialog::showAction(ChestSlot& slot, const InventoryChest& chest) const {
    const InventoryState* state = inventory().state();
    if (_boost == ChestBoost::NightShift) {
        // Before the shift starts, waiting chests are shown as queued too, as a preview. The state
        // is not null here, because the chest was found in it.
        const bool queued = chest.queued || (!state->nightShiftActive && chest.isWaiting());
        slot.setTargetAction(queued ? t("queued") : labelOutsideShift(chest.state), queued, false);
    } else if (_boost == ChestBoost::MasterKey && chest.state == ChestState::Ready) {
        slot.setTargetAction(TextManager::getString("chest_action_open"), true, !inventory().pending());
    } else {
        slot.setTargetAction(t("use"), ChestBoostRules::reason(state, itemId(), chest.userChestId).empty(),
                             !inventory().pending());
    }
}

void BoostTargetDialog::onSlotTapped(ChestSlot& slot) {
    // The chest is looked up again by id, as it may have gone since the slot was drawn.
    const InventoryChest* chest = inventory().chest(slot.chestData()->userChestId.value_or(0));
    if (!chest) {
        TextCallout::show(InventoryTexts::explain(wireName(InventoryRefusal::TargetChanged)), slot);
    } else if (_boost == ChestBoost::MasterKey && chest->state == ChestState::Ready) {
        claim(*chest);
    } else {
        ask(slot, chest->userChestId, chest->slot);
    }
}

void BoostTargetDialog::ask(DisplayObject& anchor, int userChestId, int slot) {
    // useItem may return null, for instance after a refusal, so the earlier question is removed
    // first in any case.
    _confirmation.disposeAndReset();
    _confirmation = ChestBoostCallout::useItem(anchor, itemId(), userChestId, slot);
}

void BoostTargetDialog::claim(const InventoryChest& chest) {
    // Both a tap and an inventory result lead here, so a request under way or a dialog already off
    // the stage stops the claim.
    if (inventory().pending() || !isOnStage())
        return;
    PlayerInventoryManager::instance().requestChestReward(chest.slot, chest.userChestId);
    dispatch(CLOSE);
}

}  // namespace brannoc
