// What cards, badges and decks work out for themselves.

#include "client/lang/LanguageLoader.h"
#include "client/lang/TextManager.h"
#include "client/server/model/PlayerStats.h"
#include "client/server/model/UserData.h"
#include "client/stage/Assets.h"
#include "client/ui/menu/component/CatalogItem.h"
#include "client/ui/menu/component/LevelBadge.h"
#include "client/ui/menu/component/cartridge/CardDetailPages.h"
#include "client/ui/menu/component/cartridge/CardStage.h"
#include "client/ui/menu/component/cartridge/CardStats.h"
#include "client/ui/menu/component/cartridge/CartridgeCatalog.h"
#include "client/ui/menu/component/cartridge/CartridgeLevelBadge.h"
#include "client/ui/menu/component/cartridge/LevelNumber.h"
#include "client/ui/menu/component/cartridge/SkinAssetResolver.h"
#include "client/ui/menu/component/cartridge/TankLevelBadges.h"
#include "client/ui/menu/screen/weaponry/WeaponDeck.h"
#include "client/ui/text/TextBox.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

// CardStage's constructor gives the player every card anew for each test, at level 2 with three
// copies and the default skin. Tests that need other holdings apply them on top; those that change
// the language set it back themselves.
class CardRulesTest : public testing::Test, public CardStage {};

// A badge whose icon cannot be found keeps the icon's room, so that its number and the bar beside it stay in place.
TEST(LevelBadgeTest, ABadgeWithoutItsIconKeepsItsRoom) {
    // This test has no fixture to bring a runtime, so it makes its own, declared first so that it
    // outlives the badge.
    const TestRuntime runtime;
    const auto badge = make<LevelBadge>(7, "no_such_icon");
    EXPECT_DOUBLE_EQ(badge->iconWidth(), 45);
    EXPECT_DOUBLE_EQ(badge->iconHeight(), 49);
    const auto* number = badge->findChild<TextBox>();
    ASSERT_NE(number, nullptr);
    EXPECT_DOUBLE_EQ(number->width(), 45);
}

TEST_F(CardRulesTest, StatsGrowUntilTheTopLevelAndAreListedOnce) {
    // The ratios are indexed by level: at level 1 the first table gives 1 and the next level 1.25.
    const battle::UpgradesConfig upgrades(
        parseJson(R"({"maxCartridgeLevel": 2, "upgradeRatios1": [1, 1, 1.25], "upgradeRatios2": [1, 2, 3]})"));
    // Health is named by two tables but gets one row, grown by the first: 1234.9 * 1.25 = 1543.6,
    // which is cut to 1543. The signed percentage keeps its decimals, 12.5. The iceDamage entry
    // belongs to a third table for which the config has no ratios, and "absent" has no value on
    // the card, so neither yields a figure.
    const Value card = parseJson(
        R"({"firepowerLevel": 1, "health": 1234.9, "moveSpeedBonusPercent": 10, "speed": 3.14159, "iceDamage": 4,
        "tracerLen": 70, "damageRange": 53,
        "upgradeProps1": ["health", "moveSpeedBonusPercent", "tracerLen", "damageRange"], "upgradeProps2": ["health"], "upgradeProps3": ["iceDamage"],
        "catalogProps": ["health", "speed", "absent"]})");
    // Writes a stat as "current>next", or as the current figure alone when there is no next one.
    const auto figuresAt = [&](int level) {
        std::vector<std::string> figures;
        for (const CardStat& stat : cardStats(card, level, upgrades)) {
            figures.push_back(stat.next ? concat(stat.current, ">", *stat.next) : stat.current);
        }
        return join(figures, " ");
    };
    EXPECT_EQ(figuresAt(1), "1>2 1234>1543 +10%>+12.5% 70>87 53>66 3.14");
    // Level 2 is the top of this config, so no figure has a next value, and each one equals what
    // level 1 promised.
    EXPECT_EQ(figuresAt(2), "2 1543 +12.5% 87 66 3.14");
}

