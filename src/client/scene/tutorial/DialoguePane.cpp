#include "client/scene/tutorial/DialoguePane.h"

#include "client/lang/LanguageLoader.h"
#include "client/lang/TextManager.h"
#include "client/scene/tutorial/TutorialStep.h"
#include "client/stage/Assets.h"
#include "client/stage/Canvas.h"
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

constexpr Point TEXT_POSITION{340, -200};
constexpr double TEXT_MARGINS = 400;
constexpr double TEXT_HEIGHT = 200;
constexpr double TEXT_SIZE = 32;
/// Only a speech too long for its box gets smaller, so that it never runs out of the panel.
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

    // The size is settled by the whole speech, so that it stays put while it is typed.
    const auto text = addChild(make<TextBox>(_width - TEXT_MARGINS, TEXT_HEIGHT, TextManager::getString(speech.textID),
                                             TextBoxFormat::body(TEXT_SIZE, TEXT_COLOR).shrinkTo(SMALLEST_TEXT_SIZE)));
    text->setPosition(TEXT_POSITION);
    text->setTouchable(false);
    text->startWordTyping(text->text());

    const auto character = addChild(make<AnimatedSkeleton>("kesh", speech.character, assetsKesh()));
    character->setAnimation(speech.animation, Playback::Loop);
    character->play();
    character->setTouchable(false);
    character->setScale(CHARACTER_START_SCALE);
    tween(*character, CHARACTER_SECONDS).scaleTo(CHARACTER_SCALE).ease(Ease::Out);

    _arrow = make<Image>(keshTexture("dialogue_arrow"));
    _arrow->alignPivot();
    _arrow->setTouchable(false);

    // The panel opens sideways while the speech is typed. What stands at its far end rides on that end: the arrow, and
    // a speech that reads from the right, whose first words would otherwise stand beyond the panel.
    const auto ride = [this, panel = panel.get(), text = text.get()] {
        const double unopened = _width - panel->width();
        _arrow->setPosition(Point(_width - unopened, 0) + ARROW_OFFSET);
        if (isRightToLeft())
            text->setX(TEXT_POSITION.x - unopened);
    };
    ride();
    tween(*panel, OPEN_SECONDS).widthTo(_width).ease(Ease::OutBack).onUpdate(ride);
}

void DialoguePane::addArrow() {
    addChild(_arrow);
    tween(*_arrow, ARROW_SECONDS).yTo(_arrow->y() + ARROW_TRAVEL).ease(Ease::Out).forever().reverse();
}

}  // namespace brannoc
