/*
 * Draws a track, a fill, an arrow and a text in layers. One call of setProgress brings them all
 * into line with a count, and the arrow exists only while the goal is reached.
 */
#include "client/ui/menu/component/cartridge/CartridgeProgressBar.h"

#include "client/lang/LanguageLoader.h"
#include "client/stage/Assets.h"
#include "client/ui/text/TextBox.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"

#include <algorithm>

namespace brannoc {
namespace {

constexpr Rect GRID{4, 4, 10, 10};
constexpr double TRACK_WIDTH = 166;
constexpr int TEXT_SIZE = 18;
constexpr TextShadow TEXT_OUTLINE = TextShadow::outline(2, 0x12062A);

constexpr double BOB_SECONDS = 0.4;
constexpr double BOB_HEIGHT = 6;
constexpr Point BOB_SCALE{1.1, 0.9};

}  // namespace

CartridgeProgressBar::CartridgeProgressBar() {
    setTouchable(false);
    _track = addChild(make<Image>(keshTexture("cartridge_progress_bg"), GRID));
    _track->setWidth(TRACK_WIDTH);
    _bar = addChild(make<Image>(keshTexture("cartridge_progress_bar"), GRID));

    // localBounds reads the track, so the track must exist and have its width before the text is
    // made.
    _text = addChild(make<TextBox>(localBounds(), "-/-", TextBoxFormat::title(TEXT_SIZE).centered().singleLine()));
    _text->setShadow(TEXT_OUTLINE);
}

void CartridgeProgressBar::setProgress(CardProgress progress) {
    const bool reached = progress.isReached();
    // Written from the right, so that on the screen the copies held stand on the left, as every count of progress does.
    _text->setText(isRightToLeft() ? concat(progress.max, " / ", progress.count)
                                   : concat(progress.count, " / ", progress.max));
    _bar->setTexture(keshTexture(reached ? "cartridge_progress_bar_green" : "cartridge_progress_bar"));
    // With 3 of 4 copies the fill is 166 * 3 / 4 = 124.5 wide. The lower limits keep a negative
    // count from giving a negative width and a maximum of 0 from dividing by zero.
    _bar->setWidth(reached ? TRACK_WIDTH : TRACK_WIDTH * std::max(0, progress.count) / std::max(1, progress.max));
    showArrow(reached);
}

Rect CartridgeProgressBar::localBounds() const {
    return _track->bounds();
}

void CartridgeProgressBar::showArrow(bool shown) {
    if (!shown) {
        _arrow.disposeAndReset();
    } else if (!_arrow) {
        // Taking the text's index puts the arrow above the fill but beneath the text. An arrow
        // that is already there is kept, so repeated updates do not restart its movement.
        _arrow = addChildAt(make<Image>(keshTexture("cartridge_progress_arrow")), childIndex(_text));
        _arrow->alignPivot();
        _arrow->setY(_track->height() / 2);
        tween(*_arrow, BOB_SECONDS)
            .yTo(_arrow->y() - BOB_HEIGHT)
            .scaleTo(BOB_SCALE.x, BOB_SCALE.y)
            .ease(Ease::InOut)
            .forever()
            .reverse();
    }
}

}  // namespace brannoc
