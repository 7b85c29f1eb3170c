// The theme's controls that hold others: scrollers, panels, alerts, callouts and toasts.
#include "client/lang/LanguageLoader.h"
#include "client/stage/Assets.h"
#include "client/ui/theme/ThemeParts.h"
#include "platform/controls/Alert.h"
#include "platform/controls/Callout.h"
#include "platform/controls/Header.h"
#include "platform/controls/List.h"
#include "platform/controls/ScrollBar.h"
#include "platform/controls/Toast.h"
#include "platform/core/Text.h"

namespace brannoc::KeshTheme {
namespace {

// Both thumbs share one grid with its axes swapped: the 4s lie along the track, where the thumb
// stretches, and the 0 and 5 span its thickness, which stays in one piece.
constexpr Rect HORIZONTAL_SCROLL_THUMB_SCALE9_GRID{4, 0, 4, 5};
constexpr Rect VERTICAL_SCROLL_THUMB_SCALE9_GRID{0, 4, 5, 4};

constexpr double BORDER_SIZE = 2;
constexpr double HEADER_HEIGHT = 72;
constexpr double POP_UP_SIZE = 700;
constexpr double ALERT_BUTTON_WIDTH = CONTROL_SIZE * 3;
constexpr double CALLOUT_ARROW_OVERLAP = 5;
constexpr double SCROLL_BAR_GUTTER = 4;
constexpr double DROPDOWN_MAX_HEIGHT = 300;
constexpr double DROPDOWN_GAP = 4;

// Each word ends a texture name, so it must match the assets: "callout_arrow_" with Side::Left
// gives "callout_arrow_left".
constexpr std::pair<Side, const char*> CALLOUT_EDGES[] = {
    {Side::Top, "top"}, {Side::Right, "right"}, {Side::Bottom, "bottom"}, {Side::Left, "left"}};

// Makes a new image on each call, so no two controls share a skin object. The grid is fixed here,
// so the texture passed must be one of the background_*_border family.
Ref<Image> borderedBackground(std::string_view texture = "background_light_border") {
    return make<Image>(keshTexture(texture), BACKGROUND_SCALE9_GRID);
}

// A padding of 0 replaces the default of -2. Lists, panels and alerts pass through here as well,
// so a change reaches them all.
void styleScroller(ScrollContainer& scroller) {
    addFocusIndicator(scroller, 0);
}

// The bar's direction is read once, here, to choose thumb and padding, so it has to be set before
// the style runs. The padding is 4 on three sides; the fourth, above a horizontal bar and left of
// a vertical one, is 0, so that the thumb sits close to content on that side.
void styleScrollBar(ScrollBar& bar) {
    if (bar.direction() == Axis::Horizontal) {
        auto thumb = make<Image>(keshTexture("horizontal_scroll_thumb"), HORIZONTAL_SCROLL_THUMB_SCALE9_GRID);
        thumb->setWidth(GUTTER);
        bar.setThumbSkin(thumb);
        bar.setPadding({.all = SCROLL_BAR_GUTTER, .top = 0});
    } else {
        auto thumb = make<Image>(keshTexture("vertical_scroll_thumb"), VERTICAL_SCROLL_THUMB_SCALE9_GRID);
        thumb->setHeight(GUTTER);
        bar.setThumbSkin(thumb);
        bar.setPadding({.all = SCROLL_BAR_GUTTER, .left = 0});
    }
}

void styleDropDown(List& list) {
    styleScroller(list);
    list.setBackgroundSkin(borderedBackground());
    list.setPadding(CONTROL_GUTTER);
    list.setMaxHeight(DROPDOWN_MAX_HEIGHT);
    // The items get their look through this name, not here, so the name must stay the same as the
    // one their style is registered under.
    list.setItemStyleName(DROPDOWN_ITEM);
    list.setLayout(VerticalLayout{.gap = DROPDOWN_GAP, .stretch = true});
}

// Texture and grid belong together: a grid measured for another texture would stretch its corners.
// The outer padding equals the border's thickness and is separate from the padding around the
// content.
void stylePanelWith(Panel& panel, std::string_view texture, Rect grid) {
    styleScroller(panel);
    panel.setBackgroundSkin(make<Image>(keshTexture(texture), grid));
    panel.setPadding(SMALL_GUTTER);
    panel.setOuterPadding(BORDER_SIZE);
}

void stylePanel(Panel& panel) {
    stylePanelWith(panel, "panel_background_regular", PANEL_REGULAR_SCALE9_GRID);
}

// Sets everything but a background, so that an alert's header can let the alert's own panel show
// through, while styleHeader adds one on top of this.
void styleBareHeader(Header& header, Color titleColor) {
    setFormats(header, titleFormat(FONT_SIZE_EXTRA_LARGE, titleColor));
    header.setHeight(HEADER_HEIGHT);
    // The gutter above keeps a title in the game's faces clear of the top edge of the panel that it heads.
    header.setPadding({.all = SMALL_GUTTER, .bottom = GUTTER});
    header.setGap(SMALL_GUTTER);
}

void styleHeader(Header& header) {
    styleBareHeader(header, LIGHT_TEXT_COLOR);
    auto background = make<Image>(keshTexture("header_background"), PANEL_HEADER_SCALE9_GRID);
    // A skin's size counts towards its control's least size. The grid alone spans 100 of the
    // texture's width, so the 44 given here lets a header be narrower than its texture; the height
    // matches the one set on the header.
    background->setSize(GRID_SIZE, HEADER_HEIGHT);
    header.setBackgroundSkin(background);
}

void styleAlert(Alert& alert) {
    // Has to come first: it sets the padding to 15, which the call below raises to 25.
    stylePanel(alert);
    // The message stands in the middle, under the title, in either direction of writing.
    TextFormat message = titleFormat(FONT_SIZE_LARGE);
    message.align = HAlign::Center;
    alert.setTextFormat(message);
    alert.setPadding(GUTTER);
    alert.setGap(SMALL_GUTTER);
    alert.setMaxWidth(POP_UP_SIZE);
    alert.setMaxHeight(POP_UP_SIZE);
}

void styleAlertButtons(ButtonGroup& group) {
    group.setGap(GUTTER);
    group.setPadding(GUTTER);
    group.setButtonStyleName(ALERT_BUTTON);
    // The least width is 60 * 3 = 180, so short labels still give buttons of equal width.
    group.setButtonMinWidth(ALERT_BUTTON_WIDTH);
    // Reversed for languages written from the right, so that the first button stands where the
    // reading starts.
    group.setReversed(isRightToLeft());
}

// `arrows` is a prefix and must end just before the edge's word. All four textures are fetched at
// once, because the edge that will carry the arrow is not known here.
void styleCalloutWith(Callout& callout, std::string_view background, std::string_view arrows) {
    callout.setBackgroundSkin(borderedBackground(background));
    for (const auto& [edge, word] : CALLOUT_EDGES)
        callout.setArrowSkin(edge, make<Image>(keshTexture(concat(arrows, word))));
    // A negative gap pushes the arrow 5 into the background, so that its foot covers the border
    // there.
    callout.setArrowGap(-CALLOUT_ARROW_OVERLAP);
    callout.setPadding(SMALL_GUTTER);
    callout.setStagePadding(SMALL_GUTTER);
}

void styleCallout(Callout& callout) {
    styleCalloutWith(callout, "background_light_border", "callout_arrow_");
}

void styleTextCallout(TextCallout& callout) {
    styleCallout(callout);
    callout.setTextFormat(bodyFormat(FONT_SIZE_REGULAR));
}

// Differs from styleTextCallout in its textures alone. It sets the whole look itself, so a change
// to the text format there has to be repeated here.
void styleErrorCallout(TextCallout& callout) {
    styleCalloutWith(callout, "background_danger_border", "danger_callout_arrow_");
    callout.setTextFormat(bodyFormat(FONT_SIZE_REGULAR));
}

void styleToast(Toast& toast) {
    toast.setBackgroundSkin(borderedBackground());
    toast.setTextFormat(bodyFormat(FONT_SIZE_REGULAR));
    // A fixed width, where an alert has only an upper limit of the same 700.
    toast.setWidth(POP_UP_SIZE);
    toast.setPadding(GUTTER);
    toast.setGap(SMALL_GUTTER);
}

void styleToastActions(ButtonGroup& group) {
    group.setGap(SMALL_GUTTER);
    group.setButtonStyleName(TOAST_ACTION_BUTTON);
    group.setReversed(isRightToLeft());
}

}  // namespace

// Registers functions to be run when a control is styled, so textures and the direction of writing
// are read then and not at this call. A default serves a control type as a whole; the others are
// chosen by name.
void defineContainerStyles(StyleRegistry& registry) {
    registry.define<LayoutGroup>(styles::TRANSPARENT_BACKGROUND_LAYOUT_GROUP,
                                 [](LayoutGroup& group) { group.setBackgroundSkin(invisibleSkin(GRID_SIZE)); });
    registry.defineDefault<ScrollContainer>(styleScroller);
    registry.defineDefault<ScrollBar>(styleScrollBar);
    registry.define<List>(styles::PICKER_LIST_LIST, styleDropDown);

    registry.defineDefault<Header>(styleHeader);
    registry.defineDefault<PanelScreen>(styleScroller);
    registry.defineDefault<Panel>(stylePanel);
    // Its column stands where the reading starts.
    registry.define<Panel>(styles::LEFT_RIGHT_PANEL, [](Panel& panel) {
        // The choice is made per panel as it is styled, so a panel keeps its side if the language
        // changes later.
        stylePanelWith(panel, isRightToLeft() ? "panel_background_right_left" : "panel_background_left_right",
                       PANEL_LEFT_RIGHT_SCALE9_GRID);
    });
    registry.define<Panel>(styles::TOP_BOTTOM_PANEL, [](Panel& panel) {
        stylePanelWith(panel, "panel_background_top_bottom", PANEL_TOP_BOTTOM_SCALE9_GRID);
    });

    registry.defineDefault<Alert>(styleAlert);
    registry.define<Header>(styles::ALERT_HEADER,
                            [](Header& header) { styleBareHeader(header, LIGHT_BLUE_TEXT_COLOR); });
    registry.define<ButtonGroup>(styles::ALERT_BUTTON_GROUP, styleAlertButtons);

    registry.defineDefault<Callout>(styleCallout);
    registry.defineDefault<TextCallout>(styleTextCallout);
    registry.define<TextCallout>(styles::TEXT_INPUT_ERROR_CALLOUT, styleErrorCallout);
    registry.defineDefault<Toast>(styleToast);
    registry.define<ButtonGroup>(styles::TOAST_ACTIONS, styleToastActions);
}

}  // namespace brannoc::KeshTheme
