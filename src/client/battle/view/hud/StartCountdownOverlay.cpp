/*
 * Shows a title, a line with the remaining seconds and a turning spinner in the middle of the
 * screen. It keeps no clock of its own: the line stays empty until the first showSeconds, and the
 * caller repeats that call as time passes.
 */
#include "client/battle/view/hud/StartCountdownOverlay.h"

#include "client/lang/TextManager.h"
#include "client/stage/Assets.h"
#include "client/stage/Canvas.h"
#include "client/ui/text/TextBox.h"
#include "client/util/StringUtil.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/Tween.h"

namespace brannoc {
namespace {

// The overlay's origin is the centre of the design area, so a box as wide as the design starts
// half a width to the left.
constexpr Rect TITLE_AREA{-DESIGN_WIDTH / 2, -95, DESIGN_WIDTH, 50};
constexpr Rect SUBTITLE_AREA{-DESIGN_WIDTH / 2, -42, DESIGN_WIDTH, 44};
constexpr Color SUBTITLE_COLOR = 0xCFE9FF;
constexpr double SPINNER_Y = 32;
constexpr double SPINNER_TURN_SECONDS = 1.1;

}  // namespace

void StartCountdownOverlay::initialize() {
    setTouchable(false);
    setPosition(DESIGN_CENTER);
    addChild(
        make<TextBox>(TITLE_AREA, TextManager::getString("waiting_for_players"), TextBoxFormat::title(32).centered()))
        ->setShadow();
    _subtitle = addChild(make<TextBox>(SUBTITLE_AREA, "", TextBoxFormat::body(28, SUBTITLE_COLOR).centered()));
    _subtitle->setShadow();

    const Ref<Image> spinner = addChild(make<Image>(keshTexture("loading_circle")));
    spinner->alignPivot();
    spinner->setY(SPINNER_Y);
    // A full turn ends at the angle where it began, so the endless repeat shows no jump.
    tween(*spinner, SPINNER_TURN_SECONDS).rotateTo(2 * PI).forever();
}

void StartCountdownOverlay::showSeconds(int seconds) {
    // The translated text marks the number's place with "###", so each language can put it where
    // its grammar needs it.
    _subtitle->setText(
        replaceFirst(TextManager::getString("match_starts_in"), "###", StringUtil::getLocalDigits(seconds)));
}

}  // namespace brannoc
