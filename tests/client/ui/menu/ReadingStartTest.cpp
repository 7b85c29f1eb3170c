#include "client/scene/menu/RewardOverlays.h"
#include "client/ui/menu/LobbyFixture.h"
#include "client/ui/menu/component/CatalogItem.h"
#include "client/ui/menu/reward/RewardCardReveal.h"
#include "client/ui/menu/reward/RewardScreen.h"
#include "client/ui/text/TextBox.h"
#include "drive/Screen.h"
#include "platform/display/DisplayObject.h"

#include <string_view>

namespace brannoc {
namespace {

/// Where the lobby's rows begin: some read from where the language starts, others keep their places in every
/// language and only their texts follow the reading.
class ReadingStartTest : public LobbyFixture, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override { play(concat("language ", GetParam())); }

    static double middleOf(const std::string& target) {
        const std::vector<DisplayObject*> found = drive::findAll(target);
        EXPECT_FALSE(found.empty()) << target;
        return found.empty() ? 0 : found.front()->stageBounds().center().x;
    }

    /// Whether `first` stands nearer to where the reading starts than `second`.
    static bool readsBefore(const std::string& first, const std::string& second) {
        return std::string_view(GetParam()) == "fa" ? middleOf(first) > middleOf(second)
                                                    : middleOf(first) < middleOf(second);
    }
};

TEST_P(ReadingStartTest, TheFirstChestSlotStandsWhereTheReadingStarts) {
    enterLobby("level=6");
    play("wait chest_slot3");
    EXPECT_TRUE(readsBefore("chest_slot0", "chest_slot2"));
    EXPECT_TRUE(readsBefore("chest_slot1", "chest_slot3"));
}

TEST_P(ReadingStartTest, ABoostsChoiceOfChestsNumbersItsSlotsFromWhereTheReadingStarts) {
    enterLobby("level=5");
    play(
        "server grant $me boost_extra_crew=1\ntap dock_icon_missile\ntap SectionTabs/inventory\ntap extra_crew\n"
        "wait BoostTargetDialog/chest_slot3");
    EXPECT_TRUE(readsBefore("BoostTargetDialog/chest_slot0", "BoostTargetDialog/chest_slot1"));
    EXPECT_TRUE(readsBefore("BoostTargetDialog/chest_slot2", "BoostTargetDialog/chest_slot3"));
}

TEST_P(ReadingStartTest, TheGarageShowsItsTankFirstAndItsCardsFromWhereTheReadingStarts) {
    enterLobby("level=6");
    play("screen dgarage\nwait TankVision\nwait 1s");
    EXPECT_TRUE(readsBefore("TankVision", "CartridgeCollection"));
    EXPECT_TRUE(readsBefore("TankVision", "CartridgeCategoryFilter"));
    EXPECT_TRUE(readsBefore("CartridgeCategoryFilter", "CartridgeCollection"));
    EXPECT_TRUE(readsBefore("CartridgeCollection/Cartridge#1", "CartridgeCollection/Cartridge#2"));
    EXPECT_TRUE(readsBefore("ParamDisplay/TextBox", "ParamDisplay/TextBox#2")) << "a figure's name before its value";
}

TEST_P(ReadingStartTest, ThePartsLooksStartWhereTheReadingStarts) {
    play(
        "player level=4 tutorial=done\nserver grant $me base_bulwark=1 skin:base_bulwark:gold=1\n"
        "wait scene SCENE_MENU\nscreen dgarage\ntap CartridgeCollection/base_bulwark\ntap cartridge_option_use_btn\n"
        "tap CartridgeCollection/base_bulwark\ntap cartridge_option_skin_btn\nwait skin_gold");
    EXPECT_TRUE(readsBefore("skin_default", "skin_midnight"));
    EXPECT_TRUE(readsBefore("skin_midnight", "skin_gold"));
}

TEST_P(ReadingStartTest, TheArsenalsDeckComesFirstAndLaysItsCardsFromWhereTheReadingStarts) {
    enterLobby("level=6");
    play("screen dweaponry\nwait WeaponDeck\nwait 1s");
    EXPECT_TRUE(readsBefore("SectionTabs", "WeaponDeck"));
    EXPECT_TRUE(readsBefore("WeaponDeck", "CartridgeCollection"));
    EXPECT_TRUE(readsBefore("deck_tabs/0", "deck_tabs/1"));
    EXPECT_TRUE(readsBefore("WeaponDeck/Cartridge#1", "WeaponDeck/Cartridge#2"));
    EXPECT_TRUE(readsBefore("WeaponDeck/Cartridge#2", "WeaponDeck/Cartridge#3"));
    EXPECT_TRUE(readsBefore("CartridgeCollection/Cartridge#1", "CartridgeCollection/Cartridge#2"));
}

TEST_P(ReadingStartTest, TheInventorysRowsStartWhereTheReadingStarts) {
    enterLobby("level=5");
    play("tap dock_icon_missile\ntap SectionTabs/inventory\nwait master_key");
    EXPECT_TRUE(readsBefore("wild_common", "wild_rare"));
    EXPECT_TRUE(readsBefore("extra_crew", "master_key"));
}

TEST_P(ReadingStartTest, TheShopsPagesTheirPacksAndWhatAPackGivesStartWhereTheReadingStarts) {
    enterLobby("level=8");
    play("tap dock_icon_shop\nwait daily_deals/ShopPack#6\nwait 1s");
    EXPECT_TRUE(readsBefore("special_offers", "daily_deals"));
    EXPECT_TRUE(readsBefore("special_offers/ShopPack", "special_offers/ShopPack#2"));
    // Filled a column at a time: the third pack heads the second column.
    EXPECT_TRUE(readsBefore("daily_deals/ShopPack", "daily_deals/ShopPack#3"));
    EXPECT_TRUE(readsBefore("offer_starter/\"2,000×\"", "offer_starter/Cartridge"));
}

TEST_P(ReadingStartTest, ACatalogueRowReadsFromItsIcon) {
    enterLobby("level=5");
    menu().addChild(make<CatalogItem>("prop_icon_maxDamage", "57", "Damage"))->setWidth(220);
    play("wait 100ms");
    EXPECT_TRUE(readsBefore("CatalogItem/~prop_icon_maxDamage", "CatalogItem/\"57\""));
    EXPECT_TRUE(readsBefore("CatalogItem/~prop_icon_maxDamage", "CatalogItem/\"Damage\""));
}

TEST_P(ReadingStartTest, ARowOfPrizesStartsAtTheLeft) {
    enterLobby("level=5");
    RewardScreen& prizes = menu().feature<RewardOverlays>()->showReward();
    prizes.showSkinReward({{.type = "skin", .cartridge = "base_ranger", .skin = "gold"},
                           {.type = "skin", .cartridge = "shell", .skin = "midnight"}});
    std::vector<double> places;
    for (const DisplayObject* child : prizes.children()) {
        if (dynamic_cast<const RewardCardReveal*>(child))
            places.push_back(child->x());
    }
    ASSERT_EQ(places.size(), 2U);
    EXPECT_LT(places.front(), places.back());
}

TEST_P(ReadingStartTest, AMailMessagesBodyLinesUpWithItsTitleWhereTheReadingStarts) {
    enterLobby("level=6 tutorial=done");
    play(
        "server mail $me \"Maintenance gift\" \"The servers are back, and faster than ever.\"\n"
        "tap inbox_button\ntap \"Maintenance gift\"\nwait InboxDetailPanel/\"The servers are back*\"");
    const HAlign start = std::string_view(GetParam()) == "fa" ? HAlign::Right : HAlign::Left;
    const DisplayObject* found = drive::findAll("InboxDetailPanel/\"The servers are back*\"").front();
    while (found && !dynamic_cast<const TextBox*>(found))
        found = found->parent();
    const auto* body = dynamic_cast<const TextBox*>(found);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->format().textAlign, start);
    // An English message keeps its own direction in any language.
    EXPECT_EQ(body->format().direction, TextDirection::LeftToRight);
}

INSTANTIATE_TEST_SUITE_P(Languages, ReadingStartTest, testing::Values("en", "fa"));

}  // namespace
}  // namespace brannoc
