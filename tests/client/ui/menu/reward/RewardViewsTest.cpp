#include "battle/config/GameConfig.h"
#include "client/config/LoginConfigs.h"
#include "client/scene/menu/RewardOverlays.h"
#include "client/server/hub/Hub.h"
#include "client/server/traffic/ProgressTraffic.h"
#include "client/ui/menu/LobbyEvents.h"
#include "client/ui/menu/LobbyFixture.h"
#include "client/ui/menu/component/CatalogItem.h"
#include "client/ui/menu/reward/ChestOpenScreen.h"
#include "client/ui/menu/reward/PartFigures.h"
#include "client/ui/menu/reward/RewardCardReveal.h"
#include "client/ui/menu/reward/RewardScreen.h"
#include "client/ui/skeleton/AnimatedSkeleton.h"
#include "drive/Screen.h"
#include "platform/controls/PopUps.h"
#include "platform/core/Json.h"
#include "platform/display/particles/ParticleSystem.h"
#include "protocol/RewardAmount.h"

namespace brannoc {
namespace {

/// The overlays over a real lobby, with rewards that no roll can be relied on to give.
class RewardViewsTest : public LobbyFixture {
protected:
    RewardViewsTest() { enterLobby("level=5"); }

    RewardScreen& showReward() { return menu().feature<RewardOverlays>()->showReward(); }
    void openChest(int id, std::string_view rewards, std::string_view conversions = "[]") {
        menu().dispatch(CHEST_OPEN_START, {.chestID = id,
                                           .reward = readRewardAmounts(parseJson(rewards)),
                                           .conversions = readCardConversions(parseJson(conversions))});
        play("wait @tap_continue");
    }
};

// The summary keeps its cards at half size until the rows would crowd their names, then shrinks them down to a floor.
TEST(ChestSummaryGridTest, RowsWidenBeforeTheCardsShrink) {
    const struct {
        int cards, columns, rows;
        double scale;
    } cases[] = {{0, 1, 1, 0.5}, {1, 1, 1, 0.5}, {4, 3, 2, 0.5}, {10, 5, 2, 0.5}, {20, 6, 4, 0.373}, {60, 15, 4, 0.22}};
    for (const auto& each : cases) {
        const SummaryGrid grid = SummaryGrid::fit(each.cards, 720, 417.6);
        EXPECT_EQ(grid.columns, each.columns) << each.cards;
        EXPECT_EQ(grid.rows, each.rows) << each.cards;
        EXPECT_NEAR(grid.cardScale, each.scale, 0.001) << each.cards;
    }
}

TEST_F(RewardViewsTest, AChestShootsItsCardsCurrenciesFirst) {
    openChest(4, R"({"supernova": 1, "coin": 1500, "gem": 3})",
              R"([{"cartridgeId": "dart", "cardAmount": 9, "coinAmount": 45}])");
    play(R"(
        drag 300,300 330,300
        wait 3s
        expect count RewardCardReveal 0
        tap 300,300
        wait RewardCardReveal/@gem
        wait 1s
        tap 300,300
        tap 300,300
        wait RewardCardReveal/@coin
        expect no @new
        tap 300,300
        wait @new
        wait 300ms
        tap 300,300
        wait @chest_card_to_coin_toast
        wait 500ms
        tap 300,300
        wait @rewards_received
        wait 1s
        expect count RewardCardReveal 4
        expect @chest_cards_converted_summary
        tap 300,300
        expect no ChestOpenScreen)");
}

TEST_F(RewardViewsTest, AHoldRevealsAllAndItsReleaseDoesNotClose) {
    openChest(
        5,
        R"({"coin": 9, "gem": 9, "xp": 9, "medal": 9, "wild_epic": 2, "boost_night_shift": 1, "shell": 4, "drill": 2, "ufo": 1, "hero_owl": 3, "base_scout": 12})");
    play("hold 300,300 1s\nexpect count RewardCardReveal 11\ntap 300,300\nexpect no ChestOpenScreen");

    openChest(402, R"({"coin": 100})", R"([{"cartridgeId": "hydra", "cardAmount": 1, "coinAmount": 100}])");
    play(R"(
        tap 300,300
        wait @chest_cards_converted_summary
        expect count RewardCardReveal 1
        expect no @rewards_received
        tap 300,300
        expect no ChestOpenScreen)");

    openChest(400, "{}");
    play("tap 300,300\nwait no ChestOpenScreen");
}

TEST_F(RewardViewsTest, PrizesSayThatATapClosesThemButAChoiceWaitsForItsPick) {
    // A prize that is not a boost keeps its place, so the row stays centred on the whole list.
    RewardScreen& boosts = showReward();
    boosts.showBoostRewards({{"extra_crew", 2}, {"", 50, false}, {"master_key", 1}});
    std::vector<double> places;
    for (const DisplayObject* child : boosts.children()) {
        if (dynamic_cast<const RewardCardReveal*>(child))
            places.push_back(child->x());
    }
    EXPECT_EQ(places, (std::vector<double>{610, 800}));
    play("wait @boost_master_key\nwait 1s\nexpect RewardScreen/@tap_continue\ntap 300,300\nexpect no RewardScreen");
    showReward().showSkinReward(readDailyPrizes(parseJson(
        R"([{"type": "skin", "cartridge": "base_ranger", "skin": "gold"},
            {"type": "skin", "cartridge": "shell", "skin": "midnight"}])")));
    play("wait @skin_midnight\nwait 1s\nexpect RewardScreen/@tap_continue\ntap 300,300\nexpect no RewardScreen");

    std::vector<int> picks;
    RewardScreen& screen = showReward();
    screen.showCartridgeChoices("shell", "base_scout", 2);
    screen.listen(screen, CARTRIDGE_PICKED, [&](int index) { picks.push_back(index); });
    play(
        "wait 2s\nexpect no RewardScreen/@tap_continue\ntap 300,300\ntap RewardScreen/base_scout\ntap 640,360\nwait no "
        "RewardScreen");
    EXPECT_EQ(picks, std::vector{1});
}

using FigureRows = std::vector<std::pair<std::string, std::string>>;

/// The names and values of the rows under each card of a choice.
std::vector<FigureRows> figuresOf(const RewardScreen& screen) {
    std::vector<FigureRows> rows;
    for (const DisplayObject* child : screen.children()) {
        if (const auto* figures = dynamic_cast<const PartFigures*>(child)) {
            rows.emplace_back();
            for (const DisplayObject* row : figures->children())
                rows.back().emplace_back(row->name(), dynamic_cast<const CatalogItem&>(*row).value());
        }
    }
    return rows;
}

// Beside a tank part, which says what it would change of the tank, a weapon says what it does: its damage and its
// reach, as they stand at the player's level, with nothing that reads as a change.
TEST_F(RewardViewsTest, AWeaponOfferedBesideATankPartShowsItsOwnFigures) {
    RewardScreen& screen = showReward();
    screen.showCartridgeChoices("shell", "base_scout", 2);
    const std::vector<FigureRows> rows = figuresOf(screen);
    ASSERT_EQ(rows.size(), 2U);
    std::vector<std::string> weaponNames;
    for (const auto& [name, value] : rows[0]) {
        weaponNames.push_back(name);
        EXPECT_EQ(value.find("\u25BA"), std::string::npos) << name << ": " << value;
        EXPECT_GT(std::stod(value), 0) << name;
    }
    EXPECT_EQ(weaponNames, (std::vector<std::string>{"prop_maxDamage", "prop_damageRange"}));
    ASSERT_FALSE(rows[1].empty());
    EXPECT_TRUE(rows[1].front().first.starts_with("param_"));
    EXPECT_NE(rows[1].front().second.find("\u25BA"), std::string::npos);
}

// A hero changes none of the tank's figures, so it says what it does with its own: the scout how far its aim guide
// reaches, the owl how deep its shells bore.
TEST_F(RewardViewsTest, AHeroOfferedShowsWhatItDoes) {
    RewardScreen& screen = showReward();
    screen.showCartridgeChoices("hero_scout", "hero_owl", 1);
    const auto figure = [](std::string_view hero, const char* property) {
        return concat(gameConfig().findCard(hero, battle::CardKind::Hero)->properties[property].asInt());
    };
    EXPECT_EQ(figuresOf(screen), (std::vector<FigureRows>{
                                     {{"prop_tracerLen", figure("hero_scout", "tracerLen")}},
                                     {{"prop_terrainPenetrationLen", figure("hero_owl", "terrainPenetrationLen")}},
                                 }));
}

// A daily claim that a skin leads is shown whole, in the order of its prizes, each card turning after the one before.
TEST_F(RewardViewsTest, ADailyClaimLedByASkinShowsEverythingItBrought) {
    Hub::events().dispatch(RECEIVE_RETENTION_REWARD, {.prizeArray = readDailyPrizes(parseJson(R"([
                                {"type": "skin", "cartridgeId": "base_ranger", "skin": "midnight"},
                                {"type": "coin", "amount": 300},
                                {"type": "cartridge", "items": [{"id": "shell", "qty": 10}]},
                                {"type": "boost", "itemId": "master_key", "amount": 1}])"))});
    play("wait 2s");
    const auto* screen = menu().findChild<RewardScreen>();
    ASSERT_NE(screen, nullptr);
    std::vector<std::pair<std::string, std::optional<int>>> shown;
    std::vector<double> places;
    for (const DisplayObject* child : screen->children()) {
        if (const auto* card = dynamic_cast<const RewardCardReveal*>(child)) {
            shown.emplace_back(card->card().nameKey, card->card().count);
            places.push_back(card->x());
        }
    }
    const std::vector<std::pair<std::string, std::optional<int>>> expected{
        {"skin_midnight", std::nullopt}, {"coin", 300}, {"cartridge_shell", 10}, {"boost_master_key", 1}};
    EXPECT_EQ(shown, expected);
    EXPECT_TRUE(std::ranges::is_sorted(places));
    EXPECT_DOUBLE_EQ((places.front() + places.back()) / 2, 800);
    play("wait @boost_master_key\ntap 300,300\nexpect no RewardScreen");
}

TEST_F(RewardViewsTest, ABundleIsPickedOnlyWhileTheChoicesAreEnabled) {
    const RewardItem choice = RewardItem::read(parseJson(R"({"type": "choice", "options": [
        {"id": "one", "items": [{"type": "chest", "chestId": 101, "rewardTier": 5}]},
        {"id": "two", "items": [{"type": "wild", "rarity": "rare", "amount": 8}]},
        {"id": "many", "items": [{"type": "coin", "amount": 2500}, {"type": "gem", "amount": 20},
                                 {"type": "boost", "itemId": "master_key", "amount": 1}]}]})"));
    std::vector<std::string> picks;
    const auto screen = make<RewardScreen>();
    screen->showChoices(choice.options);
    screen->listen(*screen, CHOICE_PICKED, [&](const ChoicePick& pick) { picks.push_back(pick.id); });
    popUps().add(screen);

    play("wait 1s\ntap 800,360");
    // Three bundles fill cards of 360 by 360. A lone chest takes 0.66 of the room that a choice's art is reckoned for,
    // our chest drawn to that room's height.
    const auto* chest = dynamic_cast<Sprite&>(*drive::findAll("one").front()).findChild<AnimatedSkeleton>();
    ASSERT_NE(chest, nullptr);
    EXPECT_NEAR(chest->scaleX(), 400.0 / 190 * 336 / 510, 1e-9);
    screen->setChoicesState(true);
    play("tap many\ntap 800,360");
    EXPECT_EQ(picks, std::vector<std::string>{"many"});

    // A second pick's burst takes the place of the first, and both are gone soon after.
    const auto bursts = [&] {
        return std::ranges::count_if(
            screen->children(), [](const DisplayObject* child) { return dynamic_cast<const ParticleSystem*>(child); });
    };
    screen->setChoicesState(true);
    play("tap two");
    EXPECT_EQ(bursts(), 1);
    screen->setChoicesState(true);
    play("tap one");
    EXPECT_EQ(bursts(), 1);
    play("wait 800ms");
    EXPECT_EQ(bursts(), 0);
}

}  // namespace
}  // namespace brannoc
