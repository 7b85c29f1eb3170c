// A themed stage with the battle's assets and the packaged game data, and fingers to touch it with.
#pragma once

#include <gtest/gtest.h>

#include "battle/config/ConfigCheck.h"
#include "client/config/LoginConfigs.h"
#include "client/lang/TextManager.h"
#include "client/server/model/UserData.h"
#include "client/ui/theme/ThemedStage.h"
#include "platform/controls/Callout.h"
#include "platform/display/Stage.h"

namespace brannoc {

// Loads the core assets and the game configuration and enters a user as it is constructed, so a
// test body starts with these in place. Tests then reach display objects by name and press them
// through the stage's touch router. A name given to middleOf or tap must be on the stage, because
// the found pointer is used unchecked.
class BattleStage : public testing::Test, public ThemedStage {
protected:
    static constexpr int MY_ID = 7;

    BattleStage() {
        EXPECT_TRUE(assetsCore().loadNow("asset/core").empty());
        loginConfigs().game = battle::loadGameConfig(runtime().packagePath("data"));
        UserData::instance().enter({.userID = MY_ID, .username = "Ann", .playerTag = "#ANN"});
    }

    static TouchRouter& fingers() { return stage().touches(); }
    static DisplayObject* find(std::string_view name) {
        return stage().findChildIf([name](DisplayObject& each) { return each.name() == name; });
    }
    static Point middleOf(std::string_view name) { return find(name)->stageBounds().center(); }

    void tap(std::string_view name) {
        // The bounds are read after the frame is prepared, and one point serves both press and
        // release.
        stage().prepareFrame();
        const Point point = middleOf(name);
        fingers().press(0, point);
        fingers().release(0, point);
        tick();
    }

    static bool hints(std::string_view textKey) {
        // With no callout showing, the answer is false.
        const TextCallout* callout = stage().findChild<TextCallout>();
        return callout && callout->text() == TextManager::getString(textKey);
    }

    Owner watcher;
};

}  // namespace brannoc
