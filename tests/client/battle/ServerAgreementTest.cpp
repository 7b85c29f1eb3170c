// The real client plays every weapon and every hero against the real server, and its own outcome of each shooting phase
// must be the server's.

#include <gtest/gtest.h>

#include <set>

#include "battle/config/GameConfig.h"
#include "client/config/LoginConfigs.h"
#include "drive/Journey.h"
#include "platform/core/Text.h"
#include "support/CollectibleCards.h"
#include "support/Journeys.h"

namespace brannoc::drive {
namespace {

constexpr std::size_t DECK_SIZE = 6;

class ServerAgreement : public testing::Test {
protected:
    // Brings the player to the menu before it returns, which is where the search in beginDuel
    // starts, so a test calls this first.
    std::vector<std::string> cardsOf(battle::CardKind kind) {
        journey.run("player tutorial=done level=10 cards=5\nwait scene SCENE_MENU");
        return collectibleIds(gameConfig(), kind);
    }

    void beginDuel(const std::string& setting) {
        journey.run(concat("server set $me ", setting, "\nserver rig shuffle=off limit=1h skill=100 ", setting, R"(
            search 1v1
            wait scene SCENE_BATTLE 120s
            server tanks $me all energy=10
            await-turn)"));
    }

    /// Everybody is patched up afterwards, to last.
    void playTurn() {
        // The outcome is checked before the healths are raised, so that the check still sees what
        // the shot did. The script ends in the next turn, ready for another call.
        journey.run(R"(
            aim
            tap fire_btn
            check-outcome
            server tanks $me all energy=10 health=9000
            await-turn)");
    }

    bool isOver() { return journey.holds(std::vector<std::string>{"state", "finished"}); }

    // A duel that is already finished skips the block; otherwise the enemies' health is set to
    // zero to end it. Either way the shared steps then leave the result, so that the next
    // beginDuel can search again.
    void endDuel() {
        journey.run(R"(
            if no state finished
              server tanks $me enemies health=0
            end
            include leave-result.steps)",
                    BESIDE_COMMON_STEPS);
    }

    Journey journey;
};

TEST_F(ServerAgreement, EveryWeapon) {
    const std::vector<std::string> weapons = cardsOf(battle::CardKind::Weapon);
    std::set<std::string> unplayed(weapons.begin(), weapons.end());
    while (!unplayed.empty()) {
        // Unplayed weapons come first and played ones only fill up, so the cut to six drops played
        // ones first. With eight unplayed, six of them go in; with two, four played ones join
        // them.
        std::vector<std::string> deck(unplayed.begin(), unplayed.end());
        for (const std::string& id : weapons) {
            if (!unplayed.contains(id))
                deck.push_back(id);
        }
        deck.resize(DECK_SIZE);
        const std::size_t before = unplayed.size();

        beginDuel("deck=" + join(deck, ","));
        for (std::size_t turn = 0; turn < DECK_SIZE && !isOver(); ++turn) {
            // Read before the shot, because playTurn returns only in the next turn, when another
            // weapon may be up.
            unplayed.erase(journey.probe("weapon"));
            playTurn();
        }
        endDuel();
        // Each duel has to strike off at least one weapon, or the loop would never end.
        ASSERT_LT(unplayed.size(), before) << join(deck, ",");
    }
}

TEST_F(ServerAgreement, EveryHero) {
    constexpr int TURNS = 6;
    for (const std::string& hero : cardsOf(battle::CardKind::Hero)) {
        SCOPED_TRACE(hero);
        beginDuel("hero=" + hero);
        // The hero gets up to six turns, fewer if the duel finishes earlier.
        for (int turn = 0; turn < TURNS && !isOver(); ++turn)
            playTurn();
        endDuel();
    }
}

}  // namespace
}  // namespace brannoc::drive
