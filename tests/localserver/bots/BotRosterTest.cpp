#include "localserver/bots/BotRoster.h"

#include <gtest/gtest.h>

#include <set>

#include "localserver/battle/Duels.h"

namespace brannoc::localserver {
namespace {

// A newcomer's first tank wears no skin, so bots that wear none look like the player's own.
TEST(BotRoster, TheFirstArenasBotsMostlyWearSkinsOfManyKinds) {
    Duels duels;
    BotRoster roster = duels.roster();
    constexpr int BOTS = 40;
    int plain = 0;
    std::set<std::string> looks;
    for (int i = 0; i < BOTS; ++i) {
        const Seat bot = roster.recruit(FIRST_DUELS_MEDALS[0], 1);
        const battle::TankParts& tank = bot.tank;
        plain += tank.base.skin == "default" && tank.cannon.skin == "default";
        looks.insert(tank.base.id + ":" + tank.base.skin);
    }
    EXPECT_LT(plain, BOTS / 4);
    EXPECT_GE(looks.size(), 4U);
}

// Its body is what a player sees first: a bot never wears a hull or a turret painted as a person's on the other side,
// though a team-mate may.
TEST(BotRoster, ABotIsNeverPaintedAsThePeopleItFights) {
    Duels duels;
    BotRoster roster = duels.roster();
    Seat newcomer{.user = 7, .name = "Ann", .medals = FIRST_DUELS_MEDALS[0]};
    newcomer.tank = {{"base_ranger", 1}, {"cannon_trooper", 1}, {battle::NO_HERO_ID}};
    Seat friendInGold = newcomer;
    friendInGold.user = 8;
    friendInGold.name = "Bo";
    friendInGold.tank.base.skin = "gold";
    const auto alike = [](const battle::PartChoice& part, const battle::PartChoice& other) {
        return part.id == other.id && part.skin == other.skin;
    };
    int beside = 0;
    for (int battle = 0; battle < 60; ++battle) {
        std::vector<std::vector<Seat>> teams{{newcomer}, {friendInGold}};
        roster.fill(teams, {3, 3});
        for (std::size_t team = 0; team < teams.size(); ++team) {
            const Seat& person = teams[1 - team].front();
            for (const Seat& bot : teams[team]) {
                if (!bot.isBot())
                    continue;
                EXPECT_FALSE(alike(bot.tank.base, person.tank.base)) << bot.tank.base.id << " " << bot.tank.base.skin;
                EXPECT_FALSE(alike(bot.tank.cannon, person.tank.cannon)) << bot.tank.cannon.id;
                beside += alike(bot.tank.base, teams[team].front().tank.base);
            }
        }
    }
    EXPECT_GT(beside, 0);
}

// A newcomer owns commons, and no hero: the bots of their first duels fight with the like, and rarer cards come later.
TEST(BotRoster, BotsPlayRarerCardsAndHeroesOnlyFromSomeMedals) {
    Duels duels;
    BotRoster roster = duels.roster();
    const auto rarities = [&](int medals) {
        std::set<battle::Rarity> seen;
        bool hasHero = false;
        for (int i = 0; i < 30; ++i) {
            const Seat bot = roster.recruit(medals, 1);
            for (const battle::WeaponChoice& card : bot.deck)
                seen.insert(duels.config().getCartridgeRarity(card.id));
            for (const battle::PartChoice* part : {&bot.tank.base, &bot.tank.cannon})
                seen.insert(duels.config().getCartridgeRarity(part->id));
            hasHero = hasHero || bot.tank.hero.id != battle::NO_HERO_ID;
        }
        return std::pair{seen, hasHero};
    };
    EXPECT_EQ(rarities(FIRST_DUELS_MEDALS[0]), std::pair(std::set{battle::Rarity::Common}, false));
    const auto [masters, mastersHaveHeroes] = rarities(5000);
    EXPECT_TRUE(masters.contains(battle::Rarity::Legendary));
    EXPECT_TRUE(mastersHaveHeroes);
}

}  // namespace
}  // namespace brannoc::localserver
