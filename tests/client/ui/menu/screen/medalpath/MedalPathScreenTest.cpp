#include "client/ui/menu/LobbyFixture.h"
#include "drive/Screen.h"
#include "platform/controls/ScrollContainer.h"

namespace brannoc {
namespace {

using MedalPathScreenTest = LobbyFixture;

ScrollContainer& row() {
    for (DisplayObject* found : drive::findAll("ScrollContainer")) {
        if (found->findAncestor<MenuScreenAbstract>())
            return dynamic_cast<ScrollContainer&>(*found);
    }
    throw std::runtime_error("no row of arenas");
}

// Where the row comes to rest: the current arena's left edge at the left of the view, as far as the row goes.
TEST_F(MedalPathScreenTest, TheRowBringsTheFirstArenaToTheLeftOfTheView) {
    enterLobby("level=5 medals=0");
    play("screen dmedalpath\nwait ArenaPane\nwait 2s");
    EXPECT_DOUBLE_EQ(row().horizontalScrollPosition(), drive::findAll("ArenaPane").front()->x());
}

TEST_F(MedalPathScreenTest, AboveTheLastArenasTopTheLastArenaIsThePlayers) {
    enterLobby("level=5 medals=99999");
    play("screen dmedalpath\nwait ArenaPane\nwait 2s");
    EXPECT_DOUBLE_EQ(row().horizontalScrollPosition(), row().maxHorizontalScrollPosition());
}

// The row rests while an arena's cards are shown, however they are put away.
TEST_F(MedalPathScreenTest, TheRowScrollsAgainOnceTheArenaCardsHaveGone) {
    enterLobby("level=5 medals=200");
    play("screen dmedalpath\nwait ArenaPane\nwait 2s\ntap ArenaPane#2\nwait ArenaCartridgePopup");
    EXPECT_FALSE(row().isTouchable());
    play("back\nwait no ArenaCartridgePopup");
    EXPECT_TRUE(row().isTouchable());

    play("tap medal_path_close_btn\nexpect disabled medal_path_close_btn\nwait MenuBattleScreen");
}

}  // namespace
}  // namespace brannoc
