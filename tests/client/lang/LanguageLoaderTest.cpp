#include "client/lang/LanguageLoader.h"

#include "client/lang/TextManager.h"
#include "platform/core/Files.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace brannoc {

struct LanguageLoaderTest : testing::Test, TestRuntime {
    LanguageLoaderTest() {
        runtime().device().packageFolder = dataFolder();
        package("en", R"({"hello":"Hello","blank":"","nothing":null})");
        package("fa", R"({"hello":"سلام"})");
        watcher.listen(loader, CHANGE_LANGUAGE, [this] { ++changes; });
        loader.init();
    }

    void package(const std::string& id, std::string_view json) {
        writeFile(runtime().packagePath("locale/" + id + ".json"), json);
    }

    LanguageLoader& loader = LanguageLoader::instance();
    Owner watcher;
    int changes = 0;
};

TEST_F(LanguageLoaderTest, TheLanguageChangesAtOnceAndItsTextsWhenLoaded) {
    EXPECT_THROW(TextManager::getString("hello"), std::logic_error);
    tick();
    EXPECT_EQ(TextManager::getString("blank"), "");
    EXPECT_EQ(TextManager::getString("nothing"), "nothing");

    loader.changeLanguage("fa");
    EXPECT_TRUE(isRightToLeft());
    EXPECT_EQ(TextManager::getString("hello"), "Hello");
    tick();
    EXPECT_EQ(TextManager::getString("hello"), "سلام");
    EXPECT_EQ(changes, 2);
}

TEST_F(LanguageLoaderTest, AnOvertakenLoadIsDropped) {
    loader.changeLanguage("fa");
    tick();
    EXPECT_EQ(TextManager::getString("hello"), "سلام");
    EXPECT_EQ(changes, 1);
}

TEST_F(LanguageLoaderTest, UnsupportedMissingAndDamagedLanguagesKeepTheTexts) {
    tick();
    package("../secret", R"({"hello":"secret"})");
    loader.changeLanguage("../secret");
    EXPECT_EQ(loader.currentLanguageId(), "en");
    tick();
    loader.changeLanguage("de");
    tick();
    package("ru", "{\"hello\":");
    loader.changeLanguage("ru");
    tick();
    EXPECT_EQ(takeUncaughtErrors().size(), 1u);
    EXPECT_EQ(TextManager::getString("hello"), "Hello");
    EXPECT_EQ(changes, 1);
}

}  // namespace brannoc
