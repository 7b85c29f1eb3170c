#include "client/scene/tutorial/menu/LeagueHint.h"

#include "client/lang/LanguageLoader.h"
#include "client/lang/TextManager.h"
#include "client/log/GameLog.h"
#include "client/manager/AnalyticsManager.h"
#include "client/scene/tutorial/TutorialSection.h"
#include "client/scene/tutorial/menu/LobbyFacts.h"
#include "client/server/model/PlayerProgress.h"
#include "client/stage/Assets.h"
#include "client/ui/text/TextBox.h"
#include "client/util/SaveTutorial.h"
#include "client/util/StringUtil.h"
#include "platform/controls/Callout.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"

namespace brannoc {
namespace {

constexpr int LEAGUES_LEVEL = 3;
constexpr double SILENCE_CHANCE = 0.333;
constexpr double GAP = 10;
constexpr Point TEXT_SIZE{300, 120};
constexpr Color TEXT_COLOR = 0x65C4E5;
/// Small enough for the hint to stand between the lobby's left column and its side buttons on a 4:3 screen.
constexpr double ICON_SIZE = 96;

}  // namespace

void showLevelUpHintForLeagues(Menu& menu) {
    if (PlayerProgress::level() >= LEAGUES_LEVEL)
        return TutorialSection(TUTORIAL_MENU_6).pass();
    DisplayObject* const button = findNamed(menu, "leaderboard_button");
    if (!button)
        return GameLog::print("TutorialMenu6 leaderboard button is unavailable");

    Value document = Save::readTutorialSteps();
    if (!isTutorialSectionShown(document, TUTORIAL_MENU_6)) {
        markTutorialSectionShown(document, TUTORIAL_MENU_6);
        Save::saveTutorialSteps(std::move(document), true);
    } else if (randomUnit() < SILENCE_CHANCE) {
        return;
    }

    const auto row = make<LayoutGroup>(HorizontalLayout{.gap = GAP, .vAlign = VAlign::Center});
    row->addChild(make<Image>(keshTexture("npc_mentor_icon")))->setSize(ICON_SIZE, ICON_SIZE);
    const std::string text =
        replaceFirst(TextManager::getString("tut_level_up_to_4"), "###", StringUtil::getLocalDigits(LEAGUES_LEVEL));
    row->addChild(make<TextBox>(TEXT_SIZE.x, TEXT_SIZE.y, text, TextBoxFormat::body(18, TEXT_COLOR)))
        ->autoSizeVertically();
    // Beside the button, not above it, where the column's other buttons would lie under the hint, and risen to end at
    // the button's middle, over the tank, clear of the battle panel's mode and buttons below; it takes no touches,
    // so that nothing beneath it is kept from the player. The column stands at the left in a right-to-left language.
    Callout::show(row, *button, {.sides = {isRightToLeft() ? Side::Right : Side::Left}, .along = -0.5})
        ->setTouchable(false);
    AnalyticsManager::instance().logTutorialSectionStart(TUTORIAL_MENU_6);
}

}  // namespace brannoc
