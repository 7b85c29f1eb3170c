// The theme's controls that take or show a value: checks, switches, text inputs, labels, bars and page dots.
#include "client/lang/LanguageLoader.h"
#include "client/stage/Assets.h"
#include "client/ui/theme/ThemeParts.h"
#include "platform/controls/PageIndicator.h"
#include "platform/controls/ProgressBar.h"
#include "platform/controls/TextInput.h"
#include "platform/controls/ToggleButton.h"
#include "platform/controls/ToggleSwitch.h"
#include "platform/core/Numbers.h"
#include "platform/display/text/FontFamily.h"

namespace brannoc::KeshTheme {
namespace {

using Look = StateSkin::Look;

constexpr double SWITCH_WIDTH = CONTROL_SIZE * 2.5;
constexpr double PAGE_INDICATOR_TOUCH_SIZE = 40;
// Fades the normal textures of the progress bar, so it needs no textures of its own for the
// disabled state.
constexpr double DISABLED_SKIN_ALPHA = 0.5;

/// The textures of a control that can be selected, by name.
struct SelectableSkin {
    // Names are kept instead of textures, so the sets below can be constants that exist before the
    // assets are loaded. They are filled by position: two names in the wrong order would still
    // compile and show the wrong picture.
    const char* up;
    const char* down;
    const char* disabled;
    const char* selected;
    const char* downAndSelected;
    const char* disabledAndSelected;

