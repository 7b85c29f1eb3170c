#include "client/ui/menu/LobbyFixture.h"
#include "client/ui/text/TextBox.h"
#include "drive/Screen.h"
#include "localserver/Server.h"
#include "platform/core/Text.h"

namespace brannoc {
namespace {

using ClanBrowserTest = LobbyFixture;

TEST_F(ClanBrowserTest, AClanTagTypedInPersianDigitsFindsItsClan) {
    play("language fa");
    enterLobby("level=5");
    play("other Bob");
    const std::string tag = trim(game().server().command("clan Bob \"Iron Owls\""));
    ASSERT_TRUE(tag.starts_with('#'));
    play("screen dbattalion\ntap clan_join_search_prompt\ntype \"" + typedInDigits(tag, U'\u06F0') +
         "\"\ntap clan_search\nwait \"Iron Owls*\"");
}

// A clan's name, size, kind and group share one line, so the list shows a row per clan at a glance.
TEST_F(ClanBrowserTest, AClanRowIsOneLineAndLow) {
    enterLobby("level=5");
    play("screen dbattalion\nwait \"Night Wolves*\"");
    const std::vector<DisplayObject*> rows = drive::findAll("clan_Night Wolves");
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows.front()->height(), 56);
    int lines = 0;
    for (const DisplayObject* part : dynamic_cast<const Sprite&>(*rows.front()).children())
        lines += dynamic_cast<const TextBox*>(part) != nullptr;
    EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace brannoc
