/*
 * Builds the season banner once for a given height, then fills it through two separate calls: show
 * for the season's title and progress, and showTimeLeft for the countdown. The layout is measured
 * from the scaled banner, so its width follows from the height passed in.
 */
#include "client/ui/menu/screen/pass/BattlePassHeader.h"

#include "client/stage/Assets.h"
#include "client/ui/menu/component/XPIndicator.h"
#include "client/ui/menu/screen/pass/PassTexts.h"
#include "client/ui/text/TextBox.h"
#include "client/util/StringUtil.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"

namespace brannoc {
namespace {

using BattlePassView::t;

constexpr double MARGIN = 20;
constexpr double TITLE_HEIGHT = 44;
constexpr double TIME_TOP = MARGIN + TITLE_HEIGHT + 8;
constexpr double TIME_HEIGHT = 44;
constexpr double TIME_PADDING = 12;
constexpr Rect TIME_GRID{20, 20, 27, 27};
constexpr double INDICATOR_WIDTH = 260;
constexpr double SHADOW_OVERLAP = 10;

}  // namespace

BattlePassHeader::BattlePassHeader(double height) {
    setTouchable(false);
    // Added before the banner, so the 10 units by which they overlap lie beneath it.
    const auto shadow = addChild(make<Image>(keshTexture("battle_pass_road_shadow")));
    const auto banner = addChild(make<Image>(keshTexture("battle_pass_banner")));
    banner->setScale(height / banner->height());
    // Read after scaling, because the inner width and the shadow's place are worked out from the
    // scaled size.
    _bannerWidth = banner->width();
    shadow->setX(_bannerWidth - SHADOW_OVERLAP);
    shadow->setHeight(height);

    const double inner = _bannerWidth - 2 * MARGIN;
    _seasonTitle = addChild(make<TextBox>(Rect{MARGIN, MARGIN, inner, TITLE_HEIGHT}, "",
                                          TextBoxFormat::title(30).centered().singleLine().shrinkTo(16)));
    _seasonTitle->setShadow();

    const auto timeSkin = addChild(make<Image>(keshTexture("button_fake"), TIME_GRID));
    timeSkin->setPosition(MARGIN, TIME_TOP);
    timeSkin->setSize(inner, TIME_HEIGHT);
    const auto calendar = addChild(make<Image>(keshTexture("icon_calendar")));
    calendar->setPosition(MARGIN + TIME_PADDING, TIME_TOP + (TIME_HEIGHT - calendar->height()) / 2);
    const double timeX = calendar->x() + calendar->width() + 8;
    _time = addChild(make<TextBox>(Rect{timeX, TIME_TOP, MARGIN + inner - TIME_PADDING - timeX, TIME_HEIGHT}, "",
                                   TextBoxFormat::body(18).centered().singleLine().shrinkTo()));

    _progress =
        addChild(make<XPIndicator>(INDICATOR_WIDTH, "icon_pass_tier", "pass_indicator_bar", "pass_indicator_bg"));
    _progress->setScale(inner / _progress->width());
    // Measured after scaling and used as an offset, so that the visible edges, not the indicator's
    // origin, keep MARGIN from the left and the bottom.
    const Rect bounds = _progress->bounds();
    _progress->setPosition(MARGIN - bounds.x, height - MARGIN - bounds.bottom());
}

void BattlePassHeader::show(const PassState& season) {
    _seasonTitle->setText(season.seasonNumber > 0 ? t("battle_pass_season", {{"season", season.seasonNumber}}) : "");
    auto [earned, needed] = season.progress();
    // With nothing more needed, the last tier's XP stands for both numbers: 500 there gives a full
    // bar and "500/500". The road must not be empty in this case.
    if (needed == 0)
        earned = needed = season.road.back().xp;
    // The range takes an int, so a larger 64-bit need is capped before the cast. The text below
    // still shows the uncapped number.
    _progress->setRange(0, static_cast<int>(std::min<std::int64_t>(needed, INT32_MAX)));
    _progress->updateLevelValue(season.earnedTier);
    _progress->updateValueInstantly(static_cast<double>(earned));
    // The pass writes its progress in the player's digits, where other ribbons keep ASCII ones.
    _progress->updateText(StringUtil::getLocalDigits(concat(earned, "/", needed)));
}

void BattlePassHeader::showTimeLeft(std::int64_t milliseconds) {
    _time->setText(milliseconds > 0 ? t("battle_pass_time_left", {{"time", pass::duration(milliseconds)}})
                                    : t("battle_pass_ended"));
    // Repeated after each new text, since the centring goes by the glyphs now shown.
    _time->centerGlyphsVertically(TIME_TOP + TIME_HEIGHT / 2);
}

}  // namespace brannoc
