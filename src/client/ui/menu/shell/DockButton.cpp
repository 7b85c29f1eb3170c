/*
 * Draws one tab of the dock and animates it between a resting and a selected look. The constructor
 * measures the translated label once and derives the width for both looks, and setSelected then
 * tweens background, icon and label towards the chosen one. The badges hang from the background's
 * right end, so they are placed again whenever its width, the count or the status picture changes.
 */
#include "client/ui/menu/shell/DockButton.h"

#include "client/lang/TextManager.h"
#include "client/stage/Assets.h"
#include "client/ui/general/PointerSpot.h"
#include "client/ui/general/SmallBadge.h"
#include "client/ui/text/TextBox.h"
#include "client/util/ClientErrorDiagnostics.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/display/ImageButton.h"
#include "platform/display/Tween.h"

#include <algorithm>

namespace brannoc {
namespace {

struct Look {
    Color color;
    double iconScale;
    double labelScale;
    const char* backgroundPrefix;
    // Applies to the background's width alone; icon and label ease out in both directions.
    Ease widthEase;
};
constexpr Look RESTING{0x8489B8, 0.85, 0.7, "dock_btn_up_", Ease::OutBack};
constexpr Look SELECTED{COLOR_WHITE, 1, 1, "dock_btn_down_", Ease::Out};
constexpr double SELECT_SECONDS = 0.2;

constexpr double MIN_WIDTH = 200;
constexpr double MIN_EXPANSION = 30;
constexpr double RESTING_END_PADDING = 24;
constexpr double SELECTED_END_PADDING = 40;
constexpr double ICON_CENTER_X = 50;
constexpr double LABEL_GAP = 10;
/// A lesson's hand on a tab: tab-sized, with its fingertip a little inside the top of the tab's picture.
constexpr double HAND_SCALE = 0.6;
constexpr double HAND_TIP_DEPTH = 6;
constexpr int LABEL_SIZE = 24;
/// From the top of the background's centre slice to the top of the badges.
constexpr double BADGE_RISE = 21;
constexpr double BADGE_GAP = 4;

}  // namespace

DockButton::DockButton(const DockTab& tab) : _tab(tab) {
    ClientErrorDiagnostics::mark(concat("DockButton.construct:", tab.screenID));
    setName(tab.icon);
    _button = addChild(make<ImageButton>(keshTexture(concat(RESTING.backgroundPrefix, tab.place)), tab.grid));
    // Icon and label are siblings of the background and would not shrink along with it under a
    // press.
    _button->setScaleWhenDown(1);

    _icon = addChild(make<Image>(keshTexture(tab.icon)));
    _icon->alignPivot();
    _icon->setPosition(ICON_CENTER_X, _button->height() / 2);
    _icon->setScale(RESTING.iconScale);
    _icon->setColor(RESTING.color);
    _icon->setTouchable(false);
    addLabel();
    // A lesson's hand comes down onto the top of the tab's picture, and leaves the word beside it to be read. It is
    // no larger than the tab: what the screen shows just above the dock stays clear of it.
    addChild(make<PointerSpot>(concat(tab.icon, "_head"), *_icon, *_icon, PointerSpot::Edge::Top, HAND_TIP_DEPTH))
        ->setHandScale(HAND_SCALE);

    const double natural = _button->width();
    // The label's pivot is at its left, so scaling moves just its end. At x 100 and 120 wide, it
    // ends at 184 resting and 220 selected.
    const auto labelEnd = [this](const Look& look) { return _label->x() + _label->actualWidth() * look.labelScale; };
    // With those numbers and a texture 240 wide, resting takes 184 + 24 = 208. The texture's own
    // width is the upper limit, even over the 200 minimum.
    _restingWidth = std::min(natural, std::max(MIN_WIDTH, labelEnd(RESTING) + RESTING_END_PADDING));
    // The largest of three: 240, 208 + 30 = 238 and 220 + 40 = 260, so 260. The second term makes
    // a selected tab grow visibly even when its label is short.
    _selectedWidth = std::max({natural, _restingWidth + MIN_EXPANSION, labelEnd(SELECTED) + SELECTED_END_PADDING});
    _button->setWidth(_restingWidth);

    _badge = addChild(make<SmallBadge>(0));
    _statusBadge = addChild(make<Image>());
    _statusBadge->setTouchable(false);
    ClientErrorDiagnostics::mark(concat("DockButton.complete:", tab.screenID));
}

// Needs the icon placed and at its resting scale, since the label starts from the icon's right
// edge. The label does not move later, so the icon grows into LABEL_GAP when selected.
void DockButton::addLabel() {
    _label = addChild(make<TextBox>(TextManager::getString(_tab.labelKey),
                                    TextBoxFormat::title(LABEL_SIZE, RESTING.color).singleLine()));
    ClientErrorDiagnostics::mark(concat("DockButton.text.validate:", _tab.screenID));
    _label->alignPivot(HAlign::Left, VAlign::Center);
    _label->setPosition(_icon->bounds().right() + LABEL_GAP, _icon->y());
    _label->setScale(RESTING.labelScale);
    _label->setTouchable(false);
}

// The background alone defines the tab's bounds, so badges hanging over its edge do not push the
// neighbours apart in Dock.
Rect DockButton::localBounds() const {
    return _button->bounds();
}

void DockButton::setSelected(bool selected) {
    // Dock::selectButton calls this on all its tabs, and those whose state stays the same must not
    // restart their animation.
    if (std::exchange(_selected, selected) == selected) {
        return;
    }
    const Look& look = selected ? SELECTED : RESTING;
    // Tweens left from a quick change of tabs would pull against the new ones. The new ones start
    // from wherever the old ones stopped.
    removeTweens(*_button);
    removeTweens(*_icon);
    removeTweens(*_label);

    // The picture changes at once; size and colours follow over SELECT_SECONDS.
    _button->setTexture(keshTexture(concat(look.backgroundPrefix, _tab.place)));
    tween(*_button, SELECT_SECONDS)
        .widthTo(selected ? _selectedWidth : _restingWidth)
        .ease(look.widthEase)
        .onUpdate([this] { placeBadges(); });
    tween(*_icon, SELECT_SECONDS).scaleTo(look.iconScale).tintTo(look.color).ease(Ease::Out);
    tween(*_label, SELECT_SECONDS)
        .scaleTo(look.labelScale)
        .color(_label->color(), look.color, [this](Color color) { _label->setColor(color); })
        .ease(Ease::Out);
}

void DockButton::updateBadge(int count) {
    _badge->updateValue(count);
    // The count can change the badge's width and whether it shows, and the status badge is placed
    // by both.
    placeBadges();
}

void DockButton::setStatusBadge(std::string_view textureName) {
    _statusBadge->setVisible(!textureName.empty());
    if (!textureName.empty()) {
        _statusBadge->setTexture(keshTexture(textureName));
        // Takes on the new picture's size, which placeBadges reads next.
        _statusBadge->readjustSize();
    }
    placeBadges();
}

void DockButton::placeBadges() {
    // The right end of the stretchable part, at the current width. The margin beyond it does not
    // stretch: with a grid ending at 198 in a texture 220 wide it is 22, so a tab 208 wide has its
    // anchor at 186.
    const double anchor = _button->width() - (_button->texture().width() - _tab.grid.right());
    const double top = _tab.grid.y - BADGE_RISE;
    _badge->setPosition(anchor - _badge->width() / 2, top);
    // Beside a visible count the status badge goes to its left, centred on its height. Otherwise
    // it takes the anchor itself.
    if (_badge->isVisible()) {
        _statusBadge->setPosition(roundHalfUp(_badge->x() - BADGE_GAP - _statusBadge->width()),
                                  roundHalfUp(top + (_badge->height() - _statusBadge->height()) / 2));
    } else {
        _statusBadge->setPosition(anchor - _statusBadge->width() / 2, top);
    }
}

}  // namespace brannoc
