/*
 * Builds a dimmed canvas, a skeleton frame, two text lines and up to two buttons, all in the
 * constructor, with the overlay and buttons transparent and the texts empty. Nothing moves until
 * show, which starts the frame's entrance, the fades and the typing together. A tap only raises an
 * event; closing is left to whoever listens.
 */
#include "client/ui/general/AnimatedPopup.h"

#include "client/lang/LanguageLoader.h"
#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/stage/Assets.h"
#include "client/stage/Canvas.h"
#include "client/ui/general/ShinyButton.h"
#include "client/ui/skeleton/AnimatedSkeleton.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/KeshTheme.h"
#include "platform/display/Quad.h"

namespace brannoc {
namespace {

constexpr double FRAME_SCALE = 1.1;
constexpr double OVERLAY_ALPHA = 0.85;

constexpr double TEXT_MARGIN = 20;
constexpr double TEXT_HEIGHT = 80;
constexpr double TITLE_TOP = 20;
constexpr double MESSAGE_TOP = 90;
constexpr int TITLE_SIZE = 36;
constexpr int MESSAGE_SIZE = 32;

constexpr double BUTTON_WIDTH = 200;
constexpr double BUTTON_HEIGHT = 64;
// Half of the gap lies on each side of the canvas centre, so the left button starts 50 + 200 = 250
// units before it and the right one 50 after it.
constexpr double BUTTON_GAP = 100;
constexpr double BUTTON_BOTTOM_MARGIN = 50;

constexpr double FADE_SECONDS = 0.25;
constexpr double BUTTONS_DELAY = 0.5;
constexpr int TITLE_LETTER_MS = 20;
constexpr double FLOURISH_SECONDS = 0.5;
constexpr double FLOURISH_SHINE_SECONDS = 0.25;
constexpr double FLOURISH_HUE = -0.35;

}  // namespace

AnimatedPopup::AnimatedPopup(std::string_view titleKey, std::string_view messageKey, std::string_view firstKey,
                             std::string_view secondKey)
    : _titleText(TextManager::getString(titleKey)), _messageText(TextManager::getString(messageKey)) {
    // The overlay is added first so that it lies beneath the frame and buttons.
    _overlay = addChild(make<Quad>(DESIGN_WIDTH, DESIGN_HEIGHT, COLOR_BLACK));
    _overlay->setAlpha(0);
    addFrame();

    // The buttons share one parent, so a single fade in show brings them in together.
    _buttons = addChild(make<Sprite>());
    _buttons->setAlpha(0);
    if (!firstKey.empty()) {
        _firstButton = make<ShinyButton>(TextManager::getString(firstKey), styles::POSITIVE_BUTTON);
        // The name is the text's key, not its translation, so it is the same in every language.
        _firstButton->setName(std::string(firstKey));
        // The first button stands on the left, or on the right in a right-to-left language; the
        // second takes the other side.
        addButton(_firstButton, !isRightToLeft());
        _firstButton->startShine();
        listen(*_firstButton, TRIGGERED, &AnimatedPopup::onFirstTapped);
    }
    if (!secondKey.empty()) {
        const Ref<Button> second = make<Button>(TextManager::getString(secondKey));
        second->setName(std::string(secondKey));
        addButton(second, isRightToLeft());
        listen(*second, TRIGGERED, [this] {
            playSound("sfx_gui_click");
            dispatch(SELECT);
        });
    }
}

// Has to run before addButton, which places the buttons by the _frameArea worked out here.
void AnimatedPopup::addFrame() {
    _frame = addChild(make<AnimatedSkeleton>("kesh", "popup", assetsKesh()));
    const Point size = _frame->declaredSize() * FRAME_SCALE;
    // The frame is positioned by its top left corner, so half of the scaled size is taken off the
    // centre: a declared 600 by 400 becomes 660 by 440 and starts 330 left of the centre and 220
    // above it.
    _frameArea = Rect(DESIGN_CENTER.x - size.x / 2, DESIGN_CENTER.y - size.y / 2, size.x, size.y);
    _frame->setScale(FRAME_SCALE);
    _frame->setPosition(_frameArea.topLeft());
    _frame->play();

    const auto lineAt = [this](double top) {
        return Rect(_frameArea.x + TEXT_MARGIN, _frameArea.y + top, _frameArea.width - 2 * TEXT_MARGIN, TEXT_HEIGHT);
    };
    _title = addChild(make<TextBox>(lineAt(TITLE_TOP), "", TextBoxFormat::title(TITLE_SIZE)));
    _message = addChild(
        make<TextBox>(lineAt(MESSAGE_TOP), "", TextBoxFormat::body(MESSAGE_SIZE, KeshTheme::LIGHT_BLUE_TEXT_COLOR)));
    _message->autoSizeVertically();
}

void AnimatedPopup::addButton(const Ref<Button>& button, bool onLeft) {
    button->setSize(BUTTON_WIDTH, BUTTON_HEIGHT);
    button->setX(DESIGN_CENTER.x + (onLeft ? -BUTTON_GAP / 2 - BUTTON_WIDTH : BUTTON_GAP / 2));
    button->setY(_frameArea.bottom() - BUTTON_BOTTOM_MARGIN - BUTTON_HEIGHT);
    _buttons->addChild(button);
}

void AnimatedPopup::show() {
    _frame->setAnimation("appear");
    // The idle loop may begin only when the entrance has played out. The listener goes at the
    // first completion, so that later ones do not start idle again.
    listen(*_frame, SKELETON_COMPLETE, [this] {
        unlisten(*_frame, SKELETON_COMPLETE);
        _frame->setAnimation("idle", Playback::Loop);
    });
    tween(*_overlay, FADE_SECONDS).fadeTo(OVERLAY_ALPHA);
    // The delay holds the buttons back while the frame appears: they start to show after 0.5
    // seconds and are opaque at 0.75.
    tween(*_buttons, FADE_SECONDS).fadeTo(1).delay(BUTTONS_DELAY);
    _title->tweenString(_titleText, {.frameDelayMs = TITLE_LETTER_MS});
    _message->startWordTyping(_messageText);
}

void AnimatedPopup::onFirstTapped() {
    playSound("sfx_gui_click");
    _firstButton->shine().seconds = FLOURISH_SHINE_SECONDS;
    _firstButton->startShine();
    _firstButton->setFilter(ColorMatrix().hue(FLOURISH_HUE));
    // CLOSE waits half a second, so that the shine and the change of hue can be seen before the
    // owner takes the popup away.
    delayCall(FLOURISH_SECONDS, [this] { dispatch(CLOSE); });
}

}  // namespace brannoc
