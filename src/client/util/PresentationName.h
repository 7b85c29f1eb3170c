#pragma once

#include "protocol/Presentation.h"

namespace brannoc {

/// What the server calls an event or a season in that language, or else in the presentation's default language or in
/// English. A name that is overlong or holds control characters does not count.
std::string presentationName(const Presentation& presentation, std::string_view language, std::string fallback);

}  // namespace brannoc
