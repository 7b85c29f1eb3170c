/*
 * Checks which plural form of a text a count takes in a given language, first as bare rules and
 * then through TextManager. The forms stand in one string, parted by "~", and pluralFormIndex()
 * gives the place of the one to use. The packaged dictionaries are held to pluralFormCount(), so a
 * rule and its texts cannot drift apart unnoticed.
 */
#include "client/lang/PluralRule.h"

#include "client/lang/TextManager.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/MissingContent.h"
#include "platform/core/Owner.h"
#include "platform/core/Text.h"
#include "platform/core/Value.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace brannoc {
namespace {

// In Russian the last digits decide: 22 takes form 1, but 12 and 112 take form 2. In Arabic 103 is
// few, like 3, yet 101 is other and not one. The sign does not count, so -31 goes with 21.
TEST(PluralRuleTest, EachLanguageCountsInItsOwnForms) {
    struct Case {
        const char* language;
        std::vector<double> counts;
        int form;
    };
    const Case cases[] = {
        {"en", {1, -1}, 0},
        {"en", {0, 2, 11, 21, 101, 1.5}, 1},
        {"pt", {1}, 0},
        {"de", {0, 5}, 1},
        // one, few, many; fractions read as few ("1,5 монеты").
        {"ru", {1, 21, 101, 1001, -31}, 0},
        {"ru", {2, 3, 4, 22, 34, 102, 1.5}, 1},
        {"ru", {0, 5, 11, 12, 14, 20, 111, 112, 1000, 1e18}, 2},
        // zero, one, two, few, many, other.
        {"ar", {0}, 0},
        {"ar", {1}, 1},
        {"ar", {2}, 2},
        {"ar", {3, 10, 103, 110, 1005}, 3},
        {"ar", {11, 99, 111, 1011}, 4},
        {"ar", {100, 101, 102, 200, 1000, 0.5, NAN}, 5},
        {"fa", {0, 1, 2, 5, 21}, 0},
    };
    for (const Case& test : cases) {
        for (const double count : test.counts)
            EXPECT_EQ(pluralFormIndex(test.language, count), test.form) << test.language << " " << count;
    }
    for (const auto& [language, forms] : {std::pair{"en", 2}, {"ru", 3}, {"ar", 6}, {"fa", 1}, {"xx", 1}})
        EXPECT_EQ(pluralFormCount(language), forms) << language;
}

struct PluralTextTest : testing::Test, TestRuntime, Owner {};

TEST_F(PluralTextTest, EveryPackagedCountedTextHasItsLanguagesForms) {
    int counted = 0;
    for (const char* language : {"en", "de", "es", "pt", "ru", "ar", "fa"}) {
        const Value texts = parseJson(readFile(runtime().packagePath(concat("locale/", language, ".json"))));
        for (const auto& [key, text] : texts.members()) {
            const auto forms = static_cast<int>(split(text.asText(), "~").size());
            counted += forms > 1;
            // A text without "~" is one part and passes in any language. Persian has a single
            // form, so a "~" there fails.
            EXPECT_TRUE(forms == 1 || forms == pluralFormCount(language))
                << key << " has " << forms << " forms in " << language;
        }
    }
    // Keeps the test from passing on dictionaries that hold hardly any counted texts.
    EXPECT_GT(counted, 50);
}

TEST_F(PluralTextTest, TheDictionarysLanguagePicksTheForm) {
    std::vector<std::string> broken;
    listen(runtime(), CONTENT_MISSING, [&](const MissingContent& content) { broken.emplace_back(content.name); });
    const Value texts = Value::object({{"coins", "### монета~### монеты~### монет"}, {"plain", "Монеты"}});
    TextManager::setJSON(texts, "ru");
    // 22 picks the second of the three forms and 25 the third; the ### is left in place.
    EXPECT_EQ(TextManager::getPlural("coins", 22), "### монеты");
    EXPECT_EQ(TextManager::getPlural("coins", 25), "### монет");
    EXPECT_EQ(TextManager::getPlural("plain", 25), "Монеты");

    // Forms that do not fit the language take the general one, and count as broken content.
    TextManager::setJSON(texts, "ar");
    // Arabic wants six forms and finds three, so 1 gets the last one, not the second.
    EXPECT_EQ(TextManager::getPlural("coins", 1), "### монет");
    // A single report: the Russian lookups, the one-form text among them, added none.
    EXPECT_EQ(broken, std::vector<std::string>{"coins"});
}

}  // namespace
}  // namespace brannoc
