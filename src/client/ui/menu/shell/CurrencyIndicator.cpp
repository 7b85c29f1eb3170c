/*
 * Builds the indicator around the ribbon, whose texture gives the height from which the icon, the
 * amount and the plus button are placed. Input leaves as events, and a new balance either counts
 * up to its value or replaces the text at once.
 */
#include "client/ui/menu/shell/CurrencyIndicator.h"

#include "client/stage/Assets.h"
#include "client/ui/general/WidgetEvents.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/KeshTheme.h"
#include "client/util/StringUtil.h"
#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"

namespace brannoc {
namespace {

constexpr int AMOUNT_SIZE = 22;
/// The amount ends short of the icon, and sits a little low on the ribbon.
constexpr double AMOUNT_WIDTH_SHARE = 0.8;
constexpr double AMOUNT_DROP = 3;
constexpr int COUNT_STEP_MS = 30;
constexpr double PLUS_TOUCH_SIZE = 48;

}  // namespace

CurrencyIndicator::CurrencyIndicator(const CurrencyLook& look) {
    const Ref<Image> ribbon = addChild(make<Image>(keshTexture(look.ribbon), KeshTheme::TEXT_RIBBON_SCALE9_GRID));
    ribbon->setWidth(look.width);
    const double height = ribbon->height();

    _icon = addChild(make<Image>(keshTexture(look.icon)));
    _icon->alignPivot();
    // The icon's pivot sits on the ribbon's right end, so the icon hangs over it.
    // globalIconPosition reports this same point.
    _icon->setPosition(look.width, height / 2);

    // On a ribbon 200 wide the amount ends at 160.
    const Rect amountArea{0, AMOUNT_DROP, look.width * AMOUNT_WIDTH_SHARE, height};
    _amount = addChild(
        make<TextBox>(amountArea, "0",
                      TextBoxFormat::body(AMOUNT_SIZE).leftToRight().aligned(HAlign::Right).singleLine().shrinkTo()));
    _amount->setTouchable(false);

    Button* plus = addChild(make<Button>("", look.plusStyle));
    plus->setName("plus_btn");
    plus->setIcon(keshTexture("icon_plus"));
    plus->setPadding(0);
    plus->setSize(height, height);
    plus->setMinTouchSize(PLUS_TOUCH_SIZE, PLUS_TOUCH_SIZE);
    // The button is as wide as the ribbon is high, so this centres it on the left end: at height
    // 40 it spans -20 to 20.
    plus->setX(-height / 2);

    listen(*plus, TRIGGERED, [this] { dispatch(TRIGGERED); });
    listen(*this, TAPPED, [this, plus](const Touch& touch) {
        // Without this test a tap on the plus button would raise SELECT as well as TRIGGERED.
        if (!touch.isOn(*plus)) {
            bubble(SELECT);
        }
    });
}

void CurrencyIndicator::updateValue(int value) {
    _amount->tweenString(StringUtil::thousandSeparated(value), {.frameDelayMs = COUNT_STEP_MS});
}

void CurrencyIndicator::updateValueInstantly(int value) {
    // A count still running would go on to overwrite the text set below.
    _amount->stopTween();
    _amount->setText(StringUtil::thousandSeparated(value));
}

Point CurrencyIndicator::globalIconPosition() const {
    return localToGlobal(_icon->position());
}

}  // namespace brannoc
