#include "client/ui/menu/LobbyFixture.h"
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
         "\"\ntap clan_search\nwait \"Iron Owls\"");
}

}  // namespace
}  // namespace brannoc
