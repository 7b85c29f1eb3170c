/*
 * Sets up the stage, pop-ups, toasts and focus, then fills the shared style registry with
 * functions that run later, as controls are styled. Those functions come back here for their
 * formats. A font's correction travels as the format's leading, becomes a button's top padding,
 * and is then read from there to centre label and icon, so icon and padding must be set before the
 * centring.
 */
#include "client/ui/theme/KeshTheme.h"

#include "client/ui/text/TextBoxFormat.h"
#include "client/ui/theme/ThemeParts.h"
#include "platform/controls/FocusManager.h"
#include "platform/controls/PopUps.h"
#include "platform/controls/Toast.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"

namespace brannoc::KeshTheme {
namespace {

constexpr double MODAL_OVERLAY_ALPHA = 0.9;

// Sets the leading instead of adding to it, so a format corrected twice comes out the same.
TextFormat corrected(TextFormat format) {
    format.leading = getTextYCorrection(format.font, toInt32(format.size));
    return format;
}

void closeTopPopUp() {
    DisplayObject* top = popUps().top();
    if (top && top->name() != POPUP_NAME_NO_OVERLAY_CLOSE)
        top->dispose();
}

Ref<DisplayObject> makeModalOverlay() {
    Ref<Button> overlay = makeOverlay(MODAL_OVERLAY_ALPHA);
    // Looks up the top pop-up at the moment of the tap and so holds no pointer to one that may be
    // gone.
    overlay->listen(*overlay, TRIGGERED, [] { closeTopPopUp(); });
    return overlay;
}

VerticalLayout toastLayout() {
    const double gutter = isPhone() ? SMALL_GUTTER : GUTTER;
    return {
        .gap = gutter, .padding = {gutter}, .hAlign = HAlign::Center, .vAlign = VAlign::Center, .stretch = isPhone()};
}

}  // namespace

void install() {
    stage().setBackground(PRIMARY_BACKGROUND_COLOR);
    popUps().setOverlayFactory(makeModalOverlay);
    service<Toasts>().setLayout(toastLayout());
    service<FocusManager>().setEnabled(true);

    auto& registry = service<StyleRegistry>();
    defineButtonStyles(registry);
    defineInputStyles(registry);
    defineContainerStyles(registry);
}

TextFormat bodyFormat(int size, Color color) {
    return corrected(TextBoxFormat::body(size, color).textFormat());
}

TextFormat titleFormat(int size, Color color) {
    return corrected(TextBoxFormat::title(size, color).textFormat());
}

void applyButtonTypography(Button& button, TextFormat normal, std::optional<TextFormat> disabled) {
    normal = corrected(std::move(normal));
    button.setTextFormat(normal);
    if (disabled) {
        button.setTextFormat(corrected(*disabled), ControlState::Disabled);
        // Set apart from Disabled, so that a selected button turns grey too.
        button.setTextFormat(corrected(*disabled), ControlState::DisabledAndSelected);
    }
    button.setVerticalAlign(VAlign::Center);
    button.setPaddingTop(roundHalfUp(normal.leading));
    button.setPaddingBottom(0);
    centerButtonContentVertically(button);
}

void centerButtonContentVertically(Button& button, double iconArtworkOffset) {
    const Insets padding = button.padding();
    const double lift = padding.bottom - padding.top;
    button.setLabelOffsetY(roundHalfUp(lift / 4));

    const DisplayObject* icon = button.icon() ? button.icon() : button.icon(ControlState::Selected);
    if (!icon)
        return;
    // Half the difference undoes the shift from uneven padding: with 8 above and 0 below, the icon
    // moves up 4.
    double offset = roundHalfUp(lift / 2);
    if (const std::optional<double> height = button.explicitSize().height) {
        const double spare = *height - icon->height();
        const bool manual = button.iconPosition() == IconPosition::Manual;
        // Repeats the layout's own rounding to avoid being one off. Height 60, icon 30, padding 7
        // above: laid out at 7 + 12 = 19, wanted at 15, so -4, where the plain half would round to
        // -3.
        const double laidOut = padding.top + (manual ? 0 : roundHalfUp((spare - padding.height()) / 2));
        offset = roundHalfUp(spare / 2) - laidOut;
    }
    button.setIconOffsetY(offset + iconArtworkOffset);
}

}  // namespace brannoc::KeshTheme
