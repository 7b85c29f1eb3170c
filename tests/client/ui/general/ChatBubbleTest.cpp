/*
 * Builds chat rows on a themed stage and checks their geometry, colours and words against tables
 * of cases. Most tests put a message into a ChatRowState, make a ClanChatMessageRow from it, add
 * that to the stage and look through its children; the first does the same with a bare ChatBubble
 * and a ChatLine. Children are often reached by position, so the order in which a row adds its
 * parts matters here. Rows are taken off the stage again before the next case.
 */
#include "battle/config/ConfigCheck.h"
#include "client/config/LoginConfigs.h"
#include "client/lang/TextManager.h"
#include "client/ui/general/ChatBubble.h"
#include "client/ui/general/Emote.h"
#include "client/ui/menu/clan/ClanKit.h"
#include "client/ui/menu/component/cartridge/Cartridge.h"
#include "client/ui/menu/screen/battalion/ClanChatMessageRow.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/ThemedStage.h"
#include "platform/core/Runtime.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

class ChatBubbleTest : public testing::Test, public ThemedStage {
protected:
    // Loads the game configuration from the packaged data before any row is built, so that
    // base_ranger below is a card the game knows.
    ChatBubbleTest() { loginConfigs().game = battle::loadGameConfig(Runtime::current().packagePath("data")); }
};

// The bubble is at least 140 wide, holds the name and the time above the body, and stands 10 from its side of the row.
TEST_F(ChatBubbleTest, TheBubbleFitsItsWordsBetweenItsBounds) {
    const std::string longBody(300, 'w');
    // A long text may take 0.78 of the row, but no less than 240 and no more than 620: a row of
    // 600 gives 468, one of 1000 would give 780 and is held to 620, and one of 200 would give 156
    // and gets 240, wider than the row itself.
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
        // The row has text boxes for the name and the time too, so the body is picked out by its
        // words.
        const auto* body = dynamic_cast<const TextBox*>(row->findChildIf([&words = line.body](DisplayObject& each) {
            const auto* text = dynamic_cast<const TextBox*>(&each);
            return text && text->text() == words;
        }));
        ASSERT_NE(body, nullptr);
        EXPECT_DOUBLE_EQ(skin.width(), width);
        // The body starts 38 below the top, under the name and time, and has 10 beneath it, so the
        // bubble grows only with the body's height.
        EXPECT_DOUBLE_EQ(skin.height(), 38 + body->height() + 10);
        // The player's own bubble is set from the right: 140 wide in a row of 600, it starts at
        // 450.
        EXPECT_DOUBLE_EQ(bubble.x(), line.isOwn ? rowWidth - width - 10 : 10);
        EXPECT_DOUBLE_EQ(bubble.y(), 4);
        EXPECT_DOUBLE_EQ(body->x(), 16);
        EXPECT_DOUBLE_EQ(body->y(), 38);
        EXPECT_LE(body->width(), width - 32);
        // The 8 are the 4 above the bubble and as much below it.
        EXPECT_DOUBLE_EQ(row->height(), skin.height() + 8);
        row->removeFromParent();
    }
}

TEST_F(ChatBubbleTest, TheNameTakesTheColourOfTheRoleInAnyCase) {
    // Roles are read from their wire words, so this covers the reading as well as the colour; an
    // empty role gets the same white as a member.
    for (const auto& [role, color] : {std::pair{"admin", 0xFFD166u},
                                      {"ADMIN", 0xFFD166u},
                                      {"Officer", 0x65C4E5u},
                                      {"member", 0xFFFFFFu},
                                      {"", 0xFFFFFFu}})
        EXPECT_EQ(ClanKit::senderColor(WireWord<ClanRole>::read(role)), Color(color)) << role;
}

// A muted player's emote is told of in grey words, where another's is drawn.
TEST_F(ChatBubbleTest, AMutedPlayersEmoteIsNotShown) {
    for (const bool muted : {false, true}) {
        SCOPED_TRACE(muted);
        const ClanChatMessage message{.kind = ChatMessageKind::Emote, .senderUserId = -1, .emoteId = "emote_grin"};
        const Ref<ClanChatMessageRow> row =
            stage().addChild(make<ClanChatMessageRow>(ChatRowState{message, muted}, 600));
        tick();
        const auto* hidden = dynamic_cast<const TextBox*>(row->findChildIf([](DisplayObject& each) {
            const auto* text = dynamic_cast<const TextBox*>(&each);
            return text && text->text() == TextManager::getString("clan_chat_message_hidden");
        }));
        // Exactly one of the two is present: the grey words for a muted sender, the emote for any
        // other.
        EXPECT_EQ(hidden != nullptr, muted);
        EXPECT_EQ(row->findChild<Emote>() != nullptr, !muted);
        if (hidden) {
            EXPECT_EQ(hidden->color(), 0x999999u);
        }
        row->removeFromParent();
    }
}