// The celebration of an upgrade writes its figures its own way, and lists a property once for each table that grows it.
TEST_F(CardRulesTest, AnUpgradeListsEachGrowingFigureInItsOwnWords) {
    // Going from level 3 to 4 takes 1.1 and 1.2 from the first table, 1.05 and 1.1 from the
    // second.
    const battle::UpgradesConfig upgrades(parseJson(
        R"({"maxCartridgeLevel": 9, "upgradeRatios1": [1, 1, 1, 1.1, 1.2], "upgradeRatios2": [1, 1, 1, 1.05, 1.1]})"));
    const Value card = parseJson(
        R"({"firepowerLevel": 2, "maxDamage": 40, "health": 999, "overchargeChance": 12, "moveSpeedBonusPercent": 10,
        "scramblePercentage": 9, "aimingMoveAmount": 3.33, "radius": 152.857, "reach": 9.0000001, "tracerLen": 84,
        "damageRange": 52, "destructionRange": 36, "reviveHealth": 45, "terrainPenetrationLen": 23,
        "upgradeProps1": ["maxDamage", "moveSpeedBonusPercent", "reach", "tracerLen"],
        "upgradeProps2": ["health", "overchargeChance", "scramblePercentage", "aimingMoveAmount", "radius", "maxDamage",
                          "absent", "damageRange", "destructionRange", "reviveHealth", "terrainPenetrationLen"],
        "upgradeProps3": ["maxDamage"], "upgradeProps4": ["maxDamage"]})");
    std::vector<std::string> rows;
    for (const CardStat& stat : upgradeStats(card, 3, upgrades))
        rows.push_back(concat(stat.property, " ", stat.current, ">", stat.next.value_or("")));
    // The firepower row follows the card's level, 3>4, although the property itself is 2. Table
    // order rules the rows, so maxDamage comes twice: 40 * 1.1 = 44 from the first table, 40 *
    // 1.05 = 42 from the second. Tables three and four have no ratios and add nothing. Lengths and
    // health are cut (84 * 1.1 = 92.4 gives 92, 999 * 1.05 = 1048.95 gives 1048), while
    // aimingMoveAmount is rounded to one decimal (3.4965 gives 3.5). Here moveSpeedBonusPercent
    // carries neither sign nor percent mark, unlike in cardStats.
    EXPECT_EQ(join(rows, ", "),
              "firepowerLevel 3>4, maxDamage 44>48, moveSpeedBonusPercent 11>12, reach 9.9>10.8, tracerLen 92>100, "
              "health 1048>1098, "
              "overchargeChance 12.6%>13.2%, scramblePercentage 9.45%>9.9%, aimingMoveAmount 3.5>3.7, radius 160>168, "
              "maxDamage 42>44, damageRange 54>57, destructionRange 37>39, reviveHealth 47>49, "
              "terrainPenetrationLen 24>25");
}

TEST_F(CardRulesTest, TheXPOfAnUpgradeCarriesItsSignWhereItIsRead) {
    const auto xpOf = [] {
        std::vector<const CatalogItem*> items;
        const std::function<void(const DisplayObject&)> collect = [&](const DisplayObject& object) {
            if (const auto* item = dynamic_cast<const CatalogItem*>(&object))
                items.push_back(item);
            if (const auto* sprite = dynamic_cast<const Sprite*>(&object))
                for (const DisplayObject* child : sprite->children())
                    collect(*child);
        };
        collect(*make<CardDetailPages>(CardData::ofPlayer("shell").value(), 400, 300, 200));
        return items.empty() ? std::string() : items.back()->value();
    };
    // The fixture's shell is at level 2, hence the XP of that level.
    const std::string xp = concat(gameConfig().upgrades().addedXP(2));
    EXPECT_EQ(xpOf(), "+" + xp);
    LanguageLoader::instance().changeLanguage("fa");
    // In a text read from right to left the sign is stored behind the digits, so that it ends up
    // on their left on the screen.
    EXPECT_EQ(xpOf(), xp + "+");
    LanguageLoader::instance().changeLanguage("en");
}

TEST_F(CardRulesTest, OnlyAnOwnedCardBelowTheTopLevelIsUpgradable) {
    // Both halves of the rule are needed: level 13 is refused for being the top, and a CardData
    // left at its defaults for not being an owned card.
    EXPECT_TRUE((CardData{.level = 3, .progress = CardProgress{10, 10}}.upgradable()));
    EXPECT_FALSE((CardData{.level = 13, .progress = CardProgress{10, 0}}.upgradable()));
    EXPECT_FALSE(CardData{}.upgradable());
}

// A card only shown at the top level writes it as any other; one given its progress, or shown anew, marks it.
TEST_F(CardRulesTest, TheTopLevelTakesItsColourOnceTheCardHasItsProgress) {
    // Read from the game data, so the test follows a change of the top level there.
    const int top = gameConfig().upgrades().maxCartridgeLevel();
    // Finds the level line by its whole text, in the current language, and gives a default Color
    // when no such line exists.
    const auto levelColor = [top](const Cartridge& card) {
        const std::string line = concat(TextManager::getString("level"), " ", top);
        const auto* text = dynamic_cast<const TextBox*>(card.findChildIf([&](DisplayObject& each) {
            const auto* box = dynamic_cast<TextBox*>(&each);
            return box && box->text() == line;
        }));
        return text ? text->color() : Color{};
    };
    const CardData shown{.id = "shell", .level = top};
    const Ref<Cartridge> card = make<Cartridge>(shown);
    EXPECT_EQ(levelColor(*card), COLOR_WHITE);
    EXPECT_EQ(levelColor(*make<Cartridge>(CardData{.id = "shell", .level = top, .progress = CardProgress{}})),
              Color{0xEEFF00});
    // The data is the same as at construction and still without progress; the call to reset()
    // alone brings the colour.
    card->reset(shown);
    EXPECT_EQ(levelColor(*card), Color{0xEEFF00});
}

