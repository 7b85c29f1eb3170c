#pragma once

/// The texts that a TextBox passes through when it animates from one text to another.

#include <string>
#include <string_view>
#include <vector>

namespace brannoc {

/// Ten even steps from one number to the other. None if either text is not a number.
std::vector<std::string> countingFrames(std::string_view from, std::string_view to);

/// Types `to` over `from`, a character at a time. Frames are never empty or repeated, and hold no direction marks.
std::vector<std::string> morphingFrames(std::string_view from, std::string_view to);

}  // namespace brannoc
