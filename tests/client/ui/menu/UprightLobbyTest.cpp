// The lobby on a screen held upright: its blocks stand apart and within the screen, and what the player touches is
// no smaller on the screen than on a wide phone held sideways.
#include "client/scene/menu/RewardOverlays.h"
#include "client/ui/menu/LobbyFixture.h"
#include "client/ui/menu/reward/RewardCardReveal.h"
#include "client/ui/menu/reward/RewardScreen.h"
#include "drive/Screen.h"
#include "platform/core/Text.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace brannoc {
namespace {

constexpr const char* WIDE_WINDOW = "1600x720";

class UprightLobbyTest : public LobbyFixture, public testing::WithParamInterface<std::tuple<const char*, const char*>> {
protected:
    const char* window() const { return std::get<0>(GetParam()); }

    void SetUp() override {
        play(concat("language ", std::get<1>(GetParam()), "\nwindow ", WIDE_WINDOW));
        enterLobby("level=10 cards=9");
        play("wait 2s");
    }

    void turnUpright() { play(concat("window ", window(), "\nwait 1s")); }

    /// Where each target stands on the stage, which is what the screen shows.
    static std::map<std::string, Rect> boundsOf(const std::vector<std::string>& targets) {
        std::map<std::string, Rect> bounds;
        for (const std::string& target : targets) {
            const std::vector<DisplayObject*> found = drive::findAll(target);
            EXPECT_FALSE(found.empty()) << target;
            if (!found.empty())
                bounds[target] = found.front()->stageBounds();
        }
        return bounds;
    }

    /// The targets' sizes in the screen's pixels.
    static std::map<std::string, Extent> pixelSizesOf(const std::vector<std::string>& targets) {
        const double pixels = stage().screenHeight() / stage().height();
        std::map<std::string, Extent> sizes;
        for (const auto& [target, bounds] : boundsOf(targets))
            sizes[target] = {bounds.width * pixels, bounds.height * pixels};
        return sizes;
    }

    static void expectNoSmaller(const std::map<std::string, Extent>& upright,
                                const std::map<std::string, Extent>& wide) {
        for (const auto& [target, size] : wide) {
            ASSERT_TRUE(upright.contains(target)) << target;
            EXPECT_GE(upright.at(target).width, size.width - 0.5) << target;
            EXPECT_GE(upright.at(target).height, size.height - 0.5) << target;
        }
    }

    /// Turns the screen upright, where the target is as large on the screen as it was held sideways, rather than at
    /// its size on the canvas, which an upright screen draws larger.
    void turnUprightKeepingTheSizeOf(const std::string& target) {
        const Extent wide = pixelSizesOf({target}).at(target);
        turnUpright();
        const Extent upright = pixelSizesOf({target}).at(target);
        EXPECT_GE(upright.width, wide.width - 0.5) << target;
        EXPECT_LE(upright.width, 1.1 * wide.width) << target;
    }

    /// Opens a screen that is laid out as it opens, held sideways and then upright: what the player touches there is
    /// no smaller upright.
    void openAgainUpright(const std::string& opened, const std::vector<std::string>& touched) {
        play(opened);
        const std::map<std::string, Extent> wide = pixelSizesOf(touched);
        play("screen dbattle\nwait 1s");
        turnUpright();
        play(opened);
        expectNoSmaller(pixelSizesOf(touched), wide);
    }

    /// Within the screen across, and above its bottom.
    static void expectOnScreen(const std::map<std::string, Rect>& blocks) {
        for (const auto& [target, bounds] : blocks) {
            EXPECT_GE(bounds.x, -0.5) << target;
            EXPECT_LE(bounds.right(), stage().width() + 0.5) << target;
            EXPECT_LE(bounds.bottom(), stage().height() + 0.5) << target;
        }
    }

    static void expectApart(const std::map<std::string, Rect>& blocks) {
        for (auto first = blocks.begin(); first != blocks.end(); ++first) {
            for (auto second = std::next(first); second != blocks.end(); ++second)
                EXPECT_FALSE(first->second.intersects(second->second)) << first->first << " and " << second->first;
        }
    }

