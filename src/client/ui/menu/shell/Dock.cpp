/*
 * Runs the row of tabs: which one is selected, what their badges show, and whether the dock is
 * slid away. A tap passes its unlock check, selects the tab and then raises DOCK_SELECT, while
 * selectButton called from outside raises nothing. Badge values are pulled through the callbacks
 * in DockBadge, on a timer and at each selection. The tabs animate their own widths, and the dock
 * lays the row out again on each frame to follow them.
 */
#include "client/ui/menu/shell/Dock.h"

#include "client/manager/AudioManager.h"
#include "client/stage/Canvas.h"
#include "client/ui/menu/Unlocks.h"
#include "client/ui/menu/screen/ScreenId.h"
#include "client/ui/menu/shell/DockButton.h"
#include "platform/core/Loop.h"
#include "platform/display/Touch.h"
#include "platform/display/Tween.h"
#include "protocol/ClanRecords.h"

#include <algorithm>

namespace brannoc {
namespace {

constexpr Rect MIDDLE_GRID{23, 10, 175, 43};
// Listed from left to right as on screen. The second field completes the background's texture
// name, such as "dock_btn_up_mid", and the rectangle is that texture's stretchable part.
constexpr DockTab TABS[] = {
    {SCREEN_ID_SHOP, "left", "dock_icon_shop", "title_shop", {10, 10, 188, 43}},
    {SCREEN_ID_WEAPONRY, "mid", "dock_icon_missile", "title_weaponry", MIDDLE_GRID},
    {SCREEN_ID_BATTLE, "mid", "dock_icon_battle", "title_hangar", MIDDLE_GRID},
    {SCREEN_ID_BATTALION, "mid", "dock_icon_battalion", "title_battalion", MIDDLE_GRID, CLAN_UNLOCK_LEVEL},
    {SCREEN_ID_MAP, "right", "dock_icon_map", "title_map", {26, 10, 188, 43}, CLAN_UNLOCK_LEVEL},
};

constexpr double BUTTON_OVERLAP = 5;
constexpr double BOTTOM_MARGIN = 20;
/// Room for the badges that hang over the outer tabs.
constexpr double SIDE_MARGIN = 14;
constexpr double SLIDE_SECONDS = 0.5;
/// Sales and wars begin and end by the clock, with no event.
constexpr double BADGE_REFRESH_MS = 1000;

// The map's decks and leaderboards count as the map, so its tab stays selected while they are
// open.
bool belongsTo(std::string_view screenID, const DockButton& button) {
    const bool underMap = screenID == SCREEN_ID_KESH_MAP_DECKS || screenID == SCREEN_ID_KESH_MAP_LEADERBOARDS;
    return button.tab().screenID == (underMap ? SCREEN_ID_MAP : screenID);
}

bool hidesDock(std::string_view screenID) {
    return screenID == SCREEN_ID_CHALLENGE || screenID == SCREEN_ID_BATTLE_PASS || screenID == SCREEN_ID_SUPPORT;
}

}  // namespace

Dock::Dock(std::vector<DockBadge> badges) : _badges(std::move(badges)) {
    for (const DockTab& tab : TABS) {
        DockButton* button = _buttons.emplace_back(addChild(make<DockButton>(tab)));
        listen(*button, TRIGGERED, [this, button] { onTapped(*button); });
    }
    selectButton(SCREEN_ID_BATTLE);
    resizeViewport();
    listen(*this, ENTER_FRAME, &Dock::arrangeButtons);
    every(BADGE_REFRESH_MS, [this] { updateBadges(); });
}

void Dock::selectButton(std::string_view screenID) {
    for (DockButton* button : _buttons) {
        button->setSelected(belongsTo(screenID, *button));
    }
    updateBadges();
}

void Dock::updateBadges() {
    for (DockButton* button : _buttons) {
        // The battle tab shows its chests itself.
        const bool countIsOnScreen = button->isSelected() && belongsTo(SCREEN_ID_BATTLE, *button);
        // An entry may carry a count, a status or both. Entries apply in turn, so the last one to
        // match a tab decides.
        for (const DockBadge& badge : _badges) {
            if (badge.count && belongsTo(badge.screenID, *button)) {
                button->updateBadge(countIsOnScreen ? 0 : badge.count());
            }
            if (badge.status && belongsTo(badge.screenID, *button)) {
                button->setStatusBadge(badge.status());
            }
        }
    }
}

void Dock::onTapped(DockButton& button) {
    const bool isShop = belongsTo(SCREEN_ID_SHOP, button);
    // The shop skips the test for being selected, so tapping it again raises DOCK_SELECT once
    // more. On other tabs a repeated tap ends here, before requireLevel is asked.
    const bool leadsOn =
        isShop ? requireShop(button) : !button.isSelected() && requireLevel(button.tab().unlockLevel, button);
    if (leadsOn) {
        selectButton(button.tab().screenID);
        playSound("sfx_gui_click");
        dispatch(DOCK_SELECT, button.tab().screenID);
    }
}

/// A tab that grows pushes its neighbours aside, and the row stays centred and within the visible area.
void Dock::arrangeButtons() {
    // Starts with one overlap because n tabs overlap n - 1 times. Five tabs of 200 give 5 + 5 *
    // 195 = 980, and the row starts at x -490.
    double rowWidth = BUTTON_OVERLAP;
    for (const DockButton* button : _buttons) {
        rowWidth += button->width() - BUTTON_OVERLAP;
    }
    double x = -rowWidth / 2;
    for (DockButton* button : _buttons) {
        button->setPosition(x, -button->height());
        x += button->width() - BUTTON_OVERLAP;
    }
    // Shrinks a row that is too wide but does not enlarge a narrow one: 980 in a visible width of
    // 900 gives 872 / 980, about 0.89.
    setScale(std::min(1.0, (fillWidth() - 2 * SIDE_MARGIN) / rowWidth));
}

double Dock::restingY() const {
    return visibleCanvas().bottom() + (_hidden ? height() + BOTTOM_MARGIN : -BOTTOM_MARGIN);
}

void Dock::followScreen(std::string_view screenID) {
    // Stores the new state and compares it with the old one. Moving between two screens that agree
    // leaves a running slide alone.
    if (std::exchange(_hidden, hidesDock(screenID)) == hidesDock(screenID)) {
        return;
    }
    setTouchable(!_hidden);
    removeTweens(*this);
    tween(*this, SLIDE_SECONDS).yTo(restingY()).fadeTo(_hidden ? 0 : 1).ease(_hidden ? Ease::InBack : Ease::OutBack);
}

void Dock::resizeViewport() {
    // A slide still running would carry the dock to the resting place of the old viewport.
    removeTweens(*this);
    // Must come before restingY, which reads the height when the dock is hidden, and the scale set
    // here affects that height.
    arrangeButtons();
    setPosition(DESIGN_CENTER.x, restingY());
    setAlpha(_hidden ? 0 : 1);
}

}  // namespace brannoc
