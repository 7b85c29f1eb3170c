#pragma once

// What the server calls a challenge or a season of the battle pass, in each language that it names it in, for both
// ends: the presentation of either.

#include <map>
#include <string>

namespace brannoc {

class Value;

inline constexpr char PRESENTATION_NAMES[] = "names";
inline constexpr char PRESENTATION_DEFAULT_LANGUAGE[] = "defaultLanguage";

struct Presentation {
    /// By language, as the server words its id; a name that is no text is left out.
    std::map<std::string, std::string> names;
    std::string defaultLanguage;
};

Presentation readPresentation(const Value& document);
Value presentationDocument(const Presentation& presentation);

}  // namespace brannoc
