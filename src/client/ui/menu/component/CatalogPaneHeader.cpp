/*
 * Lays out one row with a title, a close button and perhaps one more button. The constructor only
 * creates the parts; `arrange` places them from the actual width, the close button first, since
 * the action's place and then the title's margins are worked out from it.
 */
#include "client/ui/menu/component/CatalogPaneHeader.h"

#include "client/lang/LanguageLoader.h"
#include "client/stage/Assets.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/StyleNames.h"
#include "platform/controls/Button.h"

#include <algorithm>

namespace brannoc {
namespace {

constexpr double CLOSE_INSET = 35;
constexpr double BUTTONS_TOP = -12;
constexpr double ACTION_GAP = 12;
constexpr double TITLE_TOP = 10;
constexpr int TITLE_SIZE = 28;

/// Made large and scaled down, for finer corners than its skin has.
constexpr double CLOSE_BUTTON_SIZE = 90;
constexpr double CLOSE_BUTTON_SCALE = 0.5;

}  // namespace

Ref<Button> CatalogPaneHeader::makeCloseButton() {
    const Ref<Button> button = make<Button>("", styles::SIMPLE_DANGER_BUTTON);
    button->setName("catalogue_close_btn");
    button->setIcon(keshTexture("icon_close"));
    // At half scale the 90 units are seen as 45.
    button->setSize(CLOSE_BUTTON_SIZE, CLOSE_BUTTON_SIZE);
    button->setScale(CLOSE_BUTTON_SCALE);
    return button;
}

CatalogPaneHeader::CatalogPaneHeader(double titleStart, double height, Ref<Button> closeButton, Ref<Button> action)
    : _titleStart(titleStart), _closeButton(std::move(closeButton)), _action(std::move(action)) {
    setHeight(height);
    // The width of 1 is a placeholder that `arrange` replaces. The height is kept at 1 or more
    // because the header may be 0 high, in which case the title is hidden.
    _title = addChild(make<TextBox>(1, std::max(1.0, height), "",
                                    TextBoxFormat::title(TITLE_SIZE).centered().singleLine().shrinkTo()));
    _title->setVisible(height > 0);
    _title->setTouchable(false);
    addChild(_closeButton);
    if (_action) {
        addChild(_action);
    }
}

void CatalogPaneHeader::setTitle(const std::string& title) {
    _title->setText(title);
}

void CatalogPaneHeader::arrange() {
    const double width = actualWidth();
    _closeButton->setPosition(width - CLOSE_INSET, BUTTONS_TOP);

    // Equal margins keep the title centred, and clear of the buttons.
    double left = CLOSE_INSET;
    // With a `_titleStart` of 200 the margins become 235 and 35 from left to right, and 35 and 235
    // from right to left.
    double right = CLOSE_INSET;
    (isRightToLeft() ? right : left) += _titleStart;
    if (_action) {
        _action->setPosition(_closeButton->x() - ACTION_GAP - _action->width(), BUTTONS_TOP);
        // At a width of 750 the close button is at 715. An action 100 wide then stands at 603, so
        // both margins are at least 750 - 603 + 12 = 159.
        left = right = std::max(_titleStart, width - _action->x() + ACTION_GAP);
    }
    _title->setPosition(left, TITLE_TOP);
    _title->setWidth(std::max(1.0, width - left - right));
    // Comes after the new width, since the fitting depends on it.
    _title->fitToBounds(TITLE_SIZE);
}

}  // namespace brannoc
