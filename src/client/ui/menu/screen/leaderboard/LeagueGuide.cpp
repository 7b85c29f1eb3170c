/*
 * Builds a pop-up panel with a short description on top and one badge row for each league from 0
 * to TOP_LEAGUE, the player's own league set apart by its text color. The constructor lays out the
 * content, and show() then puts the finished panel into the pop-up layer over an overlay button
 * whose trigger disposes the panel.
 */
#include "client/ui/menu/screen/leaderboard/LeagueGuide.h"

#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/stage/Assets.h"
#include "client/ui/menu/screen/leaderboard/League.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/KeshTheme.h"
#include "platform/controls/Button.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/controls/PopUps.h"
#include "platform/display/Image.h"

namespace brannoc {
namespace {

constexpr Point MAX_SIZE{700, 520};
constexpr double GAP = 16;
constexpr double PADDING = 20;
constexpr double TEXT_WIDTH = 600;
constexpr double NAME_X = 140;
constexpr double NAME_WIDTH = 230;
constexpr Color OWN_LEAGUE_COLOR = 0x2FECB4;
constexpr double OVERLAY_ALPHA = 0.9;

Ref<LayoutGroup> getLeagueBadge(int league, bool isOwn) {
    const auto badge = make<LayoutGroup>();
    const auto icon = badge->addChild(make<Image>(keshTexture(leagueIcon(league))));
    const auto format = TextBoxFormat::body(30, isOwn ? OWN_LEAGUE_COLOR : KeshTheme::LIGHT_BLUE_TEXT_COLOR);
    // The text box takes the icon's height, so centering its text vertically lines the name up
    // with the middle of the icon.
    badge
        ->addChild(make<TextBox>(Rect(NAME_X, 0, NAME_WIDTH, icon->height()), leagueName(league),
                                 format.aligned(HAlign::Left).singleLine().shrinkTo()))
        ->setVerticalAlign(VAlign::Center);
    return badge;
}

}  // namespace

LeagueGuide::LeagueGuide(std::optional<int> playerLeague) {
    setHeaderFactory([] { return nullptr; });
    setLayout(VerticalLayout{.gap = GAP, .padding = {PADDING}, .hAlign = HAlign::Center});
    setHorizontalScrollPolicy(ScrollPolicy::Off);
    // Both sizes are upper limits, not fixed sizes.
    setMaxWidth(MAX_SIZE.x);
    setMaxHeight(MAX_SIZE.y);

    addChild(make<TextBox>(TextManager::getString("leaderboard_desc"), TextBoxFormat::body(20).centered()))
        ->setWidth(TEXT_WIDTH);
    // Compares an int with an optional: without a player league the comparison is false for each
    // row and no name is highlighted, so league 0 is not mistaken for "none".
    for (int league = 0; league <= TOP_LEAGUE; ++league)
        addChild(getLeagueBadge(league, league == playerLeague));
}

void LeagueGuide::show() {
    const Ref<Button> overlay = makeOverlay(OVERLAY_ALPHA);
    listen(*overlay, TRIGGERED, [this] {
        playSound("sfx_gui_cancel");
        dispose();
    });
    popUps().add(this, {.overlay = overlay});
}

}  // namespace brannoc
