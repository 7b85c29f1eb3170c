#include <algorithm>
#include <iterator>

#include "client/lang/LanguageLoader.h"
#include "client/lang/TextManager.h"
#include "client/server/traffic/ClanTraffic.h"
#include "client/ui/menu/LobbyFixture.h"
#include "client/ui/menu/clan/ClanBadgeView.h"
#include "client/ui/menu/screen/battalion/BattalionHeader.h"
#include "client/ui/text/TextBox.h"
#include "client/util/StringUtil.h"
#include "drive/Screen.h"
#include "localserver/Server.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/controls/ToggleButton.h"
#include "platform/core/Text.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/text/TextField.h"
#include "platform/display/text/TextLayout.h"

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

// A row reads from the battalion's name onwards, in the reader's direction: from the right in Persian and Arabic.
class ClanRowTest : public LobbyFixture, public testing::WithParamInterface<const char*> {};

TEST_P(ClanRowTest, TheNameComesFirstInTheReadersDirection) {
    play(concat("language ", GetParam()));
    enterLobby("level=5");
    play("screen dbattalion\nwait \"Night Wolves*\"");
    const auto& row = dynamic_cast<const Sprite&>(*drive::findAll("clan_Night Wolves").at(0));
    const TextBox* line = row.findChild<TextBox>();
    ASSERT_TRUE(line);
    const std::string& text = line->text();
    // From the left of the first to the right of the last letter of `part`, as they stand on the screen.
    const auto extent = [&](std::string_view part) {
        const std::size_t begin = text.find(part);
        EXPECT_NE(begin, std::string::npos) << part;
        double left = 1e9;
        double right = -1e9;
        for (const TextLayout::Cell& cell : line->textField().layout().lines().front().cells) {
            if (cell.begin >= begin && cell.begin < begin + part.size()) {
                left = std::min(left, cell.left);
                right = std::max(right, cell.right);
            }
        }
        return std::pair(left, right);
    };
    // A Latin name must not carry the count that follows it to its own side either.
    const std::string parts[] = {"Night Wolves", "6/50", TextManager::getString("clan_type_open")};
    for (std::size_t i = 1; i < std::size(parts); ++i) {
        SCOPED_TRACE(parts[i]);
        const auto [beforeLeft, beforeRight] = extent(parts[i - 1]);
        const auto [left, right] = extent(parts[i]);
        if (isRightToLeft())
            EXPECT_LT(right, beforeLeft);
        else
            EXPECT_GT(left, beforeRight);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ClanRowTest, testing::Values("en", "fa", "ar"));

// A profile asked for another battalion, as a pane over the screen does, leaves the player's own battalion drawn.
TEST_F(ClanBrowserTest, AnotherBattalionsProfileIsNotDrawnAsTheOwn) {
    enterLobby("level=5");
    play("server fault quiet-clans\nother Bob");
    const std::string other = trim(game().server().command("clan Bob Raiders"));
    play("server clan $me Gunners\nscreen dbattalion\nwait \"Gunners\"");
    ClanTraffic::instance().requestClanProfile(0, other);
    play("wait 2s\nexpect \"Gunners\"\nexpect no \"Raiders\"");
}

// The header's tabs keep their width on a narrow screen, and nothing but the separator marks the header off the body.
TEST_F(ClanBrowserTest, TheHeadersTabsKeepTheirWidthOverNoBand) {
    enterLobby("level=5");
    for (const double width : {1600.0, 1280.0, 1000.0}) {
        SCOPED_TRACE(width);
        const auto header = stage().addChild(make<BattalionHeader>());
        header->resize(width);
        header->showClan(Clan{.name = "Gunners"}, ClanTab::Chat);
        for (const char* tab : {"clanView_overview", "clanView_chat", "clanView_map_wars"})
            EXPECT_EQ(drive::findAll(concat("BattalionHeader/", tab)).at(0)->width(), 200) << tab;
        for (const DisplayObject* part : header->children())
            EXPECT_EQ(dynamic_cast<const Quad*>(part), nullptr);
        header->removeFromParent();
    }
}

/// A battalion whose every line is long enough to be narrowed.
Clan longClan() {
    return {.tag = "#ABCDEFGH",
            .name = "Persistent Gunners X",
            .memberCount = 27,
            .memberCap = 50,
            .adminName = "Maximilian Fairweath",
            .onlineCount = 3};
}

// Where the header is narrowed, its name shrinks from 30 to no less than 20 and each pill fits its own texts: none of
// them is scaled down with the others, and both lines stay clear of the tabs.
class BattalionHeaderTest : public LobbyFixture, public testing::WithParamInterface<const char*> {};

TEST_P(BattalionHeaderTest, TheNameAndEachPillShrinkAlone) {
    play(concat("language ", GetParam()));
    enterLobby("level=5");
    for (const auto& [width, nameShrinks] : {std::pair(1600.0, false), std::pair(1280.0, true)}) {
        SCOPED_TRACE(width);
        const auto header = stage().addChild(make<BattalionHeader>());
        header->resize(width);
        header->showClan(longClan(), ClanTab::Chat);
        Rect tabs = drive::findAll("BattalionHeader/clanView_overview").at(0)->boundsIn(*header);
        for (const char* tab : {"clanView_chat", "clanView_map_wars"})
            tabs = tabs.united(drive::findAll(concat("BattalionHeader/", tab)).at(0)->boundsIn(*header));

        const TextBox* name = nullptr;
        int pills = 0;
        for (const DisplayObject* row : header->children()) {
            const auto* line = dynamic_cast<const LayoutGroup*>(row);
            if (!line || row->boundsIn(*header).contains(tabs))
                continue;
            EXPECT_EQ(row->scaleX(), 1);
            EXPECT_FALSE(row->boundsIn(*header).intersects(tabs));
            for (const DisplayObject* part : line->children()) {
                if (const auto* text = dynamic_cast<const TextBox*>(part))
                    name = text;
                pills += dynamic_cast<const LayoutGroup*>(part) != nullptr;
            }
        }
        EXPECT_EQ(pills, 5);
        ASSERT_TRUE(name);
        EXPECT_EQ(name->text(), "Persistent Gunners X");
        EXPECT_LE(name->width(), 500);
        EXPECT_GE(name->format().size, 20);
        EXPECT_EQ(name->format().size < 30, nameShrinks);

        // The online dot is 15 across and 6 from its label, whichever way the line reads.
        const DisplayObject* online = header->findChildIf([](DisplayObject& each) {
            const auto* text = dynamic_cast<TextBox*>(&each);
            return text && text->text() == TextManager::getString("buddy_online");
        });
        ASSERT_TRUE(online);
        const DisplayObject* dot = online->parent()->childAt(isRightToLeft() ? 1 : 0);
        ASSERT_TRUE(dot);
        const Rect dotBounds = dot->boundsIn(*header);
        const Rect label = online->boundsIn(*header);
        EXPECT_DOUBLE_EQ(dotBounds.width, 15);
        EXPECT_DOUBLE_EQ(dotBounds.height, 15);
        EXPECT_NEAR(isRightToLeft() ? dotBounds.x - label.right() : label.x - dotBounds.right(), 6, 0.5);
        header->removeFromParent();
    }
}

// A long message under the header's title wraps before its type shrinks, and shrinks no smaller than 15.
TEST_P(BattalionHeaderTest, AMessageWrapsAndShrinksToNoLessThanFifteen) {
    play(concat("language ", GetParam()));
    enterLobby("level=5");
    const auto header = stage().addChild(make<BattalionHeader>());
    header->resize(960);
    header->showMessage("Join a battalion",
                        "Chat with your battalion, swap cards with its members and conquer the map together, sector "
                        "by sector, every single season",
                        COLOR_WHITE);
    const auto* message = header->findChild<TextBox>("clan_header_message");
    ASSERT_TRUE(message);
    EXPECT_TRUE(message->format().wordWrap);
    EXPECT_GE(message->format().size, 15);
    header->removeFromParent();
}

// The tag and the commander's name keep the digits that their players typed; the counts take the reader's digits.
TEST_P(BattalionHeaderTest, ThePillsWriteNamesAsTypedAndCountsInLocalDigits) {
    play(concat("language ", GetParam()));
    enterLobby("level=5");
    const auto header = stage().addChild(make<BattalionHeader>());
    header->resize(1600);
    header->showClan(Clan{.tag = "#AB12", .memberCount = 27, .memberCap = 50, .adminName = "Max99", .onlineCount = 3},
                     ClanTab::Overview);
    const auto textOf = [&](const std::string& shown) {
        return static_cast<const TextBox*>(header->findChildIf([&](DisplayObject& each) {
            const auto* text = dynamic_cast<TextBox*>(&each);
            return text && text->text() == shown;
        }));
    };
    for (const char* typed : {"#AB12", "Max99"}) {
        const TextBox* text = textOf(typed);
        ASSERT_TRUE(text) << typed;
        EXPECT_FALSE(text->format().persianDigits) << typed;
    }
    EXPECT_TRUE(textOf(StringUtil::getLocalDigits(27) + "/" + StringUtil::getLocalDigits(50)));
    header->removeFromParent();
}

// On a tablet the room between the badge and the tabs is narrower than a text group's least width: the name and the
// pills keep to it, running neither under the first tab nor over the badge.
TEST_P(BattalionHeaderTest, OnATabletTheIdentityKeepsBetweenTheBadgeAndTheTabs) {
    play(concat("language ", GetParam()));
    enterLobby("level=5");
    const auto header = stage().addChild(make<BattalionHeader>());
    header->resize(960);
    header->showClan(longClan(), ClanTab::Chat);
    const Rect tabs = drive::findAll("BattalionHeader/clanView_overview").at(0)->boundsIn(*header);
    const Rect badge = header->findChild<ClanBadgeView>()->boundsIn(*header);
    int rows = 0;
    for (const DisplayObject* row : header->children()) {
        const auto* line = dynamic_cast<const LayoutGroup*>(row);
        if (!line || line == header->findChild<ClanBadgeView>() || line->findChild<ToggleButton>())
            continue;
        ++rows;
        const Rect bounds = row->boundsIn(*header);
        EXPECT_FALSE(bounds.intersects(tabs));
        EXPECT_FALSE(bounds.intersects(badge));
    }
    EXPECT_EQ(rows, 2);
    header->removeFromParent();
}

INSTANTIATE_TEST_SUITE_P(Languages, BattalionHeaderTest, testing::Values("en", "fa"));

// In a right-to-left language a member's texts stand at the right, so the commander's buttons move to the left.
class MemberRowTest : public LobbyFixture, public testing::WithParamInterface<const char*> {};

TEST_P(MemberRowTest, AMembersButtonsLeaveItsTextsClear) {
    play(concat("language ", GetParam()));
    enterLobby("level=5");
    play(
        "server fault quiet-clans\nserver create Bob secret level=5\nserver clan $me Gunners\nserver clan Bob "
        "Gunners\nscreen dbattalion\nwait 1s\ntap clanView_overview\nwait member_Bob");
    const auto& row = dynamic_cast<const Sprite&>(*drive::findAll("member_Bob").front());
    std::vector<Rect> texts;
    std::vector<Rect> buttons;
    for (const DisplayObject* part : row.children()) {
        if (dynamic_cast<const TextBox*>(part))
            texts.push_back(part->boundsIn(row));
        else if (const auto* group = dynamic_cast<const LayoutGroup*>(part))
            for (const DisplayObject* button : group->children())
                buttons.push_back(button->boundsIn(row));
    }
    ASSERT_EQ(buttons.size(), 4U);
    for (const Rect& text : texts)
        for (const Rect& button : buttons)
            EXPECT_FALSE(text.intersects(button));
}

INSTANTIATE_TEST_SUITE_P(Languages, MemberRowTest, testing::Values("en", "fa"));

}  // namespace
}  // namespace brannoc
