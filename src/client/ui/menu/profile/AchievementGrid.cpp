/*
 * Lays out a profile's badges in centered rows and shows the details of the one that is tapped.
 * The constructor makes a button for each achievement from stacked pictures and ties it to
 * showDetails. That method builds a column of title and lines and shows it in a callout at the
 * badge, replacing the one before.
 */
#include "client/ui/menu/profile/AchievementGrid.h"

#include "client/stage/Assets.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/StyleNames.h"
#include "platform/controls/Button.h"
#include "platform/controls/Callout.h"
#include "platform/display/Image.h"

namespace brannoc {
namespace {

constexpr int BADGES_PER_ROW = 8;
constexpr double BADGE_SIZE = 94;
constexpr double BADGE_GAP = 10;
// Reaches (104 - 94) / 2 = 5 beyond the badge on each side, so the glows of two neighbors just
// meet in the gap of 10.
constexpr double GLOW_SIZE = 104;
constexpr double GLOW_ALPHA = 0.75;
constexpr double FRAME_SIZE = 82;
constexpr double ICON_SIZE = 64;
constexpr double CROWN_SIZE = 28;

constexpr double DETAILS_WIDTH = 300;
constexpr double TITLE_HEIGHT = 36;
constexpr double LINE_HEIGHT = 24;
constexpr Color TITLE_COLOR = 0xFFE08A;

Ref<Button> makeBadge(const Achievement& achievement) {
    const auto badge = make<Button>("", styles::TRANSPARENT_BUTTON);
    badge->setName("achievement_badge");
    badge->setSize(BADGE_SIZE, BADGE_SIZE);
    // Places a picture centered on the badge and fitted to the given size. Layers are added from
    // back to front, so the order of the calls below decides what covers what.
    const auto addLayer = [&badge](std::string_view texture, double size) {
        const auto layer = badge->addChild(make<Image>(keshTexture(texture)));
        layer->alignPivot();
        layer->scaleToFit(size, size);
        layer->setPosition(BADGE_SIZE / 2, BADGE_SIZE / 2);
        return layer;
    };
    if (achievement.eternal)
        addLayer("achievement_eternal_glow", GLOW_SIZE)->setAlpha(GLOW_ALPHA);
    addLayer(achievement.frame(), FRAME_SIZE);
    addLayer(achievement.icon, ICON_SIZE);
    // Moves the crown from the center to the upper right corner: its middle lies at (80, 14), so
    // its edges line up with the badge's.
    if (achievement.champion)
        addLayer("achievement_champion_crown", CROWN_SIZE)->setPosition(BADGE_SIZE - CROWN_SIZE / 2, CROWN_SIZE / 2);
    return badge;
}

}  // namespace

AchievementGrid::AchievementGrid(const std::vector<Achievement>& achievements)
    : LayoutGroup(FlowLayout{.gap = BADGE_GAP, .hAlign = HAlign::Center}) {
    // Gives 8 * (94 + 10) = 832. Eight badges with seven gaps need 822 and fit, while a ninth
    // would need 926 and wraps.
    setWidth(BADGES_PER_ROW * (BADGE_SIZE + BADGE_GAP));
    for (const Achievement& achievement : achievements) {
        Button* const badge = addChild(makeBadge(achievement));
        // The achievement is captured as a copy, because the caller's vector may be gone by the
        // time of a tap. The badge is a child of this grid, so a plain pointer is enough.
        listen(*badge, TRIGGERED, [this, achievement, badge] { showDetails(achievement, *badge); });
    }
}

void AchievementGrid::showDetails(const Achievement& achievement, DisplayObject& badge) {
    const auto column = make<LayoutGroup>(VerticalLayout{});
    column->addChild(make<TextBox>(DETAILS_WIDTH, TITLE_HEIGHT, achievement.title,
                                   TextBoxFormat::title(24, TITLE_COLOR).centered().singleLine().shrinkTo()));
    for (const std::string& line : achievement.lines)
        column->addChild(
            make<TextBox>(DETAILS_WIDTH, LINE_HEIGHT, line, TextBoxFormat::body(16).singleLine().shrinkTo()));
    // Removes the callout of an earlier tap, so that the grid has at most one open.
    _details.disposeAndReset();
    _details = Callout::show(column, badge);
}

}  // namespace brannoc
