// A thousand seeded battles over every mode, every weapon and every hero: the client agrees with the server after
// every turn of each.

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <optional>

#include "client/battle/SeededBattle.h"

namespace brannoc::drive {
namespace {

TEST(SeededBattlesSoak, AThousandBattlesAgreeTurnByTurn) {
    constexpr std::uint64_t BATTLES = 1000;
    const auto began = std::chrono::steady_clock::now();
    std::map<std::string, int> battlesOf;
    std::map<std::string, int> turnsOf;
    // Empty until the first battle is in, which keeps "nothing played yet" apart from "nothing
    // left undealt".
    std::optional<std::set<std::string>> undealt;
    int failures = 0;
    for (std::uint64_t seed = 1; seed <= BATTLES; ++seed) {
        const SeededBattle battle = playSeededBattle(seed);
        ++battlesOf[battle.mode];
        turnsOf[battle.mode] += battle.turns;
        if (!undealt) {
            undealt = battle.undealt;
        } else {
            // Intersects the running set with this battle's: {a, b} followed by {b, c} leaves {b}.
            std::erase_if(*undealt, [&](const std::string& id) { return !battle.undealt.contains(id); });
        }
        if (!battle.failure.empty()) {
            ++failures;
            // This does not end the test, so the later seeds still play, and the seed in the
            // message is enough to play the same battle again.
            ADD_FAILURE() << "seed " << seed << ", " << battle.mode << ", turn " << battle.turns << ": "
                          << battle.failure;
        }
    }

    for (const auto& [mode, count] : battlesOf)
        std::cout << mode << ": " << count << " battles, " << turnsOf[mode] << " turns\n";
    std::cout << failures << " disagreed, in "
              << std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - began).count()
              << " s\n";
    // A mode gets a key once it is played; 1000 seeds over six modes make 166 or 167 battles of
    // each.
    EXPECT_EQ(battlesOf.size(), SEEDED_MODES.size());
    // The optional equals the empty set only if it holds a value and that value is empty.
    EXPECT_EQ(undealt, std::set<std::string>()) << "no tank brought these weapons and heroes";
}

}  // namespace
}  // namespace brannoc::drive
