/*
 * Fits the stage to the screen, tells the owner through its callback, then shrinks the pop-ups
 * that are too big. A screen resize refreshes at once; a new child or an activation only sets a
 * flag, which the next pre-render turns into a single refresh.
 */
#include "client/main/ViewportManager.h"

#include "client/stage/Canvas.h"
#include "platform/controls/Panel.h"
#include "platform/controls/PopUps.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"

namespace brannoc {
namespace {

constexpr double POP_UP_MARGIN = 12;

}  // namespace

std::optional<Rect> ViewportManager::visibleBounds(double screenWidth, double screenHeight) {
    // Written as a negation so that NaN is turned away too.
    if (!(screenWidth > 0 && screenHeight > 0)) {
        return std::nullopt;
    }
    // The larger ratio wins, so the canvas covers the screen. At twice the design width and three
    // times its height, the scale is 3: the full height shows, and two thirds of the width.
    const double scale = std::max(screenWidth / DESIGN_WIDTH, screenHeight / DESIGN_HEIGHT);
    return Rect(0, 0, screenWidth / scale, screenHeight / scale);
}

ViewportManager::ViewportManager(std::function<void()> onResize) : _onResize(std::move(onResize)) {
    listen(stage(), SCREEN_RESIZED, &ViewportManager::refresh);
    listen(stage(), CHILD_ADDED, &ViewportManager::requestRefresh);
    listen(Runtime::current(), ACTIVATE, &ViewportManager::requestRefresh);
    listen(stage(), PRE_RENDER, [this] {
        if (_refreshRequested) {
            refresh();
        }
    });
}

void ViewportManager::refresh() {
    // Cleared first, so that a request made during the refresh is kept for the next pre-render.
    _refreshRequested = false;
    const auto visible = visibleBounds(stage().screenWidth(), stage().screenHeight());
    if (!visible) {
        return;
    }
    stage().setStageSize(visible->width, visible->height);
    _onResize();
    std::erase_if(_baseScales, [](const BaseScale& entry) { return !entry.panel; });
    for (DisplayObject* popUp : popUps().all()) {
        // A panel at scale zero is skipped, or zero would be remembered as its base scale.
        if (dynamic_cast<Panel*>(popUp) && popUp->scaleX() > 0 && popUp->scaleY() > 0) {
            fitPopUp(*popUp);
        }
    }
}

void ViewportManager::fitPopUp(DisplayObject& panel) {
    const Point base = baseScaleOf(panel);
    const Rect size = panel.localBounds();
    const auto room = [](double available, double needed) {
        return std::max(1.0, available - 2 * POP_UP_MARGIN) / std::max(1.0, needed);
    };
    // Never above the base scale. With 600 of room, the margins leave 576, so a panel 720 wide at
    // base 1 gets 0.8.
    const Point scale =
        base * std::min({1.0, room(fillWidth(), size.width * base.x), room(fillHeight(), size.height * base.y)});
    if (scale != Point(panel.scaleX(), panel.scaleY())) {
        panel.setScale(scale.x, scale.y);
        popUps().center(panel);
    }
}

// The scale at first sight is kept. Measuring from the current one would shrink a panel further at
// each refresh, and never let it grow back.
Point ViewportManager::baseScaleOf(DisplayObject& panel) {
    for (const BaseScale& entry : _baseScales) {
        if (entry.panel == &panel) {
            return entry.scale;
        }
    }
    return _baseScales.emplace_back(BaseScale{&panel, {panel.scaleX(), panel.scaleY()}}).scale;
}

}  // namespace brannoc
