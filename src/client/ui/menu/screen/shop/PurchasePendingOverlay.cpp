/*
 * Builds a waiting panel in its constructor: a dim layer first, then a panel with a spinner, a
 * message and a close button over it. After that tweens fade the layers in and keep the spinner
 * turning. A tap on the close button is passed on as CLOSE, and the overlay does not remove
 * itself.
 */
#include "client/ui/menu/screen/shop/PurchasePendingOverlay.h"

#include "client/lang/TextManager.h"
#include "client/stage/Assets.h"
#include "client/stage/Canvas.h"
#include "client/ui/menu/component/CatalogPaneHeader.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/KeshTheme.h"
#include "platform/controls/Button.h"
#include "platform/core/Numbers.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Touch.h"
#include "platform/display/Tween.h"

#include <algorithm>

namespace brannoc {

namespace {

constexpr double DIM_ALPHA = 0.88;
constexpr double FADE_SECONDS = 0.18;
constexpr double TURN_SECONDS = 0.9;
constexpr double MIN_WIDTH = 320;
constexpr double MAX_WIDTH = 520;
constexpr double SCREEN_MARGIN = 80;
constexpr double PANEL_HEIGHT = 170;
constexpr double SPINNER_Y = -24;
constexpr double TEXT_MARGIN = 26;
constexpr double TEXT_TOP = 28;
constexpr double TEXT_HEIGHT = 52;
constexpr double CLOSE_SIZE = 40;
/// The centre of the panel of an overlay that does not block, above the bottom of the canvas.
constexpr double LOW_PANEL_RISE = 115;

}  // namespace

PurchasePendingOverlay::PurchasePendingOverlay(std::string messageKey, bool blocking)
    : _blocking(blocking), _messageKey(std::move(messageKey)) {
    // Invisible when the overlay does not block, so that the quad neither darkens the canvas nor
    // catches touches meant for what lies below.
    const auto dim = addChild(make<Quad>(DESIGN_WIDTH, DESIGN_HEIGHT, COLOR_BLACK));
    dim->setVisible(_blocking);
    dim->setAlpha(0);
    tween(*dim, FADE_SECONDS).fadeTo(DIM_ALPHA);

    // A fill width of 480 gives a panel of 400. One of 360 would give 280 and is held at 320.
    const double width = std::clamp(fillWidth() - SCREEN_MARGIN, MIN_WIDTH, MAX_WIDTH);
    const auto panel = addChild(make<Sprite>());
    // The low panel's centre is 115 above the bottom and half its height is 85, which leaves 30
    // free below it.
    panel->setPosition(DESIGN_CENTER.x, _blocking ? DESIGN_CENTER.y : DESIGN_HEIGHT - LOW_PANEL_RISE);
    panel->setAlpha(0);
    tween(*panel, FADE_SECONDS).fadeTo(1);
    const auto body =
        panel->addChild(make<Image>(keshTexture("panel_background_regular"), KeshTheme::PANEL_REGULAR_SCALE9_GRID));
    body->setSize(width, PANEL_HEIGHT);
    body->setPosition(-width / 2, -PANEL_HEIGHT / 2);

    const auto spinner = panel->addChild(make<Image>(keshTexture("loading_circle")));
    spinner->alignPivot();
    spinner->setY(SPINNER_Y);
    // Linear, because a full turn ends where it began: with an easing the spinner would slow down
    // at each repeat.
    tween(*spinner, TURN_SECONDS)
        .value(0, 2 * PI, [spinner = spinner.get()](double angle) { spinner->setRotation(angle); })
        .ease(Ease::Linear)
        .forever();
    // The key is read from the member, since the parameter has been moved from.
    panel->addChild(make<TextBox>(Rect(TEXT_MARGIN - width / 2, TEXT_TOP, width - 2 * TEXT_MARGIN, TEXT_HEIGHT),
                                  TextManager::getString(_messageKey),
                                  TextBoxFormat::body(18).centered().shrinkTo(12)));

    const Ref<Button> close = panel->addChild(CatalogPaneHeader::makeCloseButton());
    close->setScale(CLOSE_SIZE / close->actualWidth());
    // At a width of 520 this is (240, -105), which centres a 40 wide button on the panel's top
    // right corner at (260, -85).
    close->setPosition((width - CLOSE_SIZE) / 2, -(PANEL_HEIGHT + CLOSE_SIZE) / 2);
    listen(*close, TRIGGERED, [this] { dispatch(CLOSE); });
}

}  // namespace brannoc
