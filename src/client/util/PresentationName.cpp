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

std::string presentationName(const Value& presentation, std::string_view language, std::string fallback) {
    const std::string id = normalizeLanguage(language);
    for (const std::string& candidate :
         {id, split(id, "-").front(), normalizeLanguage(presentation["defaultLanguage"].asText()), std::string("en")}) {
        const Value& name = presentation["names"][candidate];
        if (!candidate.empty() && name.isText() && isFitName(trim(name.asText())))
            return trim(name.asText());
    }
    return fallback;
}

}  // namespace brannoc