    /// Blocks of a screen laid out upright: each within the screen, none over another.
    static void expectLaidOut(const std::map<std::string, Rect>& blocks) {
        expectOnScreen(blocks);
        expectApart(blocks);
    }

    // A board's row is narrower upright, and on two lines: what it shows stands apart within it.
    static void expectRowLaidOut(const std::string& row, const std::vector<std::string>& parts) {
        std::vector<std::string> targets;
        for (const std::string& part : parts)
            targets.push_back(concat(row, "/", part));
        const std::map<std::string, Rect> shown = boundsOf(targets);
        expectApart(shown);
        const Rect bounds = boundsOf({row}).at(row);
        for (const auto& [target, part] : shown) {
            EXPECT_GE(part.x, bounds.x - 0.5) << target;
            EXPECT_LE(part.right(), bounds.right() + 0.5) << target;
            EXPECT_LE(part.bottom(), bounds.bottom() + 0.5) << target;
        }
    }
};

TEST_P(UprightLobbyTest, TheHangarStandsInAColumnOfBlocksThatKeepTheirSize) {
    std::vector<std::string> touched = {"daily_rewards_button", "missions_button", "leaderboard_button", "inbox_button",
                                        "friends_list_button",  "garage_button",   "challenge_button"};
    // A tablet's upright screen is too short for the arena and the chests at their size above the tank and the
    // battle's panel: there they give way.
    if (std::string_view(window()) == "720x1280") {
        touched.push_back("chest_slot0");
        touched.push_back("chest_slot3");
    }
    const std::map<std::string, Extent> wide = pixelSizesOf(touched);
    turnUpright();
    expectNoSmaller(pixelSizesOf(touched), wide);

    const std::map<std::string, Rect> blocks = boundsOf(
        {"tank_preview", "garage_button", "left_modal_stack", "battle_button_group", "SideButtonColumn", "Dock"});
    expectLaidOut(blocks);
    // Below the top bars.
    for (const auto& [target, bounds] : blocks)
        EXPECT_GE(bounds.y, boundsOf({"settings_btn"}).at("settings_btn").bottom()) << target;
}

TEST_P(UprightLobbyTest, TheNewModesHintKeepsItsSizeAsTheScreenTurns) {
    play("wait TextCallout/@new_game_modes");
    turnUprightKeepingTheSizeOf("TextCallout");
    expectOnScreen(boundsOf({"TextCallout"}));
}

TEST_P(UprightLobbyTest, TheArsenalsDeckStandsAboveTheCollectionAtItsSize) {
    play("tap dock_icon_missile\nwait WeaponDeck\nwait 1s");
    const std::vector<std::string> touched = {"WeaponDeck/Cartridge", "deck_tabs/0",
                                              "deck_tabs/3",          "CartridgeCollection/Cartridge",
                                              "SectionTabs/decks",    "SectionTabs/inventory"};
    const std::map<std::string, Extent> wide = pixelSizesOf(touched);
    turnUpright();
    expectNoSmaller(pixelSizesOf(touched), wide);

    expectLaidOut(boundsOf({"WeaponDeck", "SectionTabs", "CartridgeCollection"}));
    const std::map<std::string, Rect> tabs = boundsOf({"deck_tabs", "WeaponDeck"});
    // The deck's tabs stand on its top edge, no wider than it.
    EXPECT_LE(tabs.at("deck_tabs").bottom(), tabs.at("WeaponDeck").y + tabs.at("WeaponDeck").height / 4);
    EXPECT_LE(tabs.at("deck_tabs").width, tabs.at("WeaponDeck").width);
}

TEST_P(UprightLobbyTest, TheGaragesTankStandsAboveItsCardsAtTheirSize) {
    play("screen dgarage\nwait TankVision\nwait 1s");
    // The tank's figures are read, the cards and the filter touched.
    const std::vector<std::string> shown = {"ParamDisplay", "CartridgeCollection/Cartridge", "CartridgeCategoryFilter"};
    const std::map<std::string, Extent> wide = pixelSizesOf(shown);
    turnUpright();
    const std::map<std::string, Extent> upright = pixelSizesOf(shown);
    expectNoSmaller(upright, wide);
    // Three cards to a row rather than one at the canvas's size, which an upright screen draws larger.
    EXPECT_LE(upright.at("CartridgeCollection/Cartridge").width, 1.1 * wide.at("CartridgeCollection/Cartridge").width);

    expectLaidOut(boundsOf({"TankParamDisplay", "CartridgeCategoryFilter", "CartridgeCollection"}));
    expectOnScreen(boundsOf({"TankVision"}));
}

TEST_P(UprightLobbyTest, TheModesKeepTheirSize) {
    play("screen dgamemode\nwait GameModePanel#2\nwait 1s");
    turnUprightKeepingTheSizeOf("GameModePanel");
    expectOnScreen(boundsOf({"@choose_game_mode"}));
}

TEST_P(UprightLobbyTest, TheMedalPathKeepsItsSizeAndItsTitleClearOfItsCloseButton) {
    play("screen dmedalpath\nwait ArenaPane\nwait 1s");
    turnUprightKeepingTheSizeOf("ArenaPane");
    expectLaidOut(boundsOf({"MenuMedalPathScreen/viewport_title", "medal_path_close_btn"}));
}

TEST_P(UprightLobbyTest, TheDailyRewardsKeepTheirSizeWithinTheScreen) {
    play("tap daily_rewards_button\nwait daily_reward_btn\nwait 1s");
    turnUprightKeepingTheSizeOf("daily_reward_btn");
    expectLaidOut(boundsOf({"daily_reward_btn", "reward_day0", "reward_day7"}));

    // The welcome day's two skins, once claimed.
    play("tap daily_reward_btn\nwait RewardScreen/~card_art_cannon_trooper_midnight\nwait 1s");
    expectLaidOut(boundsOf({"RewardCardReveal", "RewardCardReveal#2"}));
}

TEST_P(UprightLobbyTest, TheChoiceOfTwoCardsKeepsItsSizeWithinTheScreen) {
    turnUpright();
    menu().feature<RewardOverlays>()->showReward().showCartridgeChoices("shell", "base_scout", 2);
    play("wait RewardScreen/base_scout\nwait 1s");
    // As large on the screen as on the screen held sideways, where a unit of the canvas is a pixel.
    for (const auto& [target, size] : pixelSizesOf({"RewardScreen/shell", "RewardScreen/base_scout"})) {
        EXPECT_GE(size.width, RewardCardReveal::WIDTH - 0.5) << target;
        EXPECT_LE(size.width, 1.1 * RewardCardReveal::WIDTH) << target;
    }
    expectLaidOut(boundsOf({"RewardScreen/shell", "RewardScreen/base_scout", "PartFigures", "PartFigures#2"}));
}

TEST_P(UprightLobbyTest, TheShopKeepsItsSizeAndItsSupportButtonBesideTheCurrencies) {
    play("tap dock_icon_shop\nwait hud_support_btn\nwait special_offers/ShopPack\nwait 1s");
    turnUprightKeepingTheSizeOf("special_offers/ShopPack");
    expectLaidOut(boundsOf({"hud_support_btn", "coin_counter", "gem_counter", "settings_btn"}));
}

TEST_P(UprightLobbyTest, TheLeagueBoardKeepsItsSizeWithItsRowsOnTwoLines) {
    play("server league $me score=5000\nscreen dleaderboard\nwait LeaderboardEntry#5\nwait 4s");
    const std::string row = "LeaderboardEntry#2";
    const std::vector<std::string> touched = {"top_players_btn", "viewport_league_info", row + "/report_btn"};
    const std::map<std::string, Extent> wide = pixelSizesOf(touched);
    const Extent wideRow = pixelSizesOf({row}).at(row);
    const Rect wideBounds = boundsOf({row}).at(row);
    turnUpright();
    expectNoSmaller(pixelSizesOf(touched), wide);
    EXPECT_GE(pixelSizesOf({row}).at(row).height, wideRow.height - 0.5);

    expectLaidOut(boundsOf({"top_players_btn", "viewport_league_icon", "viewport_title", "viewport_league_info"}));
    expectOnScreen(boundsOf({row}));
    expectRowLaidOut(row, {"LeaderboardRank", "@league_promotion*", "~icon_positive_medal", "report_btn"});

    // Held sideways again, the row is as it was.
    play(concat("window ", WIDE_WINDOW, "\nwait 1s"));
    EXPECT_NEAR(boundsOf({row}).at(row).width, wideBounds.width, 0.5);
    EXPECT_NEAR(boundsOf({row}).at(row).height, wideBounds.height, 0.5);
}

TEST_P(UprightLobbyTest, TheLeaguePrizeStandsBetweenTheHeaderAndTheBoard) {
    turnUpright();
    play("server league $me score=5000\nserver clock 7d\nscreen dleaderboard\nwait league_claim_btn\nwait 1s");
    // As large as on the screen held sideways, where a unit of the canvas is a pixel.
    EXPECT_GE(pixelSizesOf({"league_claim_btn"}).at("league_claim_btn").width, 160 - 0.5);
    const std::map<std::string, Rect> blocks =
        boundsOf({"league_claim_btn", "viewport_title", "viewport_league_info", "top_players_btn"});
    expectLaidOut(blocks);
    EXPECT_LE(blocks.at("league_claim_btn").bottom(),
              boundsOf({"viewport_leaderboard_frame"}).at("viewport_leaderboard_frame").y + 0.5);
}

TEST_P(UprightLobbyTest, TheTopPlayersRowsKeepTheirSizeOnTwoLines) {
    play("screen doverallleaderboard\nwait LeaderboardEntry#3\nwait 1s");
    const std::string row = "LeaderboardEntry#2";
    const Extent wideRow = pixelSizesOf({row}).at(row);
    turnUpright();
    EXPECT_GE(pixelSizesOf({row}).at(row).height, wideRow.height - 0.5);
    expectOnScreen(boundsOf({"viewport_title", row}));
    expectRowLaidOut(row, {"LeaderboardRank", "report_btn", "~league_icon_*"});
}

TEST_P(UprightLobbyTest, TheBattalionsBrowserKeepsItsSizeWithinTheScreen) {
    const std::vector<std::string> touched = {"clan_search", "clan_find_clan", "clan_create_clan", "joinClan_*"};
    openAgainUpright("screen dbattalion\nwait joinClan_*\nwait 1s", touched);
    // The search field narrows to the screen.
    std::map<std::string, Rect> blocks = boundsOf(touched);
    blocks.merge(boundsOf({"clan_join_search_prompt"}));
    expectLaidOut(blocks);
}

TEST_P(UprightLobbyTest, TheBattalionsChatStandsUnderItsControlsAtTheirSize) {
    play("server clan $me Wolves");
    const std::vector<std::string> touched = {"clanView_overview", "clanView_chat", "clan_chat_send",
                                              "clan_chat_emotes", "clan_donation_request"};
    openAgainUpright("screen dbattalion\nwait clan_chat_send\nwait 1s", touched);
    std::map<std::string, Rect> blocks = boundsOf(touched);
    blocks.merge(boundsOf({"clan_chat_message_prompt", "ClanChatList"}));
    expectLaidOut(blocks);
    // Under the controls, across the screen.
    EXPECT_GE(blocks.at("ClanChatList").y, blocks.at("clan_donation_request").bottom());
    EXPECT_GE(blocks.at("ClanChatList").width, stage().width() / 2);
}

INSTANTIATE_TEST_SUITE_P(Screens, UprightLobbyTest,
                         testing::Combine(testing::Values("720x1280", "768x1024"), testing::Values("en", "fa")),
                         [](const testing::TestParamInfo<std::tuple<const char*, const char*>>& info) {
                             return concat("Window", std::get<0>(info.param), "_", std::get<1>(info.param));
                         });

}  // namespace
}  // namespace brannoc
