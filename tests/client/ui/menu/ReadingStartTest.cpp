#include "client/ui/menu/LobbyEvents.h"
#include "client/ui/menu/LobbyFixture.h"
#include "client/ui/menu/component/CatalogItem.h"
#include "client/ui/text/AsSeen.h"
#include "client/ui/text/TextBox.h"
#include "drive/Screen.h"
#include "platform/core/Json.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/text/TextLayout.h"
#include "protocol/Chests.h"
#include "protocol/RewardAmount.h"

#include <optional>
#include <regex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace brannoc {
namespace {

/// Where the lobby's rows begin: some read from where the language starts, others keep their places in every
/// language and only their texts follow the reading.
class ReadingStart : public LobbyFixture {
protected:
    void readIn(std::string_view language) {
        _language = language;
        play(concat("language ", language));
    }

    /// Whether `first` stands nearer to where the reading starts than `second`.
    bool readsBefore(const std::string& first, const std::string& second) const {
        return _language == "fa" ? middleOf(first) > middleOf(second) : middleOf(first) < middleOf(second);
    }

    std::string_view language() const { return _language; }

private:
    static double middleOf(const std::string& target) {
        const std::vector<DisplayObject*> found = drive::findAll(target);
        EXPECT_FALSE(found.empty()) << target;
        return found.empty() ? 0 : found.front()->stageBounds().center().x;
    }

    std::string_view _language;
};

class ReadingStartTest : public ReadingStart, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override { readIn(GetParam()); }
};

/// A screen's rows, reached as a player reaches them, and which of their parts stands before which.
struct Rows {
    const char* name;
    /// From a new game to the rows.
    const char* journey;
    std::vector<std::pair<std::string, std::string>> inOrder;
};

