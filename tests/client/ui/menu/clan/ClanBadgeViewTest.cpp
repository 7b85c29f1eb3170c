#include "client/ui/menu/clan/ClanBadgeView.h"
#include "client/ui/theme/ThemedStage.h"
#include "platform/display/Image.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

class ClanBadgeViewTest : public testing::Test, public ThemedStage {};

// The frame stretches along its straight edges in every view that has room for its corners, the header's and the
// list's among them; a view too small for them shows it whole, shrunk. The badge takes at most half of either side,
// never enlarged.
TEST_F(ClanBadgeViewTest, TheFrameStretchesWhereverItsCornersFit) {
    const struct {
        double width, height;
        bool sliced;
    } cases[] = {{110, 116, true}, {81, 85, true}, {72, 76, true}, {46, 50, true}, {38, 40, false}};
    for (const auto& [width, height, sliced] : cases) {
        SCOPED_TRACE(width);
        const Ref<ClanBadgeView> view = make<ClanBadgeView>(width, height, "eagle", "purple");
        const auto& frame = dynamic_cast<const Image&>(*view->childAt(0));
        const auto& badge = dynamic_cast<const Image&>(*view->childAt(1));
        EXPECT_EQ(frame.scale9Grid().has_value(), sliced);
        EXPECT_EQ(frame.bounds(), Rect(0, 0, width, height));
        EXPECT_LE(badge.width(), std::max(width / 2, badge.texture().width()));
        EXPECT_LE(badge.scaleX(), 1);
        EXPECT_EQ(badge.bounds().center(), Point(width / 2, height / 2));
    }
}

}  // namespace
}  // namespace brannoc
