// The theme's buttons, toggle buttons and pickers.
#include <numbers>

#include "client/lang/LanguageLoader.h"
#include "client/stage/Assets.h"
#include "client/ui/theme/ThemeParts.h"
#include "platform/controls/ButtonGroup.h"
#include "platform/controls/List.h"
#include "platform/controls/ToggleButton.h"
#include "platform/core/Text.h"

namespace brannoc::KeshTheme {
namespace {

using Look = StateSkin::Look;

// A grid marks the part of a texture that stretches. Here that is a square of 14 pixels, 26 in
// from the left and the top, and the borders around it keep their size.
constexpr Rect SPECIAL_BUTTON_SCALE9_GRID{26, 26, 14, 14};
constexpr Rect WIREFRAME_SCALE9_GRID{15, 15, 20, 20};
// Both back button grids begin at the top edge and leave the first 38 pixels at the left
// unstretched; only the 8 pixels after them widen with the button.
constexpr Rect BACK_BUTTON_SCALE9_GRID{38, 0, 8, 66};
constexpr Rect DANGER_BACK_BUTTON_SCALE9_GRID{38, 0, 8, 74};

constexpr Color BRIGHT_BUTTON_TEXT_COLOR = COLOR_BLACK;
constexpr double DEFAULT_BUTTON_WIDTH = CONTROL_SIZE * 1.5;
constexpr double ALERT_BUTTON_MIN_WIDTH = CONTROL_SIZE * 2;
constexpr double SMALL_BUTTON_HEIGHT = 20;
constexpr double SMALL_BUTTON_PADDING = 2;
constexpr Extent SQUARE_TOGGLE_MIN_SIZE{40, 48};
constexpr double SQUARE_TOGGLE_ICON_OFFSET = -4;
constexpr double PICKER_ITEM_HEIGHT = 48;
constexpr double PICKER_LIST_GAP = 4;

/// A style name, and the word for its colour in the names of textures.
struct Coloring {
    const char* style;
    const char* color;
};

// The second word becomes part of texture names: "orange" asks for button_regular_up_orange and
// button_regular_down_orange, so a new row needs both textures.
constexpr Coloring REGULAR_BUTTONS[] = {
    {styles::CALL_TO_ACTION_BUTTON, "orange"}, {styles::DANGER_BUTTON, "red"},   {styles::POSITIVE_BUTTON, "green"},
    {styles::COSMETICS_BUTTON, "purple"},      {styles::PASSIVE_BUTTON, "gray"},
};
constexpr Coloring SIMPLE_BUTTONS[] = {
    {styles::SIMPLE_BUTTON, "blue"},
    {styles::SIMPLE_NEON_BUTTON, "neon"},
    {styles::SIMPLE_CALL_TO_ACTION_BUTTON, "orange"},
    {styles::SIMPLE_POSITIVE_BUTTON, "green"},
    {styles::SIMPLE_PREMIUM_BUTTON, "purple"},
    {styles::SIMPLE_DANGER_BUTTON, "red"},
    {styles::SIMPLE_GRAY_BUTTON, "gray"},
};
// These are drawn with the same button_simple textures as the table above, so a colour used here
// has to exist in that family.
constexpr Coloring SMALL_BUTTONS[] = {
    {styles::SMALL_BUTTON, "blue"},
    {styles::SMALL_DANGER_BUTTON, "red"},
    {styles::SMALL_POSITIVE_BUTTON, "green"},
    {styles::SMALL_PREMIUM_BUTTON, "purple"},
    {styles::SMALL_CALL_TO_ACTION_BUTTON, "orange"},
};
// Unlike the other families, each colour here also needs a disabled texture of its own.
constexpr Coloring STROKE_BUTTONS[] = {
    {styles::STROKE_BUTTON, "blue"},
    {styles::CALL_TO_ACTION_STROKE_BUTTON, "orange"},
    {styles::SPECIAL_OFFER_BUTTON, "magenta"},
};

// Sets no textures for the selected states, which toggleLook adds. Size and minimum start out
// equal, so a style that wants another height, as styleSmall does, has to change both.
Look buttonLook(std::string_view up, std::string_view down, std::string_view disabled, Rect grid) {
    return {.up = keshTexture(up),
            .down = keshTexture(down),
            .disabled = keshTexture(disabled),
            .grid = grid,
            .size = {CONTROL_SIZE, CONTROL_SIZE},
            .minSize = {CONTROL_SIZE, CONTROL_SIZE}};
}

/// A member of one of the families whose buttons all turn grey when they are disabled.
Look familyLook(std::string_view family, std::string_view color, Rect grid) {
    // For "button_simple" and "red" the disabled texture is button_simple_up_gray, whatever the
    // colour.
    return buttonLook(concat(family, "_up_", color), concat(family, "_down_", color), concat(family, "_up_gray"), grid);
}

Look regularLook(std::string_view color) {
    return familyLook("button_regular", color, REGULAR_BUTTON_SCALE9_GRID);
}

Look simpleLook(std::string_view color) {
    return familyLook("button_simple", color, SIMPLE_BUTTON_SCALE9_GRID);
}

Look toggleLook() {
    // Up and down share one texture, so pressing a toggle does not change its skin; only being
    // selected or disabled does.
    Look look = buttonLook("button_toggle_diselected", "button_toggle_diselected", "button_toggle_diselected_dis",
                           SIMPLE_BUTTON_SCALE9_GRID);
    look.selected = look.downAndSelected = keshTexture("button_toggle_selected");
    look.disabledAndSelected = keshTexture("button_toggle_selected_dis");
    return look;
}

// The common ground of most styles here. It sets paddings, gaps and text formats, so a style that
// wants others has to set them after this call, or they are overwritten.
void styleButton(Button& button, Ref<DisplayObject> skin, const TextFormat& format) {
    button.setSkin(std::move(skin));
    // The second format is for the disabled state and is derived from the first, so both keep the
    // same font and size.
    applyButtonTypography(button, format, disabled(format));
    addFocusIndicator(button);
    button.setPaddingLeft(CONTROL_GUTTER);
    button.setPaddingRight(CONTROL_GUTTER);
    button.setGap(SMALL_GUTTER);
    button.setMinGap(CONTROL_GUTTER);
    button.setMinTouchSize(GRID_SIZE, GRID_SIZE);
}

// Black text, for the bright skins; styleDeep differs only in leaving the text colour to
// titleFormat.
void styleBright(Button& button, Look look) {
    styleButton(button, make<StateSkin>(std::move(look)), titleFormat(FONT_SIZE_BUTTON, BRIGHT_BUTTON_TEXT_COLOR));
}

void styleDeep(Button& button, Look look) {
    styleButton(button, make<StateSkin>(std::move(look)), titleFormat(FONT_SIZE_BUTTON));
}

// The three styles that use this differ only in how narrow the button may become; each starts at
// one and a half times the control size.
void styleDefault(Button& button, double minWidth) {
    Look look = regularLook("blue");
    look.size.width = DEFAULT_BUTTON_WIDTH;
    look.minSize.width = minWidth;
    styleBright(button, std::move(look));
}

void styleRegular(Button& button, std::string_view color) {
    styleBright(button, regularLook(color));
}

void styleSimple(Button& button, std::string_view color) {
    styleDeep(button, simpleLook(color));
}

// Shrinks the simple look to a height of 20. The minimum touch size from styleButton stays, so the
// area that can be touched does not shrink along with the look.
void styleSmall(Button& button, std::string_view color) {
    Look look = simpleLook(color);
    look.size.height = look.minSize.height = SMALL_BUTTON_HEIGHT;
    styleButton(button, make<StateSkin>(std::move(look)), titleFormat(FONT_SIZE_SMALL));
    // Replaces the wider paddings and the gaps that styleButton has just set, which would take too
    // much of so small a button.
    button.setPaddingLeft(SMALL_BUTTON_PADDING);
    button.setPaddingRight(SMALL_BUTTON_PADDING);
    button.setGap(0);
    button.setMinGap(0);
}

void styleStroke(Button& button, std::string_view color) {
    // Blue gives button_special_up_blue, and button_special_up_blue_disabled when disabled,
    // instead of a shared grey texture.
    const std::string up = concat("button_special_up_", color);
    styleBright(button,
                buttonLook(up, concat("button_special_down_", color), up + "_disabled", SPECIAL_BUTTON_SCALE9_GRID));
}

// The family names the textures: "search_back" with "red" uses search_back_up_red, and
// search_back_up_gray when disabled.
void styleBack(Button& button, std::string_view color, Rect grid, std::string_view family = "button_back") {
    styleDeep(button, familyLook(family, color, grid));
    // Only the left side gets more room, whatever the direction of the language; the right keeps
    // styleButton's padding.
    button.setPaddingLeft(GUTTER + SMALL_GUTTER);
}

void styleWireframe(Button& button) {
    styleDeep(button, buttonLook("button_orange_wireframe_up", "button_orange_wireframe_down",
                                 "button_gray_wireframe_up", WIREFRAME_SCALE9_GRID));
}

void styleChallengeHeader(Button& button) {
    styleSimple(button, "blue");
    // Clears the paddings and the gap of the simple style, so the content may reach the button's
    // edges.
    button.setPadding(0);
    button.setGap(0);
    centerButtonContentVertically(button);
}

// Text without a visible skin. The invisible one still gives the button its size, and the minimum
// touch size from styleButton applies as well.
void styleQuiet(Button& button) {
    styleButton(button, invisibleSkin(CONTROL_SIZE), titleFormat(FONT_SIZE_REGULAR));
}

// Goes without styleButton, since with no label there is no typography to set. This also means
// that it adds no focus indicator, and that the minimum touch size has to be set here.
void styleTransparent(Button& button) {
    button.setSkin(invisibleSkin(CONTROL_SIZE));
    button.setShowsLabel(false);
    button.setMinTouchSize(GRID_SIZE, GRID_SIZE);
}

// Sets text formats only and leaves skin, padding and touch size alone. While pressed, the text
// changes from the selected colour to titleFormat's usual one.
void styleToastAction(Button& button) {
    applyButtonTypography(button, titleFormat(FONT_SIZE_REGULAR, SELECTED_TEXT_COLOR));
    button.setTextFormat(titleFormat(FONT_SIZE_REGULAR), ControlState::Down);
}

void styleToggle(Button& button) {
    styleDeep(button, toggleLook());
    // Comes after styleDeep, which sets the general formats, and adds one for the selected state
    // alone.
    button.setTextFormat(titleFormat(FONT_SIZE_BUTTON, LIGHT_BLUE_TEXT_COLOR), ControlState::Selected);
}

void styleSquareToggle(Button& button) {
    Look look = toggleLook();
    // Changes the minimum only; the initial size is still the control size from buttonLook.
    look.minSize = SQUARE_TOGGLE_MIN_SIZE;
    styleDeep(button, std::move(look));
    button.setShowsLabel(false);
    button.setPadding(0);
    // The negative offset lifts the icon by 4 pixels.
    button.setIconOffsetY(SQUARE_TOGGLE_ICON_OFFSET);
}

// Shared by the picker's button and the items of its list, so that their labels line up at the
// side where the language starts.
void stylePickerRow(Button& button) {
    styleSimple(button, "blue");
    button.setHorizontalAlign(startSide());
    button.setPaddingLeft(SMALL_GUTTER);
    button.setPaddingRight(SMALL_GUTTER);
}

void stylePickerButton(Button& button) {
    stylePickerRow(button);
    auto arrow = make<Image>(keshTexture("selection_arrow"));
    // A quarter turn, in radians.
    arrow->setRotation(std::numbers::pi / 2);
    button.setIcon(arrow);
    // The arrow sits at the end of the line, opposite the label, which stylePickerRow has put at
    // the start side.
    button.setIconPosition(isRightToLeft() ? IconPosition::Left : IconPosition::Right);
    // Lets the gap take up the spare width, so that label and arrow stand at opposite ends. The
    // minimum gap from styleButton is left in place.
    button.setGap(UNBOUNDED);
    centerButtonContentVertically(button);
}

void stylePickerItem(Button& item) {
    stylePickerRow(item);
    item.setHeight(PICKER_ITEM_HEIGHT);
}

// Registers one style for each row of a table. The lambda copies the function pointer and the
// colour's pointer, not a reference to the row; the colour is a string literal, which lasts as
// long as the program.
void defineFamily(StyleRegistry& registry, std::span<const Coloring> family, void (*style)(Button&, std::string_view)) {
    for (const Coloring& member : family) {
        registry.define<Button>(member.style, [style, color = member.color](Button& button) { style(button, color); });
    }
}

}  // namespace

// Ties the functions above to style names for the theme. A default applies to controls without a
// style name, and styles are registered by control type, which is why QUIET_BUTTON is defined once
// for Button and again for ToggleButton. A new colour of a known family needs only a row in its
// table; other styles need a line here.
void defineButtonStyles(StyleRegistry& registry) {
    registry.defineDefault<Button>([](Button& button) { styleDefault(button, CONTROL_SIZE); });
    registry.define<Button>(styles::BUTTON_GROUP_BUTTON, [](Button& button) { styleDefault(button, GRID_SIZE); });
    registry.define<Button>(ALERT_BUTTON, [](Button& button) { styleDefault(button, ALERT_BUTTON_MIN_WIDTH); });
    defineFamily(registry, REGULAR_BUTTONS, styleRegular);
    defineFamily(registry, SIMPLE_BUTTONS, styleSimple);
    defineFamily(registry, SMALL_BUTTONS, styleSmall);
    defineFamily(registry, STROKE_BUTTONS, styleStroke);
    registry.define<Button>(styles::BACK_BUTTON,
                            [](Button& button) { styleBack(button, "blue", BACK_BUTTON_SCALE9_GRID); });
    registry.define<Button>(styles::DANGER_BACK_BUTTON,
                            [](Button& button) { styleBack(button, "red", DANGER_BACK_BUTTON_SCALE9_GRID); });
    // Has the grid and the colour of the danger back button, but its own texture family.
    registry.define<Button>(styles::SEARCH_BACK_BUTTON, [](Button& button) {
        styleBack(button, "red", DANGER_BACK_BUTTON_SCALE9_GRID, "search_back");
    });
    registry.define<Button>(styles::ORANGE_WIREFRAME_BUTTON, styleWireframe);
    registry.define<Button>(styles::CHALLENGE_HEADER_BUTTON, styleChallengeHeader);
    registry.define<Button>(styles::QUIET_BUTTON, styleQuiet);
    registry.define<Button>(styles::TRANSPARENT_BUTTON, styleTransparent);
    registry.define<Button>(TOAST_ACTION_BUTTON, styleToastAction);

    registry.defineDefault<ToggleButton>(styleToggle);
    // The same look as the default, for views that ask for it by name.
    registry.define<ToggleButton>(styles::SIMPLE_TOGGLE_BUTTON, styleToggle);
    registry.define<ToggleButton>(styles::SQUARE_TOGGLE_BUTTON, styleSquareToggle);
    registry.define<ToggleButton>(styles::QUIET_BUTTON, styleQuiet);

    registry.defineDefault<ButtonGroup>([](ButtonGroup& group) { group.setGap(SMALL_GUTTER); });
    registry.defineDefault<PickerList>([](PickerList& picker) { picker.setListGap(PICKER_LIST_GAP); });
    // The button that opens a picker and the rows of its list are separate controls, so each needs
    // its own entry; both build on stylePickerRow.
    registry.define<Button>(styles::PICKER_LIST_BUTTON, stylePickerButton);
    registry.define<ListItem>(DROPDOWN_ITEM, stylePickerItem);
}

}  // namespace brannoc::KeshTheme
