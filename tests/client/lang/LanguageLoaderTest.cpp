/*
 * Drives the language loader over small dictionaries written to a folder of the test's own, and
 * checks which texts the game shows afterwards. init() or changeLanguage() starts a load and a
 * later tick() finishes it, which installs the texts in TextManager and raises CHANGE_LANGUAGE, so
 * the tests look at both sides of that tick. The dialog trees, which TextManager takes directly,
 * are checked at the end.
 */
#include "client/lang/LanguageLoader.h"

#include "client/lang/TextManager.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace brannoc {

struct LanguageLoaderTest : testing::Test, TestRuntime {
    LanguageLoaderTest() {
        // Set first, since package() writes where packagePath() points.
        runtime().device().packageFolder = dataFolder();
        package("en", R"({"hello":"Hello","blank":"","nothing":null})");
        package("fa", R"({"hello":"سلام"})");
        // Listening starts before init(), so the first installation counts as a change too.
        watcher.listen(loader, CHANGE_LANGUAGE, [this] { ++changes; });
    }

    void package(const std::string& id, std::string_view json) {
        writeFile(runtime().packagePath("locale/" + id + ".json"), json);
    }

    LanguageLoader& loader = LanguageLoader::instance();
    Owner watcher;
    int changes = 0;
};

TEST_F(LanguageLoaderTest, TheLanguageChangesAtOnceAndItsTextsWhenLoaded) {
    loader.init();
    EXPECT_THROW(TextManager::getString("hello"), std::logic_error);
    tick();
    // An empty text is kept as it is, while a null counts as no text and gives the key.
    EXPECT_EQ(TextManager::getString("blank"), "");
    EXPECT_EQ(TextManager::getString("nothing"), "nothing");

    loader.changeLanguage("fa");
    // The language and its direction have turned already, but the English texts stay until the
    // tick.
    EXPECT_TRUE(isRightToLeft());
    EXPECT_EQ(TextManager::getString("hello"), "Hello");
    tick();
    EXPECT_EQ(TextManager::getString("hello"), "سلام");
    EXPECT_EQ(changes, 2);
}

TEST_F(LanguageLoaderTest, AnOvertakenLoadIsDropped) {
    loader.init();
    // The English load from init() is still unfinished here, so one change is counted, not two.
    loader.changeLanguage("fa");
    tick();
    EXPECT_EQ(TextManager::getString("hello"), "سلام");
    EXPECT_EQ(changes, 1);
}

TEST_F(LanguageLoaderTest, UnsupportedMissingAndDamagedLanguagesKeepTheTexts) {
    loader.init();
    tick();
    package("../secret", R"({"hello":"secret"})");
    // The file exists at the path this id would lead to, so the id itself has to be refused, and
    // at once, before the tick.
    loader.changeLanguage("../secret");
    EXPECT_EQ(loader.currentLanguageId(), "en");
    tick();
    loader.changeLanguage("de");
    tick();
    package("ru", "{\"hello\":");
    loader.changeLanguage("ru");
    tick();
    // The three attempts leave one error between them and add no change to that of the first
    // English load.
    EXPECT_EQ(takeUncaughtErrors().size(), 1u);
    EXPECT_EQ(TextManager::getString("hello"), "Hello");
    EXPECT_EQ(changes, 1);
}

TEST_F(LanguageLoaderTest, FirstTextsThatCannotBeReadGiveWayToEnglishElseTheGameHasNone) {
    struct Case {
        std::string_view first;
        std::optional<std::string_view> persian;
        std::optional<std::string_view> english;
        std::string_view shown;
    };
    const Case cases[] = {
        {"fa", std::nullopt, R"({"hello":"Hello"})", "en"},
        {"fa", "{\"hello\":", R"({"hello":"Hello"})", "en"},
        {"fa", "[]", std::nullopt, ""},
        {"en", R"({"hello":"Hello"})", "\"hello\"", ""},
        {"en", R"({"hello":"Hello"})", std::nullopt, ""},
    };
    int folder = 0;
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.first << " " << each.persian.value_or("-") << " "
                                        << each.english.value_or("-"));
        restart();
        // Each case has its own folder, so that a file from an earlier case cannot stand in for
        // one that this case leaves out.
        runtime().device().packageFolder = joinPath(dataFolder(), std::to_string(++folder));
        if (each.persian)
            package("fa", *each.persian);
        if (each.english)
            package("en", *each.english);
        // Asked for again, as the fixture's loader was bound before restart().
        LanguageLoader& fresh = LanguageLoader::instance();
        int installed = 0;
        std::vector<std::string> unreadable;
        Owner heard;
        heard.listen(fresh, CHANGE_LANGUAGE, [&] { ++installed; });
        heard.listen(fresh, TEXTS_UNREADABLE, [&](const UnreadableTexts& texts) { unreadable.push_back(texts.path); });
        fresh.init(each.first);
        tick();
        // Falling back to English is a second load and needs its own tick: in the first row "fa"
        // is found missing, then "en" is read.
        tick();
        EXPECT_TRUE(takeUncaughtErrors().empty());
        if (each.shown.empty()) {
            EXPECT_EQ(installed, 0);
            // There is one notice, and it names the English file even where "fa" failed first.
            EXPECT_EQ(unreadable, std::vector{runtime().packagePath("locale/en.json")});
        } else {
            EXPECT_EQ(installed, 1);
            EXPECT_TRUE(unreadable.empty());
            EXPECT_EQ(fresh.currentLanguageId(), each.shown);
            EXPECT_EQ(TextManager::getString("hello"), "Hello");
        }
    }
}

TEST_F(LanguageLoaderTest, OnlyAnObjectIsTakenForTheDialogTrees) {
    EXPECT_NO_THROW(TextManager::setTreesJSON(parseJson(R"({"tree1":{"groups":[],"chain":[]}})")));
    try {
        TextManager::setTreesJSON(parseJson("[]"));
        // Reached when nothing was thrown; an exception of another type slips past the catch and
        // fails the test as well.
        FAIL() << "a list was taken for the dialog trees";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Error: Invalid Dialog Tree Object!");
    }
}

}  // namespace brannoc
