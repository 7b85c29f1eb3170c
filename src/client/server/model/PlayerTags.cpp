/*
 * Puts the "#" before a tag that lacks it, and tells a typed tag from a typed name.
 */
#include "client/server/model/PlayerTags.h"

#include "platform/core/Text.h"

#include <algorithm>

namespace brannoc {

std::string normalizeTag(std::string_view tag) {
    return tag.empty() || tag.starts_with('#') ? std::string(tag) : concat("#", tag);
}

std::string nameOrTag(std::string_view typed) {
    std::string ascii = toAsciiDigits(typed);
    // Tested on the converted text, as local digits would fail these ranges; "Ab1" counts as a
    // name for its lowercase letter.
    const bool isTag = ascii.starts_with('#') || std::ranges::all_of(ascii, [](char letter) {
                           return (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9');
                       });
    return isTag ? ascii : std::string(typed);
}

}  // namespace brannoc
