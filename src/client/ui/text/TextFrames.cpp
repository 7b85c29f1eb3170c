/*
 * Works out all the texts of an animation in advance, either by counting between two numbers or by
 * typing one text over another. Neither list is sure to end on the exact target, so the caller has
 * to set that itself.
 */
#include "client/ui/text/TextFrames.h"

#include <cmath>

#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

namespace brannoc {
namespace {

constexpr int COUNTING_STEPS = 10;

/// An invisible direction or joining control. Without its partner it would make a half-typed text jump about.
bool isFormatControl(char32_t c) {
    return c == 0x061C || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2060 && c <= 0x2069) || c == 0xFEFF;
}

}  // namespace

std::vector<std::string> countingFrames(std::string_view from, std::string_view to) {
    const double start = parseNumber(from);
    const double distance = parseNumber(to) - start;
    std::vector<std::string> frames;
    // A text that is no number makes the distance not finite, so no frame is made. From 0 to 25
    // the frames begin 3, 5, 8, as halves round away from zero.
    for (int step = 1; step <= COUNTING_STEPS && std::isfinite(distance); ++step) {
        frames.push_back(concat(toInt64(std::round(start + distance * step / COUNTING_STEPS))));
    }
    return frames;
}

std::vector<std::string> morphingFrames(std::string_view from, std::string_view to) {
    const std::u32string target = decodeUtf8(to);
    std::u32string working = decodeUtf8(from);
    std::vector<std::string> frames;
    for (std::size_t position = 0; position < target.size(); ++position) {
        // Drops one character a step, so "abcdef" to "xy" gives "xbcde" and then "xycd".
        if (working.size() > target.size()) {
            working.pop_back();
        }
        // Once the old text is used up, position equals its length, and the replacement appends.
        working.replace(position, 1, 1, target[position]);

        std::u32string visible = working;
        std::erase_if(visible, isFormatControl);
        std::string frame = encodeUtf8(visible);
        // Typing a format control changes nothing visible, which would otherwise repeat the last
        // frame.
        if (!frame.empty() && (frames.empty() || frame != frames.back())) {
            frames.push_back(std::move(frame));
        }
    }
    return frames;
}

}  // namespace brannoc
