/*
 * Follows an opponent's hand and energy through a shown battle, and reads the results from the
 * indicator's text and the nodes beside it. A turn runs in one order: the tank is armed, the start
 * of shooting settles the charge, and the next change to Moving adds the new turn's energy. One
 * test rewinds that state, the other varies the plan that is passed in as shooting begins.
 */
#include "client/battle/view/console/BattleMemoryOverlay.h"

#include <gtest/gtest.h>

#include "battle/controller/BattleController.h"
#include "client/battle/view/BattleView.h"
#include "client/battle/view/ShownBattle.h"
#include "client/battle/view/console/EnergyIndicator.h"

namespace brannoc {
namespace {

TEST(BattleMemoryOverlayTest, FollowsAnOpponentAndRewinds) {
    constexpr int OPPONENT = 2;
    ShownBattle shown;
    shown.begin(1);
    const HandMemorySetup setup{
        .playerIDs = {OPPONENT}, .handSize = 2, .decks = {{OPPONENT, {"shell", "heavy_shell", "air_strike"}}}};
    const auto overlay = make<BattleMemoryOverlay>(setup, shown.presenter(), shown.world().units());
    // Looked up anew at each call, so that the last check can find it gone after dispose().
    const auto energy = [&shown] { return shown.field().findChild<EnergyIndicator>(); };
    // The indicator shares its parent with the cards, so it is taken off the count.
    const auto cards = [&energy] { return energy()->parent()->numChildren() - 1; };
    EXPECT_EQ(energy()->text(), "?");

    overlay->setPendingEnergies({{OPPONENT, 4}});
    overlay->onStateChanged(battle::BattleState::Moving, 1);
    const auto checkpoint = overlay->captureReplayState();
    shown.play(30);
    shown.shoot("hand-memory");

    shown.arm(OPPONENT, "heavy_shell", 1);
    overlay->onShootingBegan(1, nullptr);
    overlay->onStateChanged(battle::BattleState::Moving, 2);
    // 4, less 4 for the heavy shell, plus 3 for turn 2. The fired card is no longer among the
    // possible ones, which leaves two of three.
    EXPECT_EQ(energy()->text(), "3");
    EXPECT_EQ(cards(), 2);

    overlay->restoreReplayState(checkpoint);
    EXPECT_EQ(energy()->text(), "4");
    EXPECT_EQ(cards(), 3);
    overlay->dispose();
    EXPECT_FALSE(energy());
}

TEST(BattleMemoryOverlayTest, CountsTheShotsOfThePlanByTheCardsThatItNames) {
    constexpr int OPPONENT = 2;
    // An entry without a weaponID stands for the card that the tank holds.
    const battle::ShotPlanEntry heldCard{.battleID = OPPONENT};
    const battle::ShotPlanEntry namedCard{.battleID = OPPONENT, .weaponID = "shell"};
    // A turret's shot is not charged: with the shell, of 2, before it the result is 4 - 2 + 3 = 5.
    const battle::ShotPlanEntry turret{.isTurret = true, .battleID = OPPONENT, .weaponID = "air_strike"};
    // Four, less the first shot of the turn, and three for the new turn. The tank holds a heavy shell, of 4.
    const std::vector<std::pair<std::optional<battle::ShotPlan>, std::string>> cases{
        {std::nullopt, "3"},
        {battle::ShotPlan{}, "7"},
        {battle::ShotPlan{heldCard}, "3"},
        {battle::ShotPlan{namedCard, turret}, "5"},
        {battle::ShotPlan{namedCard, heldCard}, "5"},
    };
    for (const auto& [plan, energy] : cases) {
        ShownBattle shown;
        shown.begin(1);
        const HandMemorySetup setup{.playerIDs = {OPPONENT}, .handSize = 2, .energies = {{OPPONENT, 4}}};
        const auto overlay = make<BattleMemoryOverlay>(setup, shown.presenter(), shown.world().units());
        shown.arm(OPPONENT, "heavy_shell", 1);
        // Null and an empty plan differ. Null charges the held card, 4 - 4 + 3 = 3, while an empty
        // plan means that no shot was fired, 4 + 3 = 7.
        overlay->onShootingBegan(1, plan ? &*plan : nullptr);
        overlay->onStateChanged(battle::BattleState::Moving, 2);
        EXPECT_EQ(shown.field().findChild<EnergyIndicator>()->text(), energy) << plan.has_value();
        overlay->dispose();
    }
}

}  // namespace
}  // namespace brannoc
