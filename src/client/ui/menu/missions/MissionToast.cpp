/*
 * Shows a short toast with the mission's label between two icons on its own background, and plays
 * the completion sound.
 */
#include "client/ui/menu/missions/MissionToast.h"

#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/manager/missions/Mission.h"
#include "client/stage/Assets.h"
#include "client/ui/text/TextBox.h"
#include "platform/controls/Toast.h"
#include "platform/display/Image.h"

namespace brannoc {
namespace {

constexpr double SECONDS = 1.5;
constexpr double GAP = 12;
constexpr Rect BACKGROUND_GRID{37, 37, 10, 10};
constexpr double BACKGROUND_ALPHA = 0.95;

}  // namespace

void showMissionToast(const Mission& mission) {
    const auto row =
        make<LayoutGroup>(HorizontalLayout{.gap = GAP, .hAlign = HAlign::Center, .vAlign = VAlign::Center});
    row->addChild(make<Image>(keshTexture("icon_celebrate")));
    // The text and the label are joined with nothing between them, so any space has to come from
    // the translated string.
    row->addChild(
        make<TextBox>(TextManager::getString("mission_done") + mission.label(), TextBoxFormat::body(22).singleLine()));
    row->addChild(make<Image>(keshTexture("icon_mission_done")));

    const auto background = make<Image>(keshTexture("report_bg"), BACKGROUND_GRID);
    background->setAlpha(BACKGROUND_ALPHA);
    // The background goes on the toast that showContent returns, so it can be set only once the
    // toast has been created.
    Toast::showContent(row, SECONDS)->setBackgroundSkin(background);
    playSound("sfx_mission_complete");
}

}  // namespace brannoc
