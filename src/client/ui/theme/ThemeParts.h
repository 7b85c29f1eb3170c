// The sizes and pieces that the theme's styles share. Views need only KeshTheme.h.
#pragma once

#include "client/ui/theme/KeshTheme.h"
#include "platform/controls/Button.h"
#include "platform/controls/StateSkin.h"

namespace brannoc::KeshTheme {

inline constexpr double GRID_SIZE = 44;
inline constexpr double CONTROL_SIZE = 60;
inline constexpr double WIDE_CONTROL_SIZE = 156;
inline constexpr double GUTTER = 25;
inline constexpr double SMALL_GUTTER = 15;
inline constexpr double CONTROL_GUTTER = 6;
inline constexpr double FOCUS_PADDING = -2;

inline constexpr const char* ALERT_BUTTON = "kesh-alert-button";
inline constexpr const char* TOAST_ACTION_BUTTON = "kesh-toast-action-button";
inline constexpr const char* DROPDOWN_ITEM = "kesh-dropdown-item";

TextFormat disabled(TextFormat format);

/// Gives any control with a text its format, and the same in grey for when it is disabled.
template <class TextControl>
void setFormats(TextControl& control, const TextFormat& format) {
    control.setTextFormat(format);
    control.setTextFormat(disabled(format), ControlState::Disabled);
}

/// The side on which the current language starts a line.
HAlign startSide();

/// Gives a control its least size and its touches, and shows nothing.
Ref<DisplayObject> invisibleSkin(double size);

void addFocusIndicator(Control& control, double padding = FOCUS_PADDING);

void defineButtonStyles(StyleRegistry& registry);
void defineInputStyles(StyleRegistry& registry);
void defineContainerStyles(StyleRegistry& registry);

}  // namespace brannoc::KeshTheme
