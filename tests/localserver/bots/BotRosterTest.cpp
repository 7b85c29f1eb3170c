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
