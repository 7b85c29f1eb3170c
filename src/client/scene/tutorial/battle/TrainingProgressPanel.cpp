/*
 * Builds a small panel whose bar and count move from one training stage to the next, all set up in
 * the constructor. Tweens and delayed calls then run it without further calls from its owner, up
 * to its own disposal.
 */
#include "client/scene/tutorial/battle/TrainingProgressPanel.h"

#include "client/lang/TextManager.h"
#include "client/stage/Assets.h"
#include "client/ui/menu/screen/battle/TrainingProgress.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/KeshTheme.h"
#include "platform/controls/ProgressBar.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/Tween.h"

namespace brannoc {
namespace {

constexpr Rect AREA{630, 52, 340, 64};
constexpr double BACKGROUND_ALPHA = 0.86;
// Measured from the panel's corner, not the screen's: the title ends at y 26 and the bar runs from
// 30 to 54 of the 64 in height.
constexpr Rect TITLE_AREA{10, 4, 320, 22};
constexpr Color TITLE_COLOR = 0xB5D9F8;
constexpr Rect BAR_AREA{10, 30, 320, 24};

constexpr double FADE_SECONDS = 0.2;
// Delays count from construction: the bar fills from 0.15 to 0.65 seconds, and the count changes
// at 0.35, while the bar is still moving.
constexpr double FILL_DELAY = 0.15;
constexpr double FILL_SECONDS = 0.5;
constexpr double COUNT_DELAY = 0.35;
constexpr double COUNT_JUMP = 1.3;
constexpr double COUNT_SECONDS = 0.28;
constexpr double SHOWN_SECONDS = 3.5;

std::string countText(int stage) {
    return concat(stage, "/", TrainingProgress::BATTLES);
}

}  // namespace

TrainingProgressPanel::TrainingProgressPanel(int fromStage, int toStage) {
    setTouchable(false);
    setPosition(AREA.topLeft());
    setAlpha(0);
    tween(*this, FADE_SECONDS).fadeTo(1);

    const auto background =
        addChild(make<Image>(keshTexture("background_focused"), KeshTheme::FOCUS_INDICATOR_SCALE9_GRID));
    background->setSize(AREA.width, AREA.height);
    background->setAlpha(BACKGROUND_ALPHA);
    addChild(make<TextBox>(TITLE_AREA, TextManager::getString("training_progress"),
                           TextBoxFormat::body(16, TITLE_COLOR).singleLine()));

    ProgressBar& bar = *addChild(make<ProgressBar>());
    bar.setPosition(BAR_AREA.topLeft());
    bar.setSize(BAR_AREA.width, BAR_AREA.height);
    bar.setRange(0, TrainingProgress::BATTLES);
    bar.setValue(fromStage);
    const auto fill = [&bar](double value) { bar.setValue(value); };
    tween(bar, FILL_SECONDS).delay(FILL_DELAY).value(fromStage, toStage, fill).ease(Ease::Out);

    TextBox& count = *addChild(make<TextBox>(BAR_AREA.width, BAR_AREA.height, countText(fromStage),
                                             TextBoxFormat::title(16).leftToRight().centered().singleLine()));
    count.setShadow();
    // The count's box is as large as the bar and turns on its middle, so the jump in scale grows
    // evenly about the bar's centre.
    count.setPivot(BAR_AREA.width / 2, BAR_AREA.height / 2);
    count.setPosition(BAR_AREA.center());
    delayCall(COUNT_DELAY, [&count, toStage] {
        count.setText(countText(toStage));
        count.setScale(COUNT_JUMP);
        tween(count, COUNT_SECONDS).scaleTo(1).ease(Ease::OutBack);
    });
    delayCall(SHOWN_SECONDS, [this] { dispose(); });
}

}  // namespace brannoc
