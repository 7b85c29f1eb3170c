/*
 * Shows one numbered tip on a tappable strip between two arrows. The text lies above the strip but
 * is not touchable, so taps on it reach the strip and call showTip() with the next number. The
 * constructor picks the first tip last, once the text box exists.
 */
#include "client/ui/general/TipLine.h"

#include "client/lang/TextManager.h"
#include "client/stage/Assets.h"
#include "client/ui/text/TextBox.h"
#include "platform/controls/Button.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"

namespace brannoc {
namespace {

constexpr Rect BACKGROUND_GRID{10, 10, 160, 30};
constexpr double ARROW_OUTSET = 20;
constexpr double TEXT_TOP = 10;
constexpr int TEXT_SIZE = 18;

}  // namespace

TipLine::TipLine(double width, double height) {
    setSize(width, height);

    const Ref<Button> strip = addChild(make<Button>());
    strip->setSkin(make<Image>(keshTexture("tip_line_bg"), BACKGROUND_GRID));
    strip->setSize(width, height);
    // Keeps the number from 1 to TIP_COUNT: 12 leads to 13, and 13 wraps round to 1.
    listen(*strip, TRIGGERED, [this] { showTip(_tipNumber % TIP_COUNT + 1); });

    for (const double side : {-1, 1}) {
        const Ref<Image> arrow = addChild(make<Image>(keshTexture("tip_line_arrow")));
        arrow->alignPivot();
        arrow->setScaleX(side);
        // The side mirrors the left arrow and places both outside the strip: for a width of 400
        // they stand at -20 and 420.
        arrow->setPosition(width / 2 + side * (width / 2 + ARROW_OUTSET), height / 2);
        arrow->setTouchable(false);
    }

    const Rect textArea(0, TEXT_TOP, width, height);
    _text = addChild(make<TextBox>(textArea, "", TextBoxFormat::body(TEXT_SIZE).centered().singleLine().shrinkTo()));
    _text->setTouchable(false);
    showTip(MathUtil::randomInt(1, TIP_COUNT));
}

void TipLine::showTip(int number) {
    _tipNumber = number;
    _text->setText(TextManager::getString(concat("tip", number)));
}

}  // namespace brannoc
