#include "client/lang/LanguageLoader.h"
#include "client/lang/TextManager.h"
#include "client/server/model/ClanData.h"
#include "client/server/model/LoggedInUser.h"
#include "client/ui/menu/LobbyFixture.h"
#include "client/ui/menu/screen/battalion/ClanChatList.h"
#include "client/ui/menu/screen/battalion/ClanChatMessageRow.h"
#include "client/util/LocalStore.h"
#include "drive/Screen.h"
#include "platform/core/Json.h"
#include "platform/display/Stage.h"

namespace brannoc {
namespace {

class ClanChatTest : public LobbyFixture {
protected:
    ClanChatTest() {
        enterLobby("level=5");
        play(
            "server fault quiet-clans\nserver create Bob secret level=5\nserver clan $me Gunners\nserver clan Bob "
            "Gunners\nother Bob\nscreen dbattalion\nwait 1s");
        for (int index = 0; index < 12; ++index)
            say(concat("line ", index));
        play("wait count ChatBubble 12\nwait 1s");
    }

    void say(const std::string& text) {
        // The server takes one message a second from each member.
        play(concat(
            "server clock 2s\nother Bob send req_clan_chat_send {\"key_chat_message_type\":\"text\",\"key_body\":\"",
            text, "\"}"));
    }

    ClanChatList& list() { return dynamic_cast<ClanChatList&>(*drive::findAll("ClanChatList").front()); }
    double fromEnd() { return list().maxVerticalScrollPosition() - list().verticalScrollPosition(); }

    std::vector<const ChatRowState*> rows() {
        std::vector<const ChatRowState*> shown;
        for (DisplayObject* child : list().children())
            if (const auto* row = dynamic_cast<ClanChatMessageRow*>(child))
                shown.push_back(&row->shown());
        return shown;
    }
};

// A message from another member keeps a player who reads older ones where they are, as seen from the end, and only
// counts as unread; within 60 of the end the chat follows it and it is read.
TEST_F(ClanChatTest, AnotherMembersMessageIsFollowedOnlyNearTheEnd) {
    const struct {
        double fromEnd;
        bool follows;
    } cases[] = {{200, false}, {61, false}, {60, true}, {0, true}};
    int said = 12;
    for (const auto& [distance, follows] : cases) {
        SCOPED_TRACE(distance);
        list().setVerticalScrollPosition(list().maxVerticalScrollPosition() - distance);
        ClanData::instance().setUnreadCount(0);
        say(concat("more ", said));
        play(concat("wait \"more ", said++, "\"\nwait 100ms"));
        EXPECT_DOUBLE_EQ(fromEnd(), follows ? 0 : distance);
        EXPECT_EQ(ClanData::instance().unreadCount(), follows ? 0 : 1);
    }
}

// A muted member's messages are hidden for this account alone, and muting them again shows them; the device keeps
// each account's muted members by account and sender, as it always has, and leaves the other accounts' alone.
TEST_F(ClanChatTest, AMutedMembersMessagesAreHiddenForThisAccount) {
    LocalStore::saveValue(StoreKey::ClanChatMutedUsers, parseJson(R"({"900001":{"7":true}})"));
    const int bob = rows().back()->message.senderUserId;
    ASSERT_GT(bob, 0);
    const std::string me = concat(loggedInUserID());
    const auto mutedRows = [&] {
        return std::ranges::count_if(rows(), [](const ChatRowState* row) { return row->muted; });
    };

    list().toggleMute(bob);
    EXPECT_EQ(mutedRows(), 12);
    EXPECT_EQ(toJson(LocalStore::readValue(StoreKey::ClanChatMutedUsers)),
              concat(R"({"900001":{"7":true},")", me, R"(":{")", bob, R"(":true}})"));
    play("wait \"" + TextManager::getString("clan_chat_message_hidden") + "\"");

    list().toggleMute(bob);
    EXPECT_EQ(mutedRows(), 0);
    EXPECT_EQ(toJson(LocalStore::readValue(StoreKey::ClanChatMutedUsers)),
              concat(R"({"900001":{"7":true},")", me, R"(":{}})"));

    list().toggleMute(0);
    EXPECT_EQ(toJson(LocalStore::readValue(StoreKey::ClanChatMutedUsers)),
              concat(R"({"900001":{"7":true},")", me, R"(":{}})"));
}

// A tap on another member's message opens its actions, a second tap closes them, and a touch that strays more than 12
// before it ends opens nothing, even when it comes back.
TEST_F(ClanChatTest, AMessagesActionsOpenAndCloseByTaps) {
    play("tap ChatBubble/\"line 11\"\nwait Callout\ntap ChatBubble/\"line 11\"\nwait 500ms\nexpect no Callout");
    const Point start = drive::findAll("ChatBubble/\"line 11\"").front()->stageBounds().center();
    TouchRouter& touches = stage().touches();
    touches.press(0, start);
    play("wait 50ms");
    touches.move(0, start + Point(13, 0));
    play("wait 50ms");
    touches.move(0, start);
    play("wait 50ms");
    touches.release(0, start);
    play("wait 500ms\nexpect no Callout");
}

// The chat's controls stand where the reading starts and its messages after them: from the right in Persian and Arabic,
// as the battalion's header above them reads.
class ClanChatSidesTest : public LobbyFixture, public testing::WithParamInterface<const char*> {};

TEST_P(ClanChatSidesTest, TheControlsComeFirstInTheReadersDirection) {
    play(concat("language ", GetParam()));
    enterLobby("level=5");
    play("server fault quiet-clans\nserver clan $me Gunners\nscreen dbattalion\nwait ClanChatList");
    const Rect input = drive::findAll("TextInput").at(0)->stageBounds();
    const Rect messages = drive::findAll("ClanChatList").at(0)->stageBounds();
    if (isRightToLeft())
        EXPECT_GE(input.x, messages.right());
    else
        EXPECT_LE(input.right(), messages.x);
}

INSTANTIATE_TEST_SUITE_P(Languages, ClanChatSidesTest, testing::Values("en", "fa", "ar"));

}  // namespace
}  // namespace brannoc
