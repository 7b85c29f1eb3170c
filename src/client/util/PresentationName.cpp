/*
 * Picks a display name by trying language ids from the most to the least specific and taking the
 * first whose name is fit to show. An unfit name does not end the search, and the caller's
 * fallback is returned when none fits.
 */
#include "client/util/PresentationName.h"

#include "platform/core/Text.h"

#include <algorithm>

namespace brannoc {
namespace {

constexpr std::size_t MAX_NAME_LENGTH = 120;

std::string normalizeLanguage(std::string_view id) {
    return trim(replaceAll(toLower(id), "_", "-"));
}

bool isFitName(const std::string& name) {
    const auto isControl = [](char32_t letter) { return letter < 0x20 || (letter >= 0x7F && letter <= 0x9F); };
    return !name.empty() && utf16Length(name) <= MAX_NAME_LENGTH && std::ranges::none_of(decodeUtf8(name), isControl);
}

}  // namespace

std::string presentationName(const Presentation& presentation, std::string_view language, std::string fallback) {
    const std::string id = normalizeLanguage(language);
    for (const std::string& candidate :
         {id, split(id, "-").front(), normalizeLanguage(presentation.defaultLanguage), std::string("en")}) {
        const auto name = presentation.names.find(candidate);
        if (!candidate.empty() && name != presentation.names.end() && isFitName(trim(name->second)))
            return trim(name->second);
    }
    return fallback;
}

}  // namespace brannoc
