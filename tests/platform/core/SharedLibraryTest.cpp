/*
 * Opens shared libraries at run time and looks up functions in them by name, both for a library
 * that exists and for one that does not. A failure shows as a null function and a text in error().
 */
#include "platform/core/SharedLibrary.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace brannoc {
namespace {

TEST(SharedLibrary, GivesTheFunctionsOfTheLibraryItOpened) {
    SharedLibrary zlib("libz.so.1");
    ASSERT_TRUE(zlib.isOpen()) << zlib.error();
    // The type comes from zlib's own header, so the pointer has the right signature.
    const auto version = zlib.function<decltype(zlibVersion)>("zlibVersion");
    ASSERT_NE(version, nullptr);
    // The game is linked to the same library, so the two calls reach one function.
    EXPECT_STREQ(version(), zlibVersion());
    EXPECT_TRUE(zlib.error().empty());

    // A failed lookup fills the error, which was empty until now, with the name asked for.
    EXPECT_EQ(zlib.function<decltype(zlibVersion)>("noSuchFunction"), nullptr);
    EXPECT_NE(zlib.error().find("noSuchFunction"), std::string::npos) << zlib.error();
}

TEST(SharedLibrary, OneThatIsMissingSaysSoAndGivesNoFunction) {
    SharedLibrary missing("libbrannoc-missing.so.1");
    EXPECT_FALSE(missing.isOpen());
    EXPECT_NE(missing.error().find("libbrannoc-missing.so.1"), std::string::npos) << missing.error();
    EXPECT_EQ(missing.function<decltype(zlibVersion)>("zlibVersion"), nullptr);
}

}  // namespace
}  // namespace brannoc
