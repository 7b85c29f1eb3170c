// The dial at the top of a battle, and the battle's time limit under it.

#include "client/battle/view/hud/StateIndicator.h"

#include "../BattleStage.h"
#include "client/battle/controller/HardLimitCountdown.h"
#include "client/ui/text/TextBox.h"

namespace brannoc {
namespace {

class StateIndicatorTest : public BattleStage {};

TEST_F(StateIndicatorTest, TheTimeLimitShowsWholeSecondsAndLeavesNothingBehindWhenHidden) {
    StateIndicator& indicator = *stage().addChild(make<StateIndicator>());
    HardLimitCountdown countdown(indicator);
    const auto& caption = dynamic_cast<const TextBox&>(*find("hard_limit_label"));
    const auto& label = dynamic_cast<const TextBox&>(*find("hard_limit_time"));

    struct Case {
        std::optional<double> remainingMs;
        const char* shown;
    };
    // Part seconds round up: 500 ms shows as one second, and 00:00:00 stands for exactly 0. A
    // missing or a negative time hides both labels. The missing one comes after times that were
    // shown, so digits left over from them would be noticed.
    for (const Case& each : {Case{125'000, "00:02:05"}, Case{500, "00:00:01"}, Case{std::nullopt, nullptr},
                             Case{0, "00:00:00"}, Case{-1000, nullptr}}) {
        countdown.setRemainingMs(each.remainingMs);
        EXPECT_EQ(label.isVisible(), each.shown != nullptr) << each.remainingMs.value_or(-1);
        EXPECT_EQ(caption.isVisible(), each.shown != nullptr) << each.remainingMs.value_or(-1);
        EXPECT_EQ(label.text(), each.shown ? each.shown : "") << each.remainingMs.value_or(-1);
    }
    // The last case has hidden both labels, but the caption keeps its text and the two keep their
    // places, so these can still be checked.
    EXPECT_EQ(caption.text(), TextManager::getString("battle_ends_in"));
    EXPECT_GT(label.y(), caption.y() + caption.height() / 2) << "the time stands under its caption";
}

TEST_F(StateIndicatorTest, TheSecondsLeftStandBesideTheDialAndTurnRedBeforeTheShot) {
    StateIndicator& indicator = *stage().addChild(make<StateIndicator>());
    const auto& seconds = dynamic_cast<const TextBox&>(*find("seconds_left_label"));
    // The dial has to be the indicator's first child and tintable, or this cast throws.
    const auto& dial = dynamic_cast<const Tinted&>(*indicator.childAt(0));
    struct Case {
        std::optional<int> left;
        bool endsInShot;
        const char* shown;
        bool urgent;
    };
    // Red needs both URGENT_SECONDS, which is 5, or fewer left and an end in a shot, so 2 without
    // a shot stays white. A count below zero shows as 0. The closing 9 follows red and hidden
    // states, and so proves that the colours go back to white.
    for (const Case& each : {Case{18, true, "18", false}, Case{StateIndicator::URGENT_SECONDS, true, "5", true},
                             Case{2, false, "2", false}, Case{-2, true, "0", true},
                             Case{std::nullopt, true, nullptr, false}, Case{9, true, "9", false}}) {
        indicator.showSecondsLeft(each.left, each.endsInShot);
        EXPECT_EQ(seconds.isVisible(), each.shown != nullptr) << each.left.value_or(-1);
        if (!each.shown)
            continue;
        EXPECT_EQ(seconds.text(), each.shown);
        EXPECT_EQ(seconds.format().color != COLOR_WHITE, each.urgent) << each.shown;
        EXPECT_EQ(dial.color() != COLOR_WHITE, each.urgent) << each.shown;
        // The label's near edge, half its width left of its x, has to lie beyond half the dial's
        // width.
        EXPECT_GT(seconds.x() - seconds.width() / 2, dial.width() / 2) << "it covers the dial";
    }
}

}  // namespace
}  // namespace brannoc
