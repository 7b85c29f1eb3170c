/*
 * Replays the step from one level to the next on an XP bar, under a title and a shower of
 * confetti. The player's XP already lies in the new level, so the former one is worked out from
 * it. The bar fills up to the end of the former level, then switches to the new range and climbs
 * to the present XP.
 */
#include "client/ui/menu/reward/LevelUpScreen.h"

#include "battle/config/GameConfig.h"
#include "client/config/LoginConfigs.h"
#include "client/lang/TextManager.h"
#include "client/server/model/PlayerProgress.h"
#include "client/stage/Canvas.h"
#include "client/ui/general/Sparkles.h"
#include "client/ui/menu/component/XPIndicator.h"
#include "client/ui/menu/reward/Backdrop.h"
#include "client/ui/text/TextBox.h"

#include <algorithm>

namespace brannoc {
namespace {

constexpr Rect TITLE_AREA{0, DESIGN_HEIGHT * 0.15, DESIGN_WIDTH, 60};
constexpr Rect SUBTITLE_AREA{0, TITLE_AREA.bottom() + 5, DESIGN_WIDTH, 52};
constexpr double INDICATOR_SCALE = 1.5;
constexpr double FORMER_LEVEL_SECONDS = 1.5;
constexpr double NEW_LEVEL_SECONDS = 0.5;
constexpr double ARMING_SECONDS = 2.5;

constexpr Rect CONFETTI_AREA{0, 0, DESIGN_WIDTH, DESIGN_HEIGHT / 2};
constexpr Shower CONFETTI{
    .config = "confetti", .textures = "confetti", .fallback = "icon_celebrate", .particles = 120, .perSecond = 60};

}  // namespace

void LevelUpScreen::initialize() {
    // The two fillings take 1.5 + 0.5 = 2 s, so taps begin to count half a second after the bar
    // has come to rest.
    addChild(make<Backdrop>())->armAfter(ARMING_SECONDS, [this] { dispatch(COMPLETE); });
    const auto addText = [this](const Rect& area, std::string_view key, int size) {
        addChild(make<TextBox>(area, TextManager::getString(key), TextBoxFormat::title(size).centered().singleLine()))
            ->setTouchable(false);
    };
    addText(TITLE_AREA, "level_up", 48);
    addText(SUBTITLE_AREA, "level_up_reward", 38);

    _indicator = addChild(make<XPIndicator>());
    _indicator->setTouchable(false);
    _indicator->alignPivot();
    _indicator->setScale(INDICATOR_SCALE);
    _indicator->setPosition(DESIGN_CENTER);
    fillFormerLevel(PlayerProgress::xp());
    showShower(*this, CONFETTI_AREA, CONFETTI);
}

void LevelUpScreen::fillFormerLevel(int xp) {
    const battle::ProgressConfig& progress = gameConfig().progress();
    // One point below the start of the present level lies in the former one: if that level starts
    // at 100 and the player has 130, this gives 99. It stops at zero, so for a level that starts
    // at 0 the same level plays twice.
    const int formerXP = std::max(0, progress.getLevelXPMin(xp) - 1);
    showLevelOf(formerXP);
    _indicator->updateValueSlowly(progress.getLevelXPMax(formerXP), FORMER_LEVEL_SECONDS, [this, xp] {
        showLevelOf(xp);
        _indicator->updateValueSlowly(xp, NEW_LEVEL_SECONDS);
        _indicator->shine();
    });
}

// Takes any XP within a level and shows that level with an empty bar. The value jumps to the lower
// bound, so the next slow update starts from there.
void LevelUpScreen::showLevelOf(int xp) {
    const battle::ProgressConfig& progress = gameConfig().progress();
    _indicator->setRange(progress.getLevelXPMin(xp), progress.getLevelXPMax(xp));
    _indicator->updateValueInstantly(progress.getLevelXPMin(xp));
    _indicator->updateLevelValue(progress.getLevelForXp(xp));
}

}  // namespace brannoc
