/*
 * Lays a dimming overlay over the design canvas with a confirm button above it, and turns taps on
 * the two into CANCEL and CONFIRM. The overlay is added first, so that the button lies on top and
 * takes its own taps. Neither event closes the view.
 */
#include "client/ui/general/PurchaseConfirmTooltip.h"

#include "client/stage/Assets.h"
#include "client/stage/Canvas.h"
#include "client/ui/general/TwoLineButton.h"
#include "client/ui/theme/KeshTheme.h"
#include "platform/controls/Button.h"
#include "platform/controls/PopUps.h"

namespace brannoc {
namespace {

constexpr double DIM_ALPHA = 0.5;
constexpr double BUTTON_WIDTH = 180;
constexpr double PRICE_CENTER_SHARE = 0.65;

}  // namespace

PurchaseConfirmTooltip::PurchaseConfirmTooltip(Point buttonCenter, std::string title, const Price& price) {
    const Ref<Button> dim = addChild(makeOverlay(DIM_ALPHA));
    dim->setSize(DESIGN_WIDTH, DESIGN_HEIGHT);
    listen(*dim, TRIGGERED, [this] { dispatch(CANCEL); });

    const auto button =
        addChild(make<TwoLineButton>(keshTexture("button_simple_up_green"), std::move(title), "", BUTTON_WIDTH,
                                     TwoLineLook{.grid = KeshTheme::SIMPLE_BUTTON_SCALE9_GRID}));
    button->setName("purchase_confirm_btn");
    button->removeSecondLine();
    button->alignPivot();
    button->setPosition(buttonCenter);
    listen(*button, TRIGGERED, [this] { dispatch(CONFIRM); });

    // The price takes the place of the removed second line, centred across the button and 65% of
    // the way down. It is not touchable, so that a tap on it reaches the button.
    const Ref<PriceLabel> label = button->overlay().addChild(make<PriceLabel>(price));
    label->alignPivot();
    label->setPosition(BUTTON_WIDTH / 2, button->height() * PRICE_CENTER_SHARE);
    label->setTouchable(false);
}

}  // namespace brannoc
