/*
 * Scrolls the standings to a known place, gives the stage a new size, and then checks the list's
 * place, its frame and the order in which the screen draws them.
 */
#include "client/ui/menu/LobbyFixture.h"
#include "client/ui/menu/screen/map/MenuKeshMapLeaderboardScreen.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"

namespace brannoc {
namespace {

using MapStandingsTest = LobbyFixture;

// The standings stand in their frame, under the band that darkens the bottom, and keep where the player had scrolled
// to when the screen changes size.
TEST_F(MapStandingsTest, TheListKeepsItsFrameAndItsPlaceThroughANewSize) {
    enterLobby("level=6");
    play(
        "server clan $me Pioneers\nscreen dmapleaderboards\nwait KeshMapLeaderboardEntry\ntap "
        "@kesh_map_board_top_clans\nwait @kesh_map_board_your_clan\nwait 1s");
    auto& screen = *menu().activeScreen<MenuKeshMapLeaderboardScreen>();
    // Looks the list up afresh on each call, so no pointer is held across the new size, and
    // validates it so that its scroll range is up to date.
    const auto list = [&] {
        auto* found = screen.findChild<ScrollContainer>();
        found->validate();
        return found;
    };
    // A shorter list could not stand at 30, and the comparison after the resize would mean
    // nothing.
    ASSERT_GT(list()->maxVerticalScrollPosition(), 30);
    list()->setVerticalScrollPosition(30);

    stage().setScreenSize(1024, 768);
    play("wait 1s");
    EXPECT_EQ(list()->verticalScrollPosition(), 30);
    const DisplayObject* frame = screen.findChildIf([](DisplayObject& each) {
        const auto* image = dynamic_cast<const Image*>(&each);
        return image && image->texture().name() == "leaderboard_fg";
    });
    ASSERT_TRUE(frame);
    EXPECT_FALSE(frame->isTouchable());
    const DisplayObject* band = screen.childByName(MenuScreenAbstract::BOTTOM_SHADE);
    ASSERT_TRUE(band);
    // Later children are drawn over earlier ones. The list's holder is compared, since an index
    // counts among the screen's own children.
    EXPECT_GT(screen.childIndex(band), screen.childIndex(list()->parent()));
}

}  // namespace
}  // namespace brannoc
