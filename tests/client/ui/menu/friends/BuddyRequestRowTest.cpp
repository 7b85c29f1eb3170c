/*
 * Builds the same request row in English and in Persian, and compares where its three parts stand
 * on the stage.
 */
#include "client/ui/menu/friends/BuddyRequestRow.h"

#include "client/ui/theme/ThemedStage.h"
#include "platform/controls/Button.h"
#include "platform/display/Stage.h"
#include "protocol/Friends.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

class BuddyRequestRowTest : public testing::Test, public ThemedStage {};

TEST_F(BuddyRequestRowTest, ARequestReadsFromWhereTheLanguageStartsTheNameBeforeItsAnswers) {
    FriendRequest request;
    request.username = "Dan";
    request.playerTag = "#DAN";
    for (const char* language : {"en", "fa"}) {
        SCOPED_TRACE(language);
        speak(language);
        const auto row = stage().addChild(make<BuddyRequestRow>(request, 500, true));
        stage().prepareFrame();
        const std::vector<DisplayObject*> parts = row->children();
        // The checks below index the parts as name, accept and decline, so another count must end
        // the test before they read past the end.
        ASSERT_EQ(parts.size(), 3U);
        // In a right-to-left language further right is earlier.
        const bool fromTheRight = std::string_view(language) == "fa";
        // Centres are compared, so the differing widths of a name and a button do not matter. With
        // centres at 400 and 100 the first part comes before the second in Persian, but after it
        // in English.
        const auto before = [fromTheRight](const DisplayObject* a, const DisplayObject* b) {
            const double first = a->stageBounds().center().x;
            const double second = b->stageBounds().center().x;
            return fromTheRight ? first > second : first < second;
        };
        EXPECT_TRUE(before(parts[0], parts[1])) << "the name before accept";
        EXPECT_TRUE(before(parts[1], parts[2])) << "accept before decline";
        row->dispose();
    }
}

}  // namespace
}  // namespace brannoc
