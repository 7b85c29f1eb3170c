/*
 * Lays out a centred text and a retry button in one row, and shows or hides them according to the
 * status it is given and to whether PlayerInventoryManager can retry.
 */
#include "client/ui/menu/inventory/InventoryStatusLine.h"

#include "client/manager/inventory/PlayerInventoryManager.h"
#include "client/ui/menu/inventory/InventoryTexts.h"
#include "client/ui/menu/reward/BattlePassView.h"
#include "client/ui/text/TextBox.h"
#include "platform/controls/Button.h"
#include "platform/controls/LayoutGroup.h"

namespace brannoc {
namespace {

constexpr double RETRY_WIDTH = 150;
constexpr double GAP = 12;

}  // namespace

InventoryStatusLine::InventoryStatusLine(double width)
    : LayoutGroup(HorizontalLayout{.gap = GAP, .vAlign = VAlign::Center}) {
    setSize(width, HEIGHT);
    _text = addChild(make<TextBox>("", TextBoxFormat::body(16).centered()));
    // The text takes the width that the button leaves over, so it spreads across the line while
    // the button is absent.
    _text->setLayoutData({.percentWidth = 100});
    _retry = addChild(BattlePassView::button(InventoryTexts::t("retry"), RETRY_WIDTH,
                                             [] { PlayerInventoryManager::instance().retry(); }));
    _retry->setName("inventory_retry_btn");
}

// Whether a retry is possible is read at the moment of the call, so the owner must call this again
// after a change in the manager, even if the status text is the same.
void InventoryStatusLine::show(std::string status) {
    const bool canRetry = PlayerInventoryManager::instance().canRetry();
    setPresent(canRetry || !status.empty());
    _retry->setPresent(canRetry);
    _text->setText(std::move(status));
}

}  // namespace brannoc
