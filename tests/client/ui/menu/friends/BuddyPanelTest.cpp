/*
 * Adds friends through the lobby's own panel in Persian, and waits for a request row with the name
 * that each entry should find.
 */
#include "client/ui/menu/LobbyFixture.h"
#include "localserver/Server.h"
#include "platform/core/Json.h"

namespace brannoc {
namespace {

using BuddyPanelTest = LobbyFixture;

TEST_F(BuddyPanelTest, ATagTypedInPersianDigitsFindsItsPlayerAndANameKeepsItsOwn) {
    play("language fa");
    enterLobby("level=5");
    play("other Bob\nother Dara\u06F2\nback\ntap friends_list_button\nwait @buddy_empty");
    const std::string tag = parseJson(game().server().command("show Bob"))["tag"].asText();
    // The tag goes in without its first character and with its digits counted from U+06F0, while
    // Dara's name goes in just as it was registered.
    const std::pair<std::string, std::string> entries[] = {{typedInDigits(tag.substr(1), U'\u06F0'), "Bob"},
                                                           {"Dara\u06F2", "Dara\u06F2"}};
    for (const auto& [typed, found] : entries)
        play("tap BuddyPanel/TextInput\ntype \"" + typed + "\"\ntap @buddy_add\nwait BuddyRequestRow/\"" + found +
             "\"");
}

}  // namespace
}  // namespace brannoc
