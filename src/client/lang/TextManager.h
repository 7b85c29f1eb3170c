#pragma once

// The texts of the current language, by key. Fill their placeholders with `replaceFirst`.

#include <string>
#include <string_view>

namespace brannoc {

class Value;

namespace TextManager {

/// The key itself when it has no text, which counts as missing content. Throws before the first dictionary is
/// installed.
std::string getString(std::string_view id);
/// For keys that may well be missing, such as a server's reason codes.
bool hasString(std::string_view id);
std::string getStringOr(std::string_view id, std::string_view fallbackId);

/// Both throw unless given an object.
void setJSON(const Value& dictionary);
void setTreesJSON(const Value& dialogTrees);

}  // namespace TextManager
}  // namespace brannoc
