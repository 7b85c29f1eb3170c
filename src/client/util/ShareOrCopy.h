#pragma once
// Hands a text to the system's share sheet, or, where there is none or it shares nothing, puts it on the clipboard and
// says so.

#include <string>

namespace brannoc {

void shareOrCopy(const std::string& text, const std::string& subject);

}  // namespace brannoc