TEST_F(CardRulesTest, TheCustomizeMarkStaysStillWhileTheCardWiggles) {
    const auto card = stage().addChild(make<Cartridge>(CardData{.id = "shell", .ownedSkins = {"default", "gold"}}));
    const Image& mark = *card->findChild<Image>("customize_mark");
    // Measured in the card's own coordinates, so what counts is whether the mark moves against its
    // card, wherever the card is on the stage.
    const Rect still = mark.boundsIn(*card);
    card->wiggle();
    advance(150);
    EXPECT_EQ(mark.boundsIn(*card), still);
}

// The cost is written dark while copies are lacking, on the gray face; in red while only coins are.
TEST_F(CardRulesTest, TheUpgradeCostSaysWhatIsLacking) {
    // Both requirements are those of level 1, the level that the loop below gives the shell.
    const int cost = gameConfig().upgrades().requiredCoins(1);
    const int copies = gameConfig().upgrades().requiredCartridges(battle::Rarity::Common, 1);
    const struct {
        int cards, coins;
        Color cost;
    } cases[] = {{0, cost, 0x212121}, {copies, cost - 1, 0xFF7777}, {copies, cost, COLOR_WHITE}};
    for (const auto& each : cases) {
        // This must come before CardData::ofPlayer, which builds the card from the player's data;
        // it also takes the shell from the fixture's level 2 down to 1.
        UserData::instance().applyCards({{.id = "shell", .level = 1, .cards = each.cards}});
        UserData::instance().applyBalances({.coin = each.coins});
        const auto catalogue = make<CartridgeCatalog>(CardData::ofPlayer("shell").value(), "weapon_upgrade");
        // The line is recognised by the cost written as a plain number, and only inside the
        // upgrade button, so the same number elsewhere in the catalogue does not count.
        const auto* line = dynamic_cast<const TextBox*>(
            catalogue->findChild<Sprite>("cartridge_catalogue_upgrade_btn")->findChildIf([&](DisplayObject& child) {
                const auto* box = dynamic_cast<TextBox*>(&child);
                return box && box->text() == concat(cost);
            }));
        ASSERT_TRUE(line) << each.cards;
        EXPECT_EQ(line->color(), each.cost) << each.cards << " copies, " << each.coins << " coins";
        catalogue->dispose();
    }
}

// The base's and the barrel's badges stand in one column clear of the whole tank, on the side it faces away from, and
// the base's rests just above the ground.
TEST_F(CardRulesTest, TheTanksBadgesStandBehindIt) {
    battle::TankScheme scheme;
    scheme.baseScheme.id = "base_crawler";
    scheme.baseScheme.level = 2;
    scheme.cannonScheme.id = "cannon_stubby";
    scheme.cannonScheme.level = 3;
    // With y growing downwards the ground is at 0. The three parts together span x from -260 to
    // 200 and y from -260 to 0.
    const Rect base{-200, -150, 400, 150};
    const Rect housing{-120, -260, 220, 120};
    const Rect cannon{-260, -240, 200, 40};
    for (const bool isRight : {false, true}) {
        const auto badges = make<TankLevelBadges>(LevelDisplay::Components);
        badges->showLevels(scheme);
        badges->place({.base = base, .housing = housing, .cannon = cannon, .isRight = isRight});
        // The children come in a fixed order that the checks below rely on: the base's badge
        // first, then the barrel's.
        std::vector<Rect> drawn;
        for (const DisplayObject* badge : badges->children())
            drawn.push_back(badge->bounds());
        ASSERT_EQ(drawn.size(), 2U);
        const Rect tank = base.united(housing).united(cannon);
        for (const Rect& each : drawn) {
            // Facing right, a badge begins at 200 + 8 = 208 here; facing left, it ends at -260 - 8
            // = -268. The gap is 8 either way.
            EXPECT_DOUBLE_EQ(isRight ? each.x : tank.x - each.right(), isRight ? tank.right() + 8 : 8) << isRight;
        }
        EXPECT_DOUBLE_EQ(drawn[0].bottom(), -8);
        // The barrel's badge is centred on the housing, at -260 + 60 = -200, not on the cannon,
        // whose middle is at -220.
        EXPECT_DOUBLE_EQ(drawn[1].y + drawn[1].height / 2, housing.y + housing.height / 2);
    }
}

