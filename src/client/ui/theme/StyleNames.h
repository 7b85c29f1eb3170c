// The names by which views choose one of the theme's looks, besides those that the controls bring themselves.
#pragma once

namespace brannoc::styles {

// Bright buttons with dark labels. The default button, `CALL_TO_ACTION_BUTTON` and `DANGER_BUTTON` are of this family
// too.
inline constexpr const char* POSITIVE_BUTTON = "CUSTOM_STYLE_NAME_POSITIVE_BUTTON";
inline constexpr const char* COSMETICS_BUTTON = "CUSTOM_STYLE_NAME_COSMETICS_BUTTON";
inline constexpr const char* PASSIVE_BUTTON = "CUSTOM_STYLE_NAME_PASSIVE_BUTTON";

// Deep buttons with light labels.
inline constexpr const char* SIMPLE_BUTTON = "CUSTOM_STYLE_NAME_SIMPLE_BUTTON";
inline constexpr const char* SIMPLE_NEON_BUTTON = "CUSTOM_STYLE_NAME_SIMPLE_NEON_BUTTON";
inline constexpr const char* SIMPLE_CALL_TO_ACTION_BUTTON = "CUSTOM_STYLE_NAME_SIMPLE_CALL_TO_ACTION_BUTTON";
inline constexpr const char* SIMPLE_POSITIVE_BUTTON = "CUSTOM_STYLE_NAME_SIMPLE_POSITIVE_BUTTON";
inline constexpr const char* SIMPLE_PREMIUM_BUTTON = "CUSTOM_STYLE_NAME_SIMPLE_PREMIUM_BUTTON";
inline constexpr const char* SIMPLE_DANGER_BUTTON = "CUSTOM_STYLE_NAME_SIMPLE_DANGER_BUTTON";
inline constexpr const char* SIMPLE_GRAY_BUTTON = "CUSTOM_STYLE_NAME_SIMPLE_GRAY_BUTTON";
inline constexpr const char* CHALLENGE_HEADER_BUTTON = "CUSTOM_STYLE_NAME_CHALLENGE_HEADER_BUTTON";

// The deep buttons at a third of their height.
inline constexpr const char* SMALL_BUTTON = "CUSTOM_STYLE_NAME_SIMPLE_SMALL_BUTTON";
inline constexpr const char* SMALL_DANGER_BUTTON = "CUSTOM_STYLE_NAME_SIMPLE_SMALL_DANGER_BUTTON";
inline constexpr const char* SMALL_POSITIVE_BUTTON = "CUSTOM_STYLE_NAME_SMALL_POSITIVE_BUTTON";
inline constexpr const char* SMALL_PREMIUM_BUTTON = "CUSTOM_STYLE_NAME_SMALL_PREMIUM_BUTTON";
inline constexpr const char* SMALL_CALL_TO_ACTION_BUTTON = "CUSTOM_STYLE_NAME_SMALL_CALL_TO_ACTION_BUTTON";

// Bright buttons inside an outline, for a screen's main action.
inline constexpr const char* STROKE_BUTTON = "CUSTOM_STYLE_NAME_STROKE_BUTTON";
inline constexpr const char* CALL_TO_ACTION_STROKE_BUTTON = "CUSTOM_STYLE_NAME_CALL_TO_ACTION_STROKE_BUTTON";
inline constexpr const char* SPECIAL_OFFER_BUTTON = "CUSTOM_STYLE_NAME_SPECIAL_OFFER_BUTTON";

// Other buttons.
inline constexpr const char* BACK_BUTTON = "CUSTOM_STYLE_NAME_BACK_BUTTON";
inline constexpr const char* DANGER_BACK_BUTTON = "CUSTOM_STYLE_NAME_DANGER_BACK_BUTTON";
/// The same, drawn from the search's own pages.
inline constexpr const char* SEARCH_BACK_BUTTON = "CUSTOM_STYLE_NAME_SEARCH_BACK_BUTTON";
inline constexpr const char* ORANGE_WIREFRAME_BUTTON = "CUSTOM_STYLE_NAME_ORANGE_WIREFRAME_BUTTON";
inline constexpr const char* TRANSPARENT_BUTTON = "CUSTOM_STYLE_NAME_TRANSPARENT_BUTTON";
inline constexpr const char* SIMPLE_TOGGLE_BUTTON = "CUSTOM_STYLE_NAME_SIMPLE_TOGGLE_BUTTON";
inline constexpr const char* SQUARE_TOGGLE_BUTTON = "CUSTOM_STYLE_NAME_SQUARE_TOGGLE_BUTTON";

// Other controls.
inline constexpr const char* DANGER_CHECK = "CUSTOM_STYLE_NAME_DANGER_CHECK";
inline constexpr const char* SETTINGS_TOGGLE_TRACK = "CUSTOM_STYLE_NAME_SETTINGS_TOGGLE_TRACK";
inline constexpr const char* SETTINGS_TOGGLE_THUMB = "CUSTOM_STYLE_NAME_SETTINGS_TOGGLE_THUMB";
inline constexpr const char* TRANSPARENT_BACKGROUND_LAYOUT_GROUP =
    "CUSTOM_STYLE_NAME_TRANSPARENT_BACKGROUND_LAYOUT_GROUP";
inline constexpr const char* LEFT_RIGHT_PANEL = "CUSTOM_STYLE_NAME_LEFT_RIGHT_PANEL";
inline constexpr const char* TOP_BOTTOM_PANEL = "CUSTOM_STYLE_NAME_TOP_BOTTOM_PANEL";

}  // namespace brannoc::styles
