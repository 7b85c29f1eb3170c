#include "client/lang/TextManager.h"
#include "client/ui/general/ChatBubble.h"
#include "client/ui/general/Emote.h"
#include "client/ui/menu/clan/ClanKit.h"
#include "client/ui/menu/screen/battalion/ClanChatMessageRow.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/ThemedStage.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

class ChatBubbleTest : public testing::Test, public ThemedStage {};

// The bubble is at least 140 wide, holds the name and the time above the body, and stands 10 from its side of the row.
TEST_F(ChatBubbleTest, TheBubbleFitsItsWordsBetweenItsBounds) {
    const std::string longBody(300, 'w');
    const struct {
        const char* what;
        ChatLine line;
        double rowWidth;
        double width;
    } cases[] = {
        {"a word", {.sender = "Ann", .body = "hi"}, 600, 140},
        {"the player's own word", {.sender = "Ann", .body = "hi", .isOwn = true}, 600, 140},
        {"a long text in a narrow row", {.sender = "Ann", .body = longBody, .createdAt = 1}, 600, 0.78 * 600},
        {"a long text in a wide row", {.sender = "Ann", .body = longBody}, 1000, 620},
        {"a long text in the narrowest row", {.sender = "Ann", .body = longBody}, 200, 240},
    };
    for (const auto& [what, line, rowWidth, width] : cases) {
        SCOPED_TRACE(what);
        const Ref<ChatBubble> row = stage().addChild(make<ChatBubble>(line, rowWidth));
        tick();
        const DisplayObject& bubble = *row->childAt(0);
        const auto& skin = dynamic_cast<const Image&>(*dynamic_cast<const Sprite&>(bubble).childAt(0));
        const auto* body = dynamic_cast<const TextBox*>(row->findChildIf([&words = line.body](DisplayObject& each) {
            const auto* text = dynamic_cast<const TextBox*>(&each);
            return text && text->text() == words;
        }));
        ASSERT_NE(body, nullptr);
        EXPECT_DOUBLE_EQ(skin.width(), width);
        EXPECT_DOUBLE_EQ(skin.height(), 38 + body->height() + 10);
        EXPECT_DOUBLE_EQ(bubble.x(), line.isOwn ? rowWidth - width - 10 : 10);
        EXPECT_DOUBLE_EQ(bubble.y(), 4);
        EXPECT_DOUBLE_EQ(body->x(), 16);
        EXPECT_DOUBLE_EQ(body->y(), 38);
        EXPECT_LE(body->width(), width - 32);
        EXPECT_DOUBLE_EQ(row->height(), skin.height() + 8);
        row->removeFromParent();
    }
}

TEST_F(ChatBubbleTest, TheNameTakesTheColourOfTheRoleInAnyCase) {
    for (const auto& [role, color] : {std::pair{"admin", 0xFFD166u},
                                      {"ADMIN", 0xFFD166u},
                                      {"Officer", 0x65C4E5u},
                                      {"member", 0xFFFFFFu},
                                      {"", 0xFFFFFFu}})
        EXPECT_EQ(ClanKit::senderColor(role), Color(color)) << role;
}

// A muted player's emote is told of in grey words, where another's is drawn.
TEST_F(ChatBubbleTest, AMutedPlayersEmoteIsNotShown) {
    for (const bool muted : {false, true}) {
        SCOPED_TRACE(muted);
        const ClanChatMessage message{.type = CHAT_TYPE_EMOTE, .senderUserId = -1, .emoteId = "emote_grin"};
        const Ref<ClanChatMessageRow> row =
            stage().addChild(make<ClanChatMessageRow>(ChatRowState{message, muted}, 600));
        tick();
        const auto* hidden = dynamic_cast<const TextBox*>(row->findChildIf([](DisplayObject& each) {
            const auto* text = dynamic_cast<const TextBox*>(&each);
            return text && text->text() == TextManager::getString("clan_chat_message_hidden");
        }));
        EXPECT_EQ(hidden != nullptr, muted);
        EXPECT_EQ(row->findChild<Emote>() != nullptr, !muted);
        if (hidden) {
            EXPECT_EQ(hidden->color(), 0x999999u);
        }
        row->removeFromParent();
    }
}

}  // namespace
}  // namespace brannoc
