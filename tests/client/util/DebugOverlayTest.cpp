/*
 * Feeds the debug overlay through the static calls of GameLog, then checks its text, its limit on
 * length and its closing by touch.
 */
#include "client/util/DebugOverlay.h"

#include "client/log/GameLog.h"
#include "client/ui/theme/ThemedStage.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

namespace brannoc {

struct DebugOverlayTest : testing::Test, ThemedStage {};

TEST_F(DebugOverlayTest, ShowsTheNewestLinesUntilItsButtonIsTapped) {
    GameLog::showOverlay();
    // Asked for twice on purpose: after the one closing tap, the last check must find no overlay
    // left.
    GameLog::showOverlay();
    const DebugOverlay& overlay = *stage().overlay().findChild<DebugOverlay>();

    GameLog::setVerbose(false);
    GameLog::print("unseen");
    EXPECT_NO_THROW(GameLog::log("quiet", GameLog::Level::Error));
    GameLog::setVerbose(true);
    EXPECT_THROW(GameLog::log("loud", GameLog::Level::Error), std::runtime_error);

    GameLog::print("TAG :::", 7, Value::object({{"a", true}}));
    // The newest line stands first, and what was printed or logged while verbose was off is not
    // there.
    EXPECT_EQ(overlay.text(), "TAG ::: 7 {\"a\":true} \nApp Started");
    for (int i = 0; i < 60; ++i)
        GameLog::print("STARTUP ::: line", i);
    // The newest line's 21 characters and 400 more make 421.
    EXPECT_EQ(overlay.text().size(), std::string("STARTUP ::: line 59 \n").size() + 400);
    shoot("debug-overlay");

    const auto tap = [this](Point point) {
        stage().touches().press(0, point);
        stage().touches().release(0, point);
        tick();
    };
    tap({800, 200});
    EXPECT_TRUE(stage().overlay().findChild<DebugOverlay>());
    tap({1496, 60});
    EXPECT_FALSE(stage().overlay().findChild<DebugOverlay>());
}

}  // namespace brannoc
