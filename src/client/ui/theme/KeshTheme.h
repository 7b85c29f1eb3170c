// The one look of all controls. Views choose among its styles by the names in StyleNames.h.
#pragma once

#include <optional>

#include "client/ui/theme/StyleNames.h"
#include "platform/controls/StyleRegistry.h"
#include "platform/display/text/TextFormat.h"

namespace brannoc {

class Button;

namespace KeshTheme {

inline constexpr int FONT_SIZE_SMALL = 14;
inline constexpr int FONT_SIZE_REGULAR = 18;
inline constexpr int FONT_SIZE_BUTTON = 22;
inline constexpr int FONT_SIZE_LARGE = 28;
inline constexpr int FONT_SIZE_EXTRA_LARGE = 36;

inline constexpr Color PRIMARY_BACKGROUND_COLOR = 0x10031C;
inline constexpr Color LIGHT_TEXT_COLOR = 0xE5E5E5;
inline constexpr Color LIGHT_BLUE_TEXT_COLOR = 0x65C4E5;
inline constexpr Color SELECTED_TEXT_COLOR = 0xD18726;
inline constexpr Color LIGHT_DISABLED_TEXT_COLOR = 0x656565;

// The nine-slice grids of the textures that views also stretch themselves.
inline constexpr Rect BACKGROUND_SCALE9_GRID{10, 10, 10, 10};         // background_*_border
inline constexpr Rect FOCUS_INDICATOR_SCALE9_GRID{5, 5, 1, 1};        // background_focused
inline constexpr Rect SIMPLE_BUTTON_SCALE9_GRID{20, 20, 26, 26};      // button_simple_*, button_toggle_*
inline constexpr Rect REGULAR_BUTTON_SCALE9_GRID{30, 8, 20, 50};      // button_regular_*
inline constexpr Rect PANEL_HEADER_SCALE9_GRID{10, 10, 90, 20};       // header_background
inline constexpr Rect PANEL_REGULAR_SCALE9_GRID{20, 20, 218, 98};     // panel_background_regular
inline constexpr Rect PANEL_TOP_BOTTOM_SCALE9_GRID{20, 76, 218, 40};  // panel_background_top_bottom
inline constexpr Rect PANEL_LEFT_RIGHT_SCALE9_GRID{200, 26, 40, 90};  // panel_background_left_right
inline constexpr Rect PROGRESS_BAR_SCALE9_GRID{12, 12, 6, 6};         // progressbar_*
inline constexpr Rect TEXT_RIBBON_SCALE9_GRID{5, 5, 115, 20};         // text_ribbon_bg*
inline constexpr Rect LIST_ENTRY_SCALE9_GRID{30, 30, 200, 1};         // leaderboard_entry_bg_*
inline constexpr Rect FLAT_PANEL_SCALE9_GRID{30, 30, 200, 1};         // flat_panel_bg

/// A pop-up of this name stays when its overlay is tapped.
inline constexpr const char* POPUP_NAME_NO_OVERLAY_CLOSE = "no_overlay_close";

/// Call once the lobby's assets have loaded. A control takes the fonts and the direction of the language that is
/// current when it is styled, and keeps them.
void install();

/// Formats for controls, in the current language's fonts and direction.
TextFormat bodyFormat(int size, Color color = LIGHT_TEXT_COLOR);
TextFormat titleFormat(int size, Color color = LIGHT_TEXT_COLOR);

/// Gives a button its formats, with the padding that centres their font.
void applyButtonTypography(Button& button, TextFormat normal, std::optional<TextFormat> disabled = {});

/// Call again after changing the button's icon or its vertical padding.
void centerButtonContentVertically(Button& button, double iconArtworkOffset = 0);

}  // namespace KeshTheme
}  // namespace brannoc
