/*
 * Draws a tinted bar with a flame and a text that shrinks to fit. The bar and label start with a
 * width of 1, so layout must supply the row's width, while showCountdown controls text, visibility
 * and emphasis.
 */
#include "client/ui/menu/screen/challenge/ChallengeHotHourView.h"

#include "client/stage/Assets.h"
#include "client/ui/text/TextBox.h"
#include "platform/display/AssetStore.h"
#include "platform/display/FrameClip.h"
#include "platform/display/Quad.h"

namespace brannoc {
namespace {

constexpr Color BAR_COLOR = 0xFF7A16;
constexpr Color TEXT_COLOR = 0xFFE2A3;
constexpr double FLAME_FPS = 30;
constexpr double FLAME_SCALE = 18.0 / 49;
constexpr double FLAME_FROM_LEFT = 12;
constexpr double FLAME_FROM_RIGHT = 28;
constexpr double FLAME_ROOM = 40;
constexpr double END_ROOM = 8;

}  // namespace

ChallengeHotHourView::ChallengeHotHourView() {
    setName("hot_hour");
    setTouchable(false);
    setVisible(false);
    _bar = addChild(make<Quad>(1, HEIGHT, BAR_COLOR));
    _label =
        addChild(make<TextBox>(1, HEIGHT, "", TextBoxFormat::body(20, TEXT_COLOR).centered().singleLine().shrinkTo()));
    _flame = addChild(make<FrameClip>(assetsKesh().textures("fire_flame_"), FLAME_FPS));
    _flame->setScale(FLAME_SCALE);
    // The scale is set first because the centering uses the flame's scaled height.
    _flame->setY((HEIGHT - _flame->height()) / 2);
}

// For a width of 479 the label gets 479 - 40 - 8 = 431. When text runs right to left, the label
// starts at 8 and the flame moves to 479 - 28 = 451.
void ChallengeHotHourView::layout(double rowWidth) {
    const bool mirrored = _label->format().direction == TextDirection::RightToLeft;
    _bar->resize(rowWidth, HEIGHT);
    _label->setX(mirrored ? END_ROOM : FLAME_ROOM);
    _label->setWidth(rowWidth - FLAME_ROOM - END_ROOM);
    _flame->setX(mirrored ? rowWidth - FLAME_FROM_RIGHT : FLAME_FROM_LEFT);
}

void ChallengeHotHourView::showCountdown(std::string text, bool live) {
    setVisible(!text.empty());
    // The flame is paused while the strip is hidden, so it does not animate unseen. The text is
    // tested here before it may be moved away below.
    text.empty() ? _flame->pause() : _flame->play();
    if (text != _label->text())
        _label->setText(std::move(text));
    _bar->setAlpha(live ? 0.32 : 0.14);
    _label->setAlpha(live ? 1 : 0.85);
}

}  // namespace brannoc