// System lines and donation cards stand 8 from the row's sides; a claim button takes 148 of the line's width.
TEST_F(ChatBubbleTest, SystemLinesAndDonationCardsKeepTheirMargins) {
    const ClanChatMessage system{.kind = ChatMessageKind::System, .body = "clan_created", .createdAt = 1};
    // The same line with a gift that can be claimed. Of the row's 600, the two margins leave 584,
    // and the button's 148 leave 436 for the line.
    ClanChatMessage gift = system;
    gift.gift = ClanGift{.purchaseId = 3, .coins = 1500, .canClaim = true};
    const ClanChatMessage donation{
        .kind = ChatMessageKind::Donation,
        .senderUserId = -1,
        .donation = DonationRequest{.id = 4, .ownerUserId = -1, .cartridgeId = "base_ranger", .targetAmount = 3}};
    const struct {
        const char* what;
        ClanChatMessage message;
        double rowWidth;
        double width;
        // Empty where the position is not checked: a row of 400 has room for 384 between its
        // margins, but the card stays 430 wide and cannot keep them.
        std::optional<double> x;
    } cases[] = {
        {"a system line", system, 600, 584, 8},
        {"a system line with a gift", gift, 600, 436, 8},
        {"a donation card", donation, 600, 584, 8},
        {"a donation card in a narrow row", donation, 400, 430, std::nullopt},
    };
    for (const auto& [what, message, rowWidth, width, x] : cases) {
        SCOPED_TRACE(what);
        const Ref<ClanChatMessageRow> row = stage().addChild(make<ClanChatMessageRow>(ChatRowState{message}, rowWidth));
        tick();
        const DisplayObject& first = *row->childAt(0);
        EXPECT_DOUBLE_EQ(first.width(), width);
        if (x) {
            EXPECT_DOUBLE_EQ(first.x(), *x);
        }
        if (message.gift) {
            EXPECT_DOUBLE_EQ(row->childAt(1)->bounds().right(), rowWidth - 8);
        }
        row->removeFromParent();
    }
}

// Another's request that the player cannot give to is dimmed, finished or not; the player's own never is.
TEST_F(ChatBubbleTest, ADonationCardIsDimmedWhenThePlayerCannotGive) {
    const struct {
        const char* what;
        // 0 is the player's own id on this stage and -1 is somebody else's.
        int owner;
        bool completed;
        // Empty when the player does not have the card at all. The player's own requests leave it
        // empty too and must still come out at full alpha.
        std::optional<int> copies;
        double alpha;
    } cases[] = {
        {"another's, with copies", -1, false, 2, 1},
        {"another's, without the card", -1, false, std::nullopt, 0.7},
        {"another's, finished", -1, true, 2, 0.7},
        {"the player's own", 0, false, std::nullopt, 1},
        {"the player's own, finished", 0, true, std::nullopt, 1},
    };
    for (const auto& [what, owner, completed, copies, alpha] : cases) {
        SCOPED_TRACE(what);
        const ClanChatMessage message{.kind = ChatMessageKind::Donation,
                                      .donation = DonationRequest{.id = 4,
                                                                  .ownerUserId = owner,
                                                                  .cartridgeId = "base_ranger",
                                                                  .targetAmount = 3,
                                                                  .completed = completed}};
        const Ref<ClanChatMessageRow> row =
            stage().addChild(make<ClanChatMessageRow>(ChatRowState{.message = message, .copies = copies}, 600));
        const auto& card = dynamic_cast<LayoutGroup&>(*row->childAt(0));
        // The dimming is on the card's background skin, so the alpha is read there and not from
        // the card.
        EXPECT_DOUBLE_EQ(card.backgroundSkin()->alpha(), alpha);
        row->removeFromParent();
    }
}

// A request for a card that the game does not know shows the picture of an unknown card where the card stands; one
// that names no card shows it too, with no name.
TEST_F(ChatBubbleTest, ADonationCardOfAnUnknownCardShowsTheUnknownPicture) {
    // Its name is its key, as any missing text is.
    tolerateMissing("cartridge_weapon_from_a_later_version");
    for (const char* id : {"base_ranger", "weapon_from_a_later_version", ""}) {
        SCOPED_TRACE(id);
        const ClanChatMessage message{.kind = ChatMessageKind::Donation,
                                      .donation = DonationRequest{.id = 4, .cartridgeId = id, .targetAmount = 3}};
        const Ref<ClanChatMessageRow> row = stage().addChild(make<ClanChatMessageRow>(ChatRowState{message}, 600));
        const auto* card = row->findChild<Cartridge>();
        ASSERT_TRUE(card);
        const bool unknownArt = card->findChildIf([](DisplayObject& part) {
            const auto* image = dynamic_cast<const Image*>(&part);
            return image && image->texture().name() == "card_art_unknown_weapon";
        });
        // The string_view makes this compare characters; two plain pointers would compare
        // addresses. The empty id counts as unknown as well.
        EXPECT_EQ(unknownArt, std::string_view(id) != "base_ranger");
        row->removeFromParent();
    }
}

// A premium pass announcement that lacks its buyer or a whole number of coins shows the message as written.
TEST_F(ChatBubbleTest, AnUntellablePassAnnouncementShowsItsBody) {
    // Returns the words of the first text box in a row made for the message, and takes the row off
    // again so that calls do not affect each other.
    const auto shown = [this](const ClanChatMessage& message) {
        const Ref<ClanChatMessageRow> row = stage().addChild(make<ClanChatMessageRow>(ChatRowState{message}, 600));
        const std::string text = row->findChild<TextBox>()->text();
        row->removeFromParent();
        return text;
    };
    const ClanChatMessage told{.kind = ChatMessageKind::System,
                               .body = "member_joined:Ann",
                               .announcesPremiumPass = true,
                               .benefactor = "Ann",
                               .giftCoins = 1500};
    // The body also contains "Ann", so finding the name does not prove that the announcement was
    // worded; the next check rules out the bare body.
    EXPECT_NE(shown(told).find("Ann"), std::string::npos);
    EXPECT_NE(shown(told), "member_joined:Ann");
    ClanChatMessage untold = told;
    // With no coins the announcement cannot be worded and the body is shown as it stands; once the
    // body is empty too, the general clan_updated text takes its place.
    untold.giftCoins = 0;
    EXPECT_EQ(shown(untold), "member_joined:Ann");
    untold.body.clear();
    EXPECT_EQ(shown(untold), TextManager::getString("clan_updated"));
}

}  // namespace
}  // namespace brannoc
