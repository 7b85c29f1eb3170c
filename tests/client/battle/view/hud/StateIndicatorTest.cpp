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
    const auto& label = dynamic_cast<const TextBox&>(*find("hard_limit_label"));
    const std::string heading = TextManager::getString("battle_ends_in") + "\n";

    struct Case {
        std::optional<double> remainingMs;
        const char* shown;
    };
    for (const Case& each : {Case{125'000, "00:02:05"}, Case{500, "00:00:01"}, Case{std::nullopt, nullptr},
                             Case{0, "00:00:00"}, Case{-1000, nullptr}}) {
        countdown.setRemainingMs(each.remainingMs);
        EXPECT_EQ(label.isVisible(), each.shown != nullptr) << each.remainingMs.value_or(-1);
        EXPECT_EQ(label.text(), each.shown ? heading + each.shown : "") << each.remainingMs.value_or(-1);
    }
}

}  // namespace
}  // namespace brannoc
