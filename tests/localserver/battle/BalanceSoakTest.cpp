// How each mode goes, and how each weapon fares when it is half of a deck: no weapon may be useless or win always,
// and a duel takes minutes. SURVEY=1v3,seeker narrows it; BATTLES=160 makes each figure surer.

#include "localserver/battle/BalanceFixture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace brannoc::localserver {
namespace {

// With 40 battles a share is known to about ten points either way.
constexpr double LEAST_WEAPON_SHARE = 0.2;
constexpr double MOST_WEAPON_SHARE = 0.8;
constexpr double SHORTEST_DUEL_MINUTES = 2;
constexpr double LONGEST_DUEL_MINUTES = 5;

class BalanceSurvey : public BotBalance {};

TEST_F(BalanceSurvey, NoWeaponIsUselessOrAlwaysWinsAndADuelTakesMinutes) {
    const auto isWanted = [only = std::getenv("SURVEY")](const std::string& id) {
        return !only || std::ranges::count(split(only, ","), id) > 0;
    };
    const char* const battles = std::getenv("BATTLES");
    const int weaponBattles = battles ? std::stoi(battles) : 40;
    const auto print = [](const std::string& what, const Record& record) {
        std::printf("%-18s wins %3.0f%%  %4.1f turns  %3.1f min\n", what.c_str(), record.winShare * 100, record.turns,
                    record.minutes);
    };
    for (const auto& [id, mode] : settings().modes) {
        if (!isWanted(id))
            continue;
        for (const int medals : {0, 1500, 5000}) {
            const Record record = play(20, [&, id = id] { return against(veteran(medals), id); });
            print(concat(id, " at ", medals), record);
            if (id == "1v1") {
                EXPECT_GE(record.minutes, SHORTEST_DUEL_MINUTES) << "at " << medals << " medals";
                EXPECT_LE(record.minutes, LONGEST_DUEL_MINUTES) << "at " << medals << " medals";
            }
        }
    }
    for (const battle::CardDefinition& card : config().cards()) {
        if (card.kind != battle::CardKind::Weapon || !card.isCollectible() || !isWanted(card.id))
            continue;
        const Record record = play(weaponBattles, [&, id = card.id] { return weaponDuel(id, 1, 0.7); });
        print(card.id, record);
        EXPECT_GE(record.winShare, LEAST_WEAPON_SHARE) << card.id << " is of no use";
        EXPECT_LE(record.winShare, MOST_WEAPON_SHARE) << card.id << " wins too often";
    }
}

}  // namespace
}  // namespace brannoc::localserver
