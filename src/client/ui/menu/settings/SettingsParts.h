#pragma once

/// The building blocks of the settings screen. They mirror in right-to-left languages.

#include "platform/controls/Button.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/controls/ToggleSwitch.h"

namespace brannoc::settings {

inline constexpr double CONTENT_WIDTH = 992;
inline constexpr double COLUMN_GAP = 16;
inline constexpr double COLUMN_WIDTH = (CONTENT_WIDTH - COLUMN_GAP) / 2;

Ref<LayoutGroup> makeSectionHeader(std::string_view captionKey);
/// Two columns, filled row by row from where the reading starts.
Ref<LayoutGroup> makeGrid();
/// An empty `icon` gives none.
Ref<Button> makeOptionButton(std::string label, std::string_view icon, const char* style = nullptr);
Ref<Button> makeCloseButton();
Ref<LayoutGroup> makeCard(double width, double height);
Ref<LayoutGroup> makeToggleCard(std::string_view labelKey, bool on, std::function<void(bool on)> onChange);
/// A caption over two buttons.
Ref<LayoutGroup> makeRecoveryRow(std::string_view captionKey, Ref<Button> first, Ref<Button> second);

}  // namespace brannoc::settings
