#pragma once

// The texts of the current language, by key. Fill their placeholders with `replaceFirst`.
// A counted text holds one form for each of its language's plural forms, split by "~" (see PluralRule.h).

#include "client/lang/Language.h"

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
/// The form of a counted text that `count` takes in the dictionary's language. A text of one form serves every count.
std::string getPlural(std::string_view id, double count);

/// Both throw unless given an object. `language` is that of the dictionary's texts.
void setJSON(const Value& dictionary, std::string_view language = Language::ENGLISH);
void setTreesJSON(const Value& dialogTrees);

}  // namespace TextManager
}  // namespace brannoc