const Rows SCREENS[] = {
    // The lobby's top bars: the player's card and its counters first, then the currencies and the menu.
    {"TheTopBars",
     "player tutorial=done level=6\nwait scene SCENE_MENU\nwait settings_btn",
     {{"ProfileIndicator", "XPIndicator"},
      {"XPIndicator", "CurrencyIndicator"},
      {"CurrencyIndicator", "CurrencyIndicator#2"},
      {"CurrencyIndicator#2", "settings_btn"}}},
    {"TheChestSlots",
     "player tutorial=done level=6\nwait scene SCENE_MENU\nwait chest_slot3",
     {{"chest_slot0", "chest_slot2"}, {"chest_slot1", "chest_slot3"}}},
    {"ABoostsChoiceOfChests",
     "player tutorial=done level=5\nwait scene SCENE_MENU\nserver grant $me boost_extra_crew=1\n"
     "tap dock_icon_missile\ntap SectionTabs/inventory\ntap extra_crew\nwait BoostTargetDialog/chest_slot3",
     {{"BoostTargetDialog/chest_slot0", "BoostTargetDialog/chest_slot1"},
      {"BoostTargetDialog/chest_slot2", "BoostTargetDialog/chest_slot3"}}},
    // The tank first, then its cards; a figure's name before its value.
    {"TheGarage",
     "player tutorial=done level=6\nwait scene SCENE_MENU\nscreen dgarage\nwait TankVision\nwait 1s",
     {{"TankVision", "CartridgeCollection"},
      {"TankVision", "CartridgeCategoryFilter"},
      {"CartridgeCategoryFilter", "CartridgeCollection"},
      {"CartridgeCollection/Cartridge#1", "CartridgeCollection/Cartridge#2"},
      {"ParamDisplay/TextBox", "ParamDisplay/TextBox#2"}}},
    {"ThePartsLooks",
     "player level=4 tutorial=done\nserver grant $me base_bulwark=1 skin:base_bulwark:gold=1\nwait scene SCENE_MENU\n"
     "screen dgarage\ntap CartridgeCollection/base_bulwark\ntap cartridge_option_use_btn\n"
     "tap CartridgeCollection/base_bulwark\ntap cartridge_option_skin_btn\nwait skin_gold",
     {{"skin_default", "skin_midnight"}, {"skin_midnight", "skin_gold"}}},
    // The deck first, then the collection.
    {"TheArsenal",
     "player tutorial=done level=6\nwait scene SCENE_MENU\nscreen dweaponry\nwait WeaponDeck\nwait 1s",
     {{"SectionTabs", "WeaponDeck"},
      {"WeaponDeck", "CartridgeCollection"},
      {"deck_tabs/0", "deck_tabs/1"},
      {"WeaponDeck/Cartridge#1", "WeaponDeck/Cartridge#2"},
      {"WeaponDeck/Cartridge#2", "WeaponDeck/Cartridge#3"},
      {"CartridgeCollection/Cartridge#1", "CartridgeCollection/Cartridge#2"}}},
    {"TheInventory",
     "player tutorial=done level=5\nwait scene SCENE_MENU\ntap dock_icon_missile\ntap SectionTabs/inventory\n"
     "wait master_key",
     {{"wild_common", "wild_rare"}, {"extra_crew", "master_key"}}},
    // The shop's pages, their packs and what a pack gives. Filled a column at a time: the third pack heads the second.
    {"TheShop",
     "player tutorial=done level=8\nwait scene SCENE_MENU\ntap dock_icon_shop\nwait daily_deals/ShopPack#6\n"
     "wait 1s",
     {{"special_offers", "daily_deals"},
      {"special_offers/ShopPack", "special_offers/ShopPack#2"},
      {"daily_deals/ShopPack", "daily_deals/ShopPack#3"},
      {"offer_starter/\"2,000×\"", "offer_starter/Cartridge"}}},
    {"TheGameModes",
     "player tutorial=done level=6\nwait scene SCENE_MENU\nscreen dgamemode\nwait GameModePanel#3\nwait 1s",
     {{"GameModePanel#1", "GameModePanel#2"}, {"GameModePanel#2", "GameModePanel#3"}}},
    // The panes with a column beside their content: the column first, and the buttons under the content in order.
    {"TheChestsPane",
     "player tutorial=done level=6\nserver chest $me 2\nwait scene SCENE_MENU\ntap chest_slot0\n"
     "wait ChestCatalog/@chest_catalog_possible\nwait 1s",
     {{"chest_catalogue_boost_btn", "ChestRewardList"}, {"chest_catalogue_instant_btn", "chest_catalogue_unlock_btn"}}},
    {"TheCardsPane",
     "player tutorial=done level=5\nserver grant $me shell=2\nwait scene SCENE_MENU\ntap dock_icon_missile\n"
     "tap cartridge_shell\ntap cartridge_option_info_btn\nwait CartridgeCatalog\nwait 1s",
     {{"CartridgeCatalog/Cartridge", "CardDetailPages"},
      {"cartridge_catalogue_wild_btn", "cartridge_catalogue_upgrade_btn"}}},
    {"TheMissionsPane",
     "player tutorial=done level=6\nwait scene SCENE_MENU\ntap missions_button\nwait MissionsPanel\nwait 1s",
     {{"missions_claim_btn", "mission_row"}}},
    // The settings' grids, the pairs of buttons and the toggles among them; a lone button in the last row stands in
    // the first column, below the one that starts the row above (its icon, as far from the button's end as the
    // other's, tells the column). The profile card's half with the player's name comes before the server's.
    {"TheSettings",
     "player tutorial=done level=6\nwait scene SCENE_MENU\ntap settings_btn\nwait @support\nwait 1s",
     {{"edit_name_btn", "server_target_line"},
      {"copy_tag_btn", "server_target_line"},
      {"sound", "music"},
      {"@bind_email", "@recover_by_email"},
      {"@set_password", "@recover_by_password"},
      {"@language", "@battle_replays"},
      {"SettingScreen/~icon_support", "SettingScreen/~icon_battle"}}},
};

void PrintTo(const Rows& rows, std::ostream* out) {
    *out << rows.name;
}

class ScreenReadingStartTest : public ReadingStart, public testing::WithParamInterface<std::tuple<Rows, const char*>> {
protected:
    void SetUp() override { readIn(std::get<1>(GetParam())); }
};

TEST_P(ScreenReadingStartTest, StartsWhereTheReadingStarts) {
    const Rows& rows = std::get<0>(GetParam());
    play(rows.journey);
    for (const auto& [first, second] : rows.inOrder)
        EXPECT_TRUE(readsBefore(first, second)) << first << " before " << second;
}

TEST_P(ReadingStartTest, ACatalogueRowReadsFromItsIcon) {
    enterLobby("level=5");
    menu().addChild(make<CatalogItem>("prop_icon_maxDamage", "57", "Damage"))->setWidth(220);
    play("wait 100ms");
    EXPECT_TRUE(readsBefore("CatalogItem/~prop_icon_maxDamage", "CatalogItem/\"57\""));
    EXPECT_TRUE(readsBefore("CatalogItem/~prop_icon_maxDamage", "CatalogItem/\"Damage\""));
}

