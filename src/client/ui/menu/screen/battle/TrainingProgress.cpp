/*
 * Works out how many training battles are passed from the stored tutorial steps, and draws that
 * count as a title, a bar that fills up and a label over the bar. The stage passed to the
 * constructor is drawn as it is, so a caller has to keep it within 0 and `BATTLES`.
 */
#include "client/ui/menu/screen/battle/TrainingProgress.h"

#include "client/lang/TextManager.h"
#include "client/ui/text/TextBox.h"
#include "client/util/SaveTutorial.h"
#include "platform/controls/ProgressBar.h"
#include "platform/core/Text.h"
#include "platform/display/Tween.h"
#include "protocol/TutorialSteps.h"

namespace brannoc {
namespace {

constexpr double TITLE_HEIGHT = 25;
constexpr double BAR_Y = 26;
constexpr double BAR_HEIGHT = 24;
constexpr double FILL_SECONDS = 0.35;

}  // namespace

int TrainingProgress::currentStage() {
    // The step that counts as the third battle depends on the stored steps: battle 3 if they have
    // it, otherwise battle 4. The checks run from the last battle down, so a later pass counts
    // without the earlier ones.
    const char* const third = Save::readTutorialSteps().has(TUTORIAL_BATTLE_3) ? TUTORIAL_BATTLE_3 : TUTORIAL_BATTLE_4;
    if (Save::isTutorialPassed(third)) {
        return 3;
    }
    if (Save::isTutorialPassed(TUTORIAL_BATTLE_2)) {
        return 2;
    }
    return Save::isTutorialPassed(TUTORIAL_BATTLE_1) ? 1 : 0;
}

TrainingProgress::TrainingProgress(int stage, double width) {
    setTouchable(false);
    addChild(make<TextBox>(width, TITLE_HEIGHT, TextManager::getString("training_progress"),
                           TextBoxFormat::title(16).singleLine()));

    ProgressBar& bar = *addChild(make<ProgressBar>());
    bar.setY(BAR_Y);
    bar.setSize(width, BAR_HEIGHT);
    bar.setRange(0, BATTLES);
    // The label below shows the final count at once, while the bar still runs: at stage 2 it reads
    // "2/3" as the bar moves from 0 to 2.
    tween(bar, FILL_SECONDS).value(0, stage, [&bar](double value) { bar.setValue(value); }).ease(Ease::Out);

    addChild(make<TextBox>(Rect(0, BAR_Y, width, BAR_HEIGHT), concat(stage, "/", BATTLES),
                           TextBoxFormat::title(16).leftToRight().centered().singleLine()))
        ->setShadow();
}

}  // namespace brannoc
