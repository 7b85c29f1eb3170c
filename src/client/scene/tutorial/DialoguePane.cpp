#include "client/scene/tutorial/DialoguePane.h"

#include "client/lang/TextManager.h"
#include "client/main/Assets.h"
#include "client/main/Canvas.h"
#include "client/scene/tutorial/TutorialStep.h"
#include "client/ui/skeleton/AnimatedSkeleton.h"
#include "client/ui/text/TextBox.h"
#include "platform/display/Image.h"
#include "platform/display/Tween.h"

namespace brannoc {
namespace {

constexpr double SCREEN_MARGINS = 300;
constexpr double HEIGHT = 240;
constexpr double CORNER_INSET = 17;
constexpr Rect PANEL_GRID{55, 55, 10, 10};
constexpr double OPEN_SECONDS = 0.3;

constexpr double TEXT_X = 340;
constexpr double TEXT_MARGINS = 400;
/// Keeps the last line clear of the arrow.
constexpr double TEXT_HEIGHT = 150;
constexpr double TEXT_SIZE = 32;
constexpr int SMALLEST_TEXT_SIZE = 18;
constexpr Color TEXT_COLOR = 0x0B104F;

constexpr double CHARACTER_START_SCALE = 0.2;
constexpr double CHARACTER_SCALE = 0.75;
constexpr double CHARACTER_SECONDS = 0.15;

constexpr Point ARROW_OFFSET{-90, -30};
constexpr double ARROW_TRAVEL = 10;
constexpr double ARROW_SECONDS = 0.33;

}  // namespace

DialoguePane::DialoguePane(const Speech& speech, int width) : _width(width > 0 ? width : fillWidth() - SCREEN_MARGINS) {
    const auto panel = addChild(make<Image>(keshTexture("dialogue_pane_bg"), PANEL_GRID));
    panel->setHeight(HEIGHT);
    panel->setPosition(-CORNER_INSET, CORNER_INSET - HEIGHT);
    tween(*panel, OPEN_SECONDS).widthTo(_width).ease(Ease::OutBack);

    const auto text = addChild(make<TextBox>(_width - TEXT_MARGINS, TEXT_HEIGHT, TextManager::getString(speech.textID),
                                             TextBoxFormat::body(TEXT_SIZE, TEXT_COLOR).shrinkTo(SMALLEST_TEXT_SIZE)));
    text->setX(TEXT_X);
    // By the whole text, so that it stays put while it is typed.
    text->centerGlyphsVertically(CORNER_INSET - HEIGHT / 2);
    text->setTouchable(false);
    text->startWordTyping(text->text());

    const auto character = addChild(make<AnimatedSkeleton>("kesh", speech.character, assetsKesh()));
    character->setAnimation(speech.animation, Playback::Loop);
    character->play();
    character->setTouchable(false);
    character->setScale(CHARACTER_START_SCALE);
    tween(*character, CHARACTER_SECONDS).scaleTo(CHARACTER_SCALE).ease(Ease::Out);
}

void DialoguePane::addArrow() {
    const auto arrow = addChild(make<Image>(keshTexture("dialogue_arrow")));
    arrow->alignPivot();
    arrow->setPosition(Point(_width, 0) + ARROW_OFFSET);
    arrow->setTouchable(false);
    tween(*arrow, ARROW_SECONDS).yTo(arrow->y() + ARROW_TRAVEL).ease(Ease::Out).forever().reverse();
}

}  // namespace brannoc
