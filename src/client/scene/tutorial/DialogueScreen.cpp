#include "client/scene/tutorial/DialogueScreen.h"

#include "client/manager/AudioManager.h"
#include "client/scene/tutorial/DialoguePane.h"
#include "client/scene/tutorial/TutorialDimOverlay.h"
#include "client/stage/Canvas.h"
#include "platform/display/Quad.h"
#include "platform/display/Touch.h"
#include "platform/display/Tween.h"

#include <algorithm>
#include <cmath>

namespace brannoc {
namespace {

constexpr double FADE_SECONDS = 0.3;
/// The pane leaves this much of the visible width free at each side.
constexpr double SIDE_MARGIN = 150;
/// On a narrow screen the margins give way, or the text would reach the arrow.
constexpr double NARROWEST_PANE = 880;
constexpr double PANE_Y = 640;

}  // namespace

DialogueScreen::DialogueScreen(const Speech& speech, std::function<void()> onTrigger) {
    const auto dim = addChild(make<Quad>(DESIGN_WIDTH, DESIGN_HEIGHT, COLOR_BLACK));
    dim->setAlpha(0);
    tween(*dim, FADE_SECONDS).fadeTo(TutorialDimOverlay::ALPHA).ease(Ease::Out);

    const double width = std::max(NARROWEST_PANE, fillWidth() - 2 * SIDE_MARGIN);
    const auto pane = addChild(make<DialoguePane>(speech, static_cast<int>(width)));
    pane->setPosition(std::floor(visibleCanvas().x + (fillWidth() - width) / 2), PANE_Y);
    pane->setTouchable(false);
    pane->addArrow();

    listen(*dim, TAPPED, [this, onTrigger = std::move(onTrigger)] {
        const auto action = onTrigger;
        playSound("sfx_gui_event");
        dispose();
        action();
    });
}

}  // namespace brannoc
