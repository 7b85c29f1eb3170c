/*
 * Checks on each frame whether a screen still fits what is visible, and gives screens a way to
 * reach the lobby and bubble requests to it. The frame listener compares the visible area and
 * child count with those of the last layout; on a change it runs `resizeViewport` and then moves
 * the named shades to the edges.
 */
#include "client/ui/menu/screen/MenuScreenAbstract.h"

#include "client/stage/Canvas.h"
#include "client/ui/menu/LobbyEvents.h"
#include "client/ui/menu/screen/LobbyHost.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/core/Loop.h"

#include <algorithm>

namespace brannoc {

MenuScreenAbstract::MenuScreenAbstract() {
    wiring().listen(*this, ENTER_FRAME, [this] { followViewport(); });
}

LobbyHost* MenuScreenAbstract::lobby() const {
    return findAncestor<LobbyHost>();
}

void MenuScreenAbstract::requestScreen(std::string screenID, ScreenProperties properties) {
    bubble(SCREEN_REQUEST, {std::move(screenID), std::move(properties)});
}

void MenuScreenAbstract::fitRowsToViewport(ScrollContainer& container, double padding) {
    const double room = std::max(1.0, fillWidth() - 2 * padding);
    for (DisplayObject* row : container.children()) {
        // Undoes the scale of an earlier call before measuring, so that a row can grow back when
        // the area widens.
        row->setScale(1);
        row->setScale(std::min(1.0, room / std::max(1.0, row->width())));
    }
    container.content().invalidate();
    container.invalidate();
}

void MenuScreenAbstract::followViewport() {
    const Rect visible = visibleCanvas();
    if (visible == _laidOutFor && numChildren() == _laidOutChildren) {
        return;
    }
    _laidOutFor = visible;
    // Noted before the hook runs, so children that the hook adds bring one more layout on the next
    // frame.
    _laidOutChildren = numChildren();
    resizeViewport();
    for (DisplayObject* child : children()) {
        if (child->name() == TOP_SHADE) {
            child->setY(visible.y);
        } else if (child->name() == BOTTOM_SHADE) {
            child->setY(visible.bottom());
        }
    }
}

}  // namespace brannoc
