/*
 * Reads an event's names from JSON and checks which one is shown. The search goes from the exact
 * language to its base language, then to the default language, and ends at the caller's fallback.
 */
#include "client/util/PresentationName.h"

#include "platform/core/Json.h"

#include <gtest/gtest.h>

namespace brannoc {

TEST(PresentationNameTest, AnEventIsNamedInTheNearestLanguageThatHasAFitName) {
    const Presentation names =
        readPresentation(parseJson(R"({"defaultLanguage": " DE ", "names": {"pt-br": "Copa", "pt": "Taça",
        "de": "Pokal", "en": "Cup", "es": " ", "fa": "جام\nنئون", "ru": ")" +
                                   std::string(121, 'x') + R"("}})"));
    // "pt_BR" matches "pt-br" and "pt-PT" falls back to "pt". The blank name, the one with a line
    // break and the one of 121 characters are unfit, so " DE ", trimmed and lowercased, gives
    // "Pokal".
    for (const auto& [language, name] : {std::pair{"pt_BR", "Copa"},
                                         {"PT", "Taça"},
                                         {"pt-PT", "Taça"},
                                         {"es", "Pokal"},
                                         {"fa", "Pokal"},
                                         {"ru", "Pokal"},
                                         {"", "Pokal"}})
        EXPECT_EQ(presentationName(names, language, "Challenge"), name) << language;
    for (const char* unfit : {R"({"names": {"en": 5}})", R"({"names": ["Cup"]})"})
        EXPECT_EQ(presentationName(readPresentation(parseJson(unfit)), "en", "Challenge"), "Challenge") << unfit;
}

}  // namespace brannoc