// There are no expectations: building a catalogue for each collectible card, and a wild card for
// each collectible rarity, is itself the check. Cards that are not collectible are passed over.
TEST_F(CardRulesTest, EveryCardHasAllThatItsCatalogueShows) {
    for (const battle::CardDefinition& card : gameConfig().cards()) {
        if (card.isCollectible()) {
            make<CartridgeCatalog>(CardData::ofPlayer(card.id).value(), "weapon_upgrade", true)->dispose();
        }
    }
    for (const battle::Rarity rarity : battle::COLLECTIBLE_RARITIES) {
        Cartridge::makeWild(rarity);
    }
}

TEST_F(CardRulesTest, ABadgeTakesItsColourFromItsRange) {
    using Range = CartridgeLevelRange;
    // The place within the range decides, not the level as such: 7 is the middle of 1 to 13 and
    // gets the third colour, while 4 is the top of forBattle(2, 4) and gets the fifth. Above its
    // range a level keeps the last colour, as 13 does in forBattle(0, 5); only the global range
    // turns 13 into the max badge. A range of a single level and a fractional level both fall back
    // to the third colour.
    const std::tuple<double, Range, const char*> cases[] = {
        {1, Range::globalRange(), "level_badge_1"},    {7, Range::globalRange(), "level_badge_3"},
        {13, Range::globalRange(), "level_badge_max"}, {13, Range::forBattle(0, 5), "level_badge_5"},
        {4, Range::forBattle(2, 4), "level_badge_5"},  {9, Range::forBattle(3, 3), "level_badge_3"},
        {2.5, Range::globalRange(), "level_badge_3"},
    };
    for (const auto& [level, range, texture] : cases) {
        EXPECT_EQ(make<CartridgeLevelBadge>(level, range, true)->texture().name(), texture) << level;
    }
    // Level 0 hides the badge altogether.
    EXPECT_FALSE(make<CartridgeLevelBadge>(0)->isVisible());
}

TEST_F(CardRulesTest, ABadgeWritesItsLevelInTheDigitsOfTheTextsAroundIt) {
    const auto numberOf = [](double level, bool showMax = false) {
        return make<LevelNumber>(level, showMax)->texture().name();
    };
    EXPECT_EQ(numberOf(12), "level_number_12");
    LanguageLoader::instance().changeLanguage("fa");
    EXPECT_EQ(numberOf(12), "level_number_12_fa");
    // The top mark and the one for a fractional level have no variant per language, so no suffix
    // follows.
    EXPECT_EQ(numberOf(13, true), "level_number_max");
    EXPECT_EQ(numberOf(2.5), "level_number_nan");
    // The loader is a shared instance, so the language would otherwise carry over into what runs
    // next.
    LanguageLoader::instance().changeLanguage("en");
}

TEST_F(CardRulesTest, GraphicsChangeSkinTogetherOrNotAtAll) {
    EXPECT_EQ(SkinAssetResolver::resolveSkin(assetsKesh(), {"base_ranger"}, "gold"), "gold");
    // Gold exists for base_ranger, as the line above shows, but not for both names together, and
    // so the whole group falls back to the default.
    EXPECT_EQ(SkinAssetResolver::resolveSkin(assetsKesh(), {"base_ranger", "card_art_shell"}, "gold"), "default");
}

// A card that the collection does not hold counts as -1 towards the deck's average.
TEST_F(CardRulesTest, AnUnknownCardCountsAsMinusOneInTheAverage) {
    const double dart = make<WeaponDeck>(Deck{"dart"})->getAverageEnergy();
    // Makes sure that the data gives the dart a real cost before it is compared with.
    ASSERT_GT(dart, 0);
    // The unknown card adds -1 and still counts in the divisor: a dart of 3 would give (3 - 1) / 2
    // = 1.
    EXPECT_DOUBLE_EQ(make<WeaponDeck>(Deck{"dart", "none"})->getAverageEnergy(), (dart - 1) / 2);
}

TEST(EnergyGradeTest, ALimitBelongsToTheGradeBelowIt) {
    // The limits 3 and 5 show it: exactly 3 is still low and exactly 5 still costly, while 5.1 is
    // already in the next grade.
    const std::pair<double, std::string_view> cases[] = {{0, "low"},     {3, "low"},    {3.5, "efficient"},
                                                         {4.4, "risky"}, {5, "costly"}, {5.1, "very_costly"}};
    for (const auto& [average, grade] : cases) {
        EXPECT_EQ(EnergyGrade::of(average).textKey, concat("deck_energy_", grade));
    }
}

}  // namespace
}  // namespace brannoc