    // Fetches the textures at the time of the call and returns a new Look. Grid and sizes are left
    // at their defaults, for the caller to fill in on its own copy.
    Look look() const {
        return {.up = keshTexture(up),
                .down = keshTexture(down),
                .disabled = keshTexture(disabled),
                .selected = keshTexture(selected),
                .downAndSelected = keshTexture(downAndSelected),
                .disabledAndSelected = keshTexture(disabledAndSelected)};
    }
};

constexpr SelectableSkin CHECK_BOX{"check_up",          "check_down",          "check_disabled",
                                   "check_selected_up", "check_selected_down", "check_disabled"};
// An unselected box looks the same pressed or not, since the first two names are equal, and a
// selected one keeps its look when disabled.
constexpr SelectableSkin DANGER_CHECK_BOX{"check_danger_up",
                                          "check_danger_up",
                                          "check_disabled",
                                          "check_danger_selected_up",
                                          "check_danger_selected_down",
                                          "check_danger_selected_up"};
// Shares the unselected pictures with the check box and differs from it only once selected.
constexpr SelectableSkin RADIO_BOX{"check_up",          "check_down",          "check_disabled",
                                   "radio_selected_up", "radio_selected_down", "radio_selected_disabled"};
// The track repeats its normal pictures when disabled, so it goes on showing on or off, while the
// thumb has one disabled picture for both. Together they tell the two states apart.
constexpr SelectableSkin SWITCH_TRACK{"toggle_track_off_up", "toggle_track_off_down", "toggle_track_off_up",
                                      "toggle_track_on_up",  "toggle_track_on_down",  "toggle_track_on_up"};
constexpr SelectableSkin SWITCH_THUMB{"toggle_thumb_off_up", "toggle_thumb_off_down", "toggle_thumb_dis",
                                      "toggle_thumb_on_up",  "toggle_thumb_on_down",  "toggle_thumb_dis"};

// Serves checks and radios alike. The icon is the visible box; the invisible skin only gives the
// control its size of 60 and its touches.
void styleCheck(Button& check, const SelectableSkin& box) {
    check.setSkin(invisibleSkin(CONTROL_SIZE));
    addFocusIndicator(check);
    // Must come before applyButtonTypography, which ends by centring the icon that it finds on the
    // button.
    check.setIcon(make<StateSkin>(box.look()));
    const TextFormat format = bodyFormat(FONT_SIZE_REGULAR);
    applyButtonTypography(check, format, disabled(format));
    // The box stands where the reading starts and the text follows it, so this has to agree with
    // startSide() below.
    check.setIconPosition(isRightToLeft() ? IconPosition::Right : IconPosition::Left);
    check.setHorizontalAlign(startSide());
    check.setGap(CONTROL_GUTTER);
    check.setMinGap(CONTROL_GUTTER);
    check.setMinTouchSize(GRID_SIZE, GRID_SIZE);
}

// Formats the two labels only; track and thumb are buttons with styles of their own.
void styleSwitch(ToggleSwitch& toggle) {
    addFocusIndicator(toggle);
    const TextFormat off = bodyFormat(FONT_SIZE_REGULAR);
    toggle.setOffFormat(off);
    toggle.setOffFormat(disabled(off), ControlState::Disabled);
    toggle.setOnFormat(bodyFormat(FONT_SIZE_REGULAR, SELECTED_TEXT_COLOR));
    // Made from `off` as well: disabled() replaces the colour, so the orange of the selected text
    // would be lost in any case.
    toggle.setOnFormat(disabled(off), ControlState::Disabled);
}

void styleSwitchTrack(Button& track) {
    Look look = SWITCH_TRACK.look();
    look.grid = BACKGROUND_SCALE9_GRID;
    // The track is 60 * 2.5 = 150 wide. With a thumb of 60, that leaves at most 90 for the thumb
    // to travel.
    look.size = {SWITCH_WIDTH, CONTROL_SIZE};
    track.setSkin(make<StateSkin>(std::move(look)));
    track.setShowsLabel(false);
}

void styleSwitchThumb(Button& thumb) {
    Look look = SWITCH_THUMB.look();
    look.size = {CONTROL_SIZE, CONTROL_SIZE};
    // The least size equals the size, which keeps the thumb from being squeezed out of its square.
    // It has no grid, as it is not meant to stretch.
    look.minSize = {CONTROL_SIZE, CONTROL_SIZE};
    thumb.setSkin(make<StateSkin>(std::move(look)));
    thumb.setShowsLabel(false);
    thumb.setMinTouchSize(GRID_SIZE, GRID_SIZE);
}

// One skin carries the normal, focused and error backgrounds, so the input changes its look
// without being styled again. It starts at 156 by 60 and may shrink to 60 by 60.
void styleTextInput(TextInput& input) {
    input.setBackgroundSkin(make<StateSkin>(Look{.up = keshTexture("background_dark_border"),
                                                 .focused = keshTexture("background_focused"),
                                                 .error = keshTexture("background_danger_border"),
                                                 .grid = BACKGROUND_SCALE9_GRID,
                                                 .size = {WIDE_CONTROL_SIZE, CONTROL_SIZE},
                                                 .minSize = {CONTROL_SIZE, CONTROL_SIZE}}));

    // The plain font shows what was typed in its own case, and needs no correction.
    const TextFormat prompt = bodyFormat(FONT_SIZE_REGULAR);
    // Size, colour and side are taken from the prompt, so that typed text appears in the place and
    // manner of the prompt it replaces.
    setFormats(input, {.font = FONT_PLAIN, .size = prompt.size, .color = prompt.color, .align = prompt.align});
    // setFormats reaches only the text format, so the prompt's normal and disabled formats are set
    // one by one.
    input.setPromptFormat(prompt);
    input.setPromptFormat(disabled(prompt), ControlState::Disabled);
    input.setMinTouchSize(GRID_SIZE, GRID_SIZE);
    input.setPadding({.horizontal = SMALL_GUTTER, .vertical = CONTROL_GUTTER});
}

// Turns the font's correction, which bodyFormat and titleFormat store as leading, into whole units
// of padding: 2.5 becomes 3. A format built in another way, with no leading, gets no correction.
void styleLabel(Label& label, const TextFormat& format) {
    setFormats(label, format);
    label.setPaddingTop(roundHalfUp(format.leading));
}

// Only `name` is looked up first. The fallback is used unchecked, so it must be a texture that the
// assets hold.
Texture textureOr(std::string_view name, std::string_view fallback) {
    return keshTexture(assetsKesh().hasTexture(name) ? name : fallback);
}

void styleProgressBar(ProgressBar& bar) {
    // The bar's grid suits the fallbacks too: it stretches 12 to 18 on each axis, inside the 10 to
    // 20 that their own grid stretches, so their borders stay whole.
    const Texture back = textureOr("progressbar_background", "background_dark_border");
    const Texture fill = textureOr("progressbar_bar", "background_light_border");
    // Builds a separate image per call, because the normal and disabled backgrounds need different
    // alphas. Only the length along the bar is set; the thickness stays the texture's. The
    // direction is read here, so it must be set before the bar is styled.
    const auto background = [&](double alpha) {
        auto image = make<Image>(back, PROGRESS_BAR_SCALE9_GRID);
        if (bar.direction() == Axis::Vertical)
            image->setHeight(WIDE_CONTROL_SIZE);
        else
            image->setWidth(WIDE_CONTROL_SIZE);
        image->setAlpha(alpha);
        return image;
    };
    bar.setBackgroundSkin(background(1));
    bar.setDisabledBackgroundSkin(background(DISABLED_SKIN_ALPHA));
    bar.setFillSkin(make<Image>(fill, PROGRESS_BAR_SCALE9_GRID));
    // A second image again, since fading the first would fade the normal fill as well.
    auto disabledFill = make<Image>(fill, PROGRESS_BAR_SCALE9_GRID);
    disabledFill->setAlpha(DISABLED_SKIN_ALPHA);
    bar.setDisabledFillSkin(disabledFill);
}

void stylePageIndicator(PageIndicator& indicator) {
    indicator.setSymbols(keshTexture("page_indicator"), keshTexture("page_indicator_selected"));
    indicator.setGap(SMALL_GUTTER);
    indicator.setPadding(SMALL_GUTTER);
    // The least touch size is that of the whole row of dots, not of each dot.
    indicator.setMinTouchSize(PAGE_INDICATOR_TOUCH_SIZE, PAGE_INDICATOR_TOUCH_SIZE);
}

}  // namespace

// Each function runs when a control is styled. The lambdas supply the extra argument that the
// registry cannot pass.
void defineInputStyles(StyleRegistry& registry) {
    registry.defineDefault<Check>([](Check& check) { styleCheck(check, CHECK_BOX); });
    registry.define<Check>(styles::DANGER_CHECK, [](Check& check) { styleCheck(check, DANGER_CHECK_BOX); });
    registry.defineDefault<Radio>([](Radio& radio) { styleCheck(radio, RADIO_BOX); });

    registry.defineDefault<ToggleSwitch>(styleSwitch);
    registry.define<ToggleButton>(styles::SETTINGS_TOGGLE_TRACK, styleSwitchTrack);
    registry.define<ToggleButton>(styles::SETTINGS_TOGGLE_THUMB, styleSwitchThumb);

    // The format is made inside the lambda on purpose: made outside, it would fix the fonts of the
    // language current at installation for every later label.
    registry.defineDefault<Label>([](Label& label) { styleLabel(label, bodyFormat(FONT_SIZE_REGULAR)); });
    registry.define<Label>(styles::HEADING_LABEL,
                           [](Label& label) { styleLabel(label, titleFormat(FONT_SIZE_LARGE)); });
    registry.define<Label>(styles::DETAIL_LABEL, [](Label& label) { styleLabel(label, bodyFormat(FONT_SIZE_SMALL)); });

    registry.defineDefault<TextInput>(styleTextInput);
    registry.defineDefault<ProgressBar>(styleProgressBar);
    registry.defineDefault<PageIndicator>(stylePageIndicator);
}

}  // namespace brannoc::KeshTheme