// The welcome day gives two skins: the calendar shows them in the order in which they are revealed once claimed.
TEST_P(ReadingStartTest, ADaysPrizesReadInOneOrderInTheCalendarAndOnceClaimed) {
    play(
        "player tutorial=done level=5\nwait scene SCENE_MENU\ntap daily_rewards_button\n"
        "wait reward_day0/~card_art_cannon_trooper_midnight\nwait 1s");
    EXPECT_TRUE(
        readsBefore("reward_day0/~card_art_base_ranger_midnight", "reward_day0/~card_art_cannon_trooper_midnight"));
    play("tap RetentionRewardsPanel/@claim\nwait RewardScreen/~card_art_cannon_trooper_midnight\nwait 1s");
    EXPECT_TRUE(
        readsBefore("RewardScreen/~card_art_base_ranger_midnight", "RewardScreen/~card_art_cannon_trooper_midnight"));
}

TEST_P(ReadingStartTest, AChestsSummaryFillsItsRowsFromWhereTheReadingStarts) {
    enterLobby("level=5");
    menu().dispatch(
        CHEST_OPEN_START,
        {.chestID = 4, .reward = readRewardAmounts(parseJson(R"({"coin": 150, "gem": 3})")), .conversions = {}});
    play("wait @tap_continue\nhold 300,300 1s\nwait @rewards_received\nwait 1s");
    // The gems are shot out first.
    EXPECT_TRUE(readsBefore("RewardCardReveal/@gem*", "RewardCardReveal/@coin*"));
}

const TextBox& textBoxOf(const std::string& target) {
    const std::vector<DisplayObject*> found = drive::findAll(target);
    const DisplayObject* part = found.empty() ? nullptr : found.front();
    while (part && !dynamic_cast<const TextBox*>(part))
        part = part->parent();
    if (!part)
        throw std::runtime_error(concat("no text box shows ", target));
    return dynamic_cast<const TextBox&>(*part);
}

TEST_P(ReadingStartTest, AMailMessageLinesUpWithItsTitleAndItsSummaryReadsAsWrittenInEveryLanguage) {
    enterLobby("level=6 tutorial=done");
    play(
        "server mail $me \"Maintenance gift\" \"The servers are back, and faster than ever.\" coin=5 for=7d\n"
        "tap inbox_button\ntap \"Maintenance gift\"\nwait InboxDetailPanel/\"The servers are back*\"\n"
        "tap inbox_claim\nwait Toast/\"Reward claimed\"\nwait InboxDetailPanel/\"Read   Claimed   Expires: *\"");
    const HAlign start = language() == "fa" ? HAlign::Right : HAlign::Left;
    const TextBox& body = textBoxOf("InboxDetailPanel/\"The servers are back*\"");
    EXPECT_EQ(body.format().textAlign, start);
    // An English message keeps its own direction in any language.
    EXPECT_EQ(body.format().direction, TextDirection::LeftToRight);

    // The summary is the same English line everywhere, its expiry written year first with the digits as they are:
    // "Read   Claimed   Expires: 2027-01-11 12:00".
    const TextBox& summary = textBoxOf("InboxDetailPanel/\"Read   Claimed   Expires: *\"");
    const std::string& text = summary.text();
    EXPECT_TRUE(std::regex_match(text, std::regex(R"(Read   Claimed   Expires: \d{4}-\d\d-\d\d \d\d:\d\d)"))) << text;
    EXPECT_TRUE(drawsDigitsAsWritten(summary.textField())) << text;
    const std::size_t year = text.find_first_of("0123456789");
    const std::size_t hours = text.rfind(':') - 2;
    std::optional<double> yearX;
    std::optional<double> hoursX;
    for (const TextLayout::Cell& cell : summary.textField().layout().lines().front().cells) {
        if (cell.begin == year)
            yearX = cell.left;
        if (cell.begin == hours)
            hoursX = cell.left;
    }
    ASSERT_TRUE(yearX && hoursX) << text;
    EXPECT_LT(*yearX, *hoursX) << text;
}

INSTANTIATE_TEST_SUITE_P(Languages, ReadingStartTest, testing::Values("en", "fa"));
INSTANTIATE_TEST_SUITE_P(Lobby, ScreenReadingStartTest,
                         testing::Combine(testing::ValuesIn(SCREENS), testing::Values("en", "fa")),
                         [](const testing::TestParamInfo<std::tuple<Rows, const char*>>& info) {
                             return concat(std::get<0>(info.param).name, "_", std::get<1>(info.param));
                         });

}  // namespace
}  // namespace brannoc
