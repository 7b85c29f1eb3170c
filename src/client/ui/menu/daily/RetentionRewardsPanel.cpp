#include "client/ui/menu/daily/RetentionRewardsPanel.h"

#include "client/lang/LanguageLoader.h"
#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/server/hub/Hub.h"
#include "client/server/traffic/ProgressTraffic.h"
#include "client/stage/Assets.h"
#include "client/stage/Canvas.h"
#include "client/ui/general/PointerSpot.h"
#include "client/ui/general/ShinyButton.h"
#include "client/ui/menu/daily/RewardDayTile.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/KeshTheme.h"
#include "client/ui/theme/StyleNames.h"
#include "platform/core/Loop.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Tween.h"

#include <algorithm>

namespace brannoc {
namespace {

constexpr double OVERLAY_ALPHA = 0.9;
constexpr double FADE_SECONDS = 0.2;

constexpr Extent CALENDAR_SIZE{968, 560};
constexpr Rect TITLE_AREA{234, 14, 500, 54};
constexpr Rect SUBTITLE_AREA{28, 86, CALENDAR_SIZE.width - 56, 32};
constexpr Point GRID_ORIGIN{28, 130};
constexpr int DAYS_A_ROW = 4;
constexpr double DAY_GAP = 8;

constexpr Extent BUTTON_SIZE{220, 80};
constexpr double MARGIN = 24;

}  // namespace

RetentionRewardsPanel::RetentionRewardsPanel(const RetentionRewards& status) : _canClaim(status.canClaim) {
    const auto overlay = addChild(make<Quad>(DESIGN_WIDTH, DESIGN_HEIGHT, COLOR_BLACK));
    overlay->setAlpha(0);
    tween(*overlay, FADE_SECONDS).fadeTo(OVERLAY_ALPHA);

    addCalendar(status);
    addButton();
    followViewport();
    listen(*this, ENTER_FRAME, &RetentionRewardsPanel::followViewport);
}

void RetentionRewardsPanel::addCalendar(const RetentionRewards& status) {
    _calendar = addChild(make<Sprite>());
    _calendar->setTouchable(false);
    _calendar->setPivot(CALENDAR_SIZE.width / 2, CALENDAR_SIZE.height / 2);
    _calendar->addChild(make<Image>(keshTexture("daily_rewards_bg")));
    _calendar
        ->addChild(make<TextBox>(TITLE_AREA, TextManager::getString("daily_rewards"),
                                 TextBoxFormat::title(34).centered().singleLine().shrinkTo(20)))
        ->setShadow();
    _calendar->addChild(
        make<TextBox>(SUBTITLE_AREA, TextManager::getString("come_back"),
                      TextBoxFormat::body(20, KeshTheme::LIGHT_BLUE_TEXT_COLOR).centered().singleLine().shrinkTo(14)));

    using enum RewardDayTile::Standing;
    int day = 0;
    for (const std::vector<DailyPrize>& items : status.rewards.value_or(std::vector<std::vector<DailyPrize>>())) {
        const auto standing = day < status.claimCount ? Claimed : day == status.claimCount ? Next : Later;
        const int column = isRightToLeft() ? DAYS_A_ROW - 1 - day % DAYS_A_ROW : day % DAYS_A_ROW;
        const int row = day / DAYS_A_ROW;
        _calendar->addChild(make<RewardDayTile>(day++, items, standing))
            ->setPosition(GRID_ORIGIN +
                          Point(column * (RewardDayTile::WIDTH + DAY_GAP), row * (RewardDayTile::HEIGHT + DAY_GAP)));
    }
}

void RetentionRewardsPanel::addButton() {
    _claimButton = addChild(make<ShinyButton>(TextManager::getString(_canClaim ? "claim" : "exit"),
                                              _canClaim ? styles::POSITIVE_BUTTON : ""));
    _claimButton->setName("daily_reward_btn");
    _claimButton->setSize(BUTTON_SIZE.width, BUTTON_SIZE.height);
    if (_canClaim) {
        _claimButton->startShine();
    }
    listen(*_claimButton, TRIGGERED, &RetentionRewardsPanel::onTap);
    // A lesson's hand rests on the button's end and lies beside it, below the calendar: the button's word and every
    // day's reward stay in view.
    addChild(make<PointerSpot>("daily_reward_end", *_claimButton, *_claimButton, PointerSpot::Edge::Right));
}

void RetentionRewardsPanel::followViewport() {
    Rect room = visibleCanvas().inflated(-MARGIN, -MARGIN);
    _claimButton->setPosition(DESIGN_CENTER.x - BUTTON_SIZE.width / 2, room.bottom() - BUTTON_SIZE.height);
    room.height -= BUTTON_SIZE.height + MARGIN / 2;
    _calendar->setPosition(room.center());
    _calendar->setScale(std::min({1.0, room.width / CALENDAR_SIZE.width, room.height / CALENDAR_SIZE.height}));
}

void RetentionRewardsPanel::onTap() {
    if (_canClaim) {
        ProgressTraffic::instance().requestRetentionReward(RetentionPurpose::Claim);
    }
    playSound(_canClaim ? "sfx_gui_event" : "sfx_gui_cancel");
    dispatch(CLOSE);
}

}  // namespace brannoc
