/*
 * Builds the frame shared by the panes in which an item's target is chosen, and picks the pane
 * that suits the item. Subclasses supply the targets through addTargets, called once during
 * initialize, and showTargets, called on each redraw. Changes in the inventory, in the wild cards
 * or in the player's card list all lead to the same redraw.
 */
#include "client/ui/menu/inventory/InventoryTargetDialog.h"

#include "client/manager/inventory/PlayerInventoryManager.h"
#include "client/manager/inventory/WildCartridgeManager.h"
#include "client/manager/inventory/WildCartridgeRules.h"
#include "client/server/traffic/CartridgeTraffic.h"
#include "client/stage/Canvas.h"
#include "client/ui/menu/inventory/BoostTargetDialog.h"
#include "client/ui/menu/inventory/InventoryStatusLine.h"
#include "client/ui/menu/inventory/InventoryTexts.h"
#include "client/ui/menu/inventory/WildTargetDialog.h"
#include "client/ui/menu/reward/BattlePassView.h"
#include "client/ui/text/TextBox.h"
#include "platform/core/Text.h"

#include <algorithm>

namespace brannoc {
namespace {

constexpr Point MAX_SIZE{1200, 620};
constexpr double SCREEN_MARGIN = 80;
constexpr double PADDING = 20;
constexpr double MESSAGE_HEIGHT = 40;

}  // namespace

// An id that is the reward key of a rarity opens the pane for wild cards. Any other id is taken as
// a boost without a check here, so callers must pass a valid one.
Ref<InventoryTargetDialog> InventoryTargetDialog::open(const std::string& itemId) {
    Ref<InventoryTargetDialog> dialog;
    if (const auto rarity = WildCartridgeRules::rarityForRewardKey(itemId)) {
        dialog = make<WildTargetDialog>(*rarity);
    } else {
        dialog = make<BoostTargetDialog>(itemId);
    }
    dialog->show();
    return dialog;
}

InventoryTargetDialog::InventoryTargetDialog(std::string itemId)
    : CatalogPane("inventory_choose_target", {.width = std::min(MAX_SIZE.x, fillWidth() - SCREEN_MARGIN),
                                              .height = std::min(MAX_SIZE.y, fillHeight() - SCREEN_MARGIN),
                                              .styleName = ""}),
      _itemId(std::move(itemId)) {}

void InventoryTargetDialog::initialize() {
    const double width = actualWidth() - 2 * PADDING;
    // Counted up from the bottom: a content height of 520 puts the status at 520 - 48 - 20 = 452,
    // and leaves the targets 452 - 40 = 412.
    const double statusY = panelContentHeight() - InventoryStatusLine::HEIGHT - PADDING;
    _message = addChild(BattlePassView::label("", width, MESSAGE_HEIGHT, 26));
    _message->setX(PADDING);
    _status = addChild(make<InventoryStatusLine>(width));
    _status->setPosition(PADDING, statusY);
    // Must come before the first redraw, since showTargets works on what is created here. The
    // message and the status line exist by now, so a subclass may use message() in it.
    addTargets({PADDING, MESSAGE_HEIGHT, width, statusY - MESSAGE_HEIGHT});

    listen(*this, CLOSE, [this] { dispose(); });
    listen(PlayerInventoryManager::instance(), CHANGE, &InventoryTargetDialog::redraw);
    listen(WildCartridgeManager::instance(), CHANGE, &InventoryTargetDialog::redraw);
    listen(Hub::events(), UPDATE_USER_CARTRIDGES, &InventoryTargetDialog::redraw);
    redraw();
    PlayerInventoryManager::instance().refresh();
}

void InventoryTargetDialog::redraw() {
    _message->setText(concat(InventoryTexts::itemName(_itemId), " ", InventoryTexts::availableCount(_itemId)));
    // showTargets does two jobs in one call: it updates the targets and returns the text for the
    // status line.
    _status->show(showTargets());
}

}  // namespace brannoc
