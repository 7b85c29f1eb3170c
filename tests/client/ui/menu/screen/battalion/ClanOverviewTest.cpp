#include "client/ui/menu/LobbyFixture.h"
#include "drive/Screen.h"

namespace brannoc {
namespace {

using ClanOverviewTest = LobbyFixture;

// A member who joins is told only in the chat. The roster takes them at once where it is shown, and on the next
// showing of the overview where the chat was shown as they came.
TEST_F(ClanOverviewTest, TheRosterTakesAMemberWhoJoins) {
    enterLobby("level=5");
    play(
        "server fault quiet-clans\nserver create Bob secret level=5\nserver create Cyril secret level=5\n"
        "server clan $me Gunners\nscreen dbattalion\nwait clanView_chat\ntap clanView_overview\nwait clan_settings");
    play("server clan Bob Gunners\nwait 1s");
    EXPECT_FALSE(drive::findAll("\"Bob*\"").empty());

    play("tap clanView_chat\nwait 1s\nserver clan Cyril Gunners\nwait 1s\ntap clanView_overview\nwait clan_settings");
    EXPECT_FALSE(drive::findAll("\"Cyril*\"").empty());
}

}  // namespace
}  // namespace brannoc
