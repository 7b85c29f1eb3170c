/*
 * Checks how daily login prizes turn into shop packs and how the calendar lays those packs out.
 * Prizes are parsed from JSON by readDailyPrizes, as raw input, and then either go through dayPack
 * directly or fill a RetentionRewards status from which a whole panel is made. The first test
 * compares pack contents, the second the title, colour, size and place of each day.
 */
#include "client/ui/menu/daily/RetentionRewardsPanel.h"

#include "client/battle/view/BattleStage.h"
#include "client/server/traffic/ProgressTraffic.h"
#include "client/ui/menu/screen/shop/ShopPackPanel.h"
#include "client/util/StringUtil.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "protocol/DailyLogin.h"
#include "protocol/PackKinds.h"

namespace brannoc {
namespace {

using RetentionRewardsPanelTest = BattleStage;

/// What a pack shows of one item: its kind, id, picture and quantity.
using Shown = std::tuple<std::optional<PackItemType>, std::string, std::string, std::optional<double>>;

// Reduces a pack to comparable tuples and keeps their order, so a prize in the wrong place fails
// as well.
std::vector<Shown> contentsOf(const ShopPackage& pack) {
    std::vector<Shown> shown;
    for (const PackItem& item : pack.contents)
        shown.emplace_back(item.type, item.id, item.graphic, item.quantity);
    return shown;
}

TEST_F(RetentionRewardsPanelTest, EachPrizeBecomesWhatTheShopShowsOfIt) {
    using enum PackItemType;
    // The picture depends on the amount: 400 coins take the first and 500 the second, 11 gems the
    // first and 12 the second. One cartridge prize spreads into an item for each card it lists.
    // The last case mixes an entry without a type, a type the shop does not show and a bare
    // number; all are dropped, which leaves the pack empty.
    const struct {
        const char* prizes;
        std::vector<Shown> contents;
    } cases[] = {
        {R"([{"type": "coin", "amount": 400}])", {{Currency, "", "shop_item_coin1", 400}}},
        {R"([{"type": "coin", "amount": 500}])", {{Currency, "", "shop_item_coin2", 500}}},
        {R"([{"type": "gem", "amount": 11}, {"type": "gem", "amount": 12}])",
         {{Currency, "", "shop_item_gem1", 11}, {Currency, "", "shop_item_gem2", 12}}},
        {R"([{"type": "boost", "itemId": "master_key", "amount": 2}])", {{ChestBoost, "master_key", "", 2}}},
        {R"([{"type": "skin", "cartridge": "base_ranger", "skin": "midnight"}])",
         {{Skin, "base_ranger", "midnight", std::nullopt}}},
        {R"([{"type": "chest", "id": 4}])", {{Chest, "", "chest4", std::nullopt}}},
        {R"([{"type": "cartridge", "items": [{"id": "shell", "qty": 10}, {"id": "dart", "qty": 3},
            {"id": "bouncer", "qty": 1}]}])",
         {{Cartridge, "shell", "", 10}, {Cartridge, "dart", "", 3}, {Cartridge, "bouncer", "", 1}}},
        {R"([{"amount": 5}, {"type": "emote", "id": 2}, 7])", {}},
    };
    for (const auto& [prizes, contents] : cases) {
        const ShopPackage pack = RetentionRewardsPanel::dayPack(2, readDailyPrizes(parseJson(prizes)), 0);
        EXPECT_EQ(contentsOf(pack), contents) << prizes;
    }
}

// Eight days of which three are claimed: those are dimmed, and they and the next day are green.
TEST_F(RetentionRewardsPanelTest, TheCalendarShowsEachDayAsAPackOfItsStanding) {
    RetentionRewards status{{.claimCount = 3, .canClaim = true}};
    // Fills the calendar with eight copies of the same coin prize, one for each day from 0 to 7.
    status.rewards.emplace(8, readDailyPrizes(parseJson(R"([{"type": "coin", "amount": 300}])")));
    // Three cards are wider than a day: they shrink to it.
    status.rewards->at(5) = readDailyPrizes(parseJson(R"([{"type": "cartridge", "items": [{"id": "shell",
        "qty": 10}, {"id": "triple_shot", "qty": 10}, {"id": "bouncer", "qty": 10}]}])"));
    for (const char* language : {"en", "fa"}) {
        SCOPED_TRACE(language);
        speak(language);
        const Ref<RetentionRewardsPanel> panel = stage().addChild(make<RetentionRewardsPanel>(status));
        stage().prepareFrame();
        std::vector<double> lefts;
        for (int day = 0; day < 8; ++day) {
            SCOPED_TRACE(day);
            const auto* pack = panel->findChild<ShopPackPanel>(concat("reward_day", day));
            ASSERT_NE(pack, nullptr);
            EXPECT_EQ(pack->package().title,
                      day == 0 ? TextManager::getString("welcome")
                               : concat(TextManager::getString("day"), " ", StringUtil::getLocalDigits(day)));
            // With three claims, days 0 to 2 are claimed and day 3 is next: green reaches up to 3,
            // sold out only up to 2.
            EXPECT_EQ(pack->package().background, day <= 3 ? "shop_item_bg_header_green" : "shop_item_bg_header_blue");
            EXPECT_EQ(pack->package().soldOut, day < 3);
            // Measured in the parent's coordinates, after scaling: 246 * 0.9 = 221.4 wide and 198
            // high, the same for day 5 with its three cards as for the others.
            const Rect bounds = pack->boundsIn(*pack->parent());
            EXPECT_NEAR(bounds.width, 246 * 0.9, 0.01);
            EXPECT_NEAR(bounds.height, 220 * 0.9, 0.01);
            lefts.push_back(bounds.x);
        }
        // Rows of four, in the language's reading order.
        for (int day = 1; day < 8; ++day) {
            // Days 0 to 3 form the first row and 4 to 7 the second. Within a row the left edge
            // grows in English and shrinks in Persian; day 4 starts a row and so lines up with day
            // 0.
            if (day % 4 != 0)
                EXPECT_EQ(lefts[day] > lefts[day - 1], std::string_view(language) == "en") << day;
            else
                EXPECT_EQ(lefts[day], lefts[0]) << day;
        }
        // The next language gets a panel of its own, so this one is taken down first.
        panel->dispose();
    }
}

}  // namespace
}  // namespace brannoc
