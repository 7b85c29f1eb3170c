/*
 * Shows the days of the login calendar as packs of the shop on a ribbon frame, above one button
 * that claims or leaves. The constructor darkens the lobby, builds the calendar at its full size
 * and then the button, and leaves their place and scale to followViewport, which runs again on
 * each frame. Prizes pass through contentsOf into pack items and through dayPack into a pack for
 * each day. Whether there is something to claim is fixed at construction, and the button's look
 * and the action of onTap both go by it.
 */
#include "client/ui/menu/daily/RetentionRewardsPanel.h"

#include "client/lang/LanguageLoader.h"
#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/server/traffic/ProgressTraffic.h"
#include "client/stage/Assets.h"
#include "client/stage/Canvas.h"
#include "client/ui/general/PointerSpot.h"
#include "client/ui/general/ShinyButton.h"
#include "client/ui/menu/screen/shop/ShopPackPanel.h"
#include "client/ui/menu/shell/TopBars.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/KeshTheme.h"
#include "client/ui/theme/StyleNames.h"
#include "client/util/StringUtil.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Tween.h"
#include "protocol/DailyLogin.h"
#include "protocol/PackKinds.h"
#include "protocol/PackListing.h"

#include <algorithm>

namespace brannoc {
namespace {

constexpr double OVERLAY_ALPHA = 0.9;
constexpr double FADE_SECONDS = 0.2;

constexpr Point DAY_SIZE{246, 220};
constexpr double DAY_SCALE = 0.9;
constexpr int DAYS_A_ROW = 4;
constexpr int ROWS = 2;
constexpr double COLUMN_GAP = 8;
/// From one day to the next in a row; rows follow one another without a gap.
constexpr double COLUMN_STEP = DAY_SCALE * DAY_SIZE.x + COLUMN_GAP;
// 0.9 * 220 = 198.
constexpr double ROW_STEP = DAY_SCALE * DAY_SIZE.y;

/// The frame is the shop's ribbon panel, drawn larger than a pack so that its ribbon can carry the header.
constexpr Rect FRAME_GRID{70, 76, 100, 164};
constexpr double FRAME_SCALE = 1.5;
constexpr double TITLE_TOP = 34;
constexpr double TITLE_HEIGHT = 56;
constexpr double SIDE = 50;
constexpr double SUBTITLE_TOP = 106;
constexpr double SUBTITLE_HEIGHT = 32;
constexpr double SUBTITLE_GAP = 16;
constexpr double BOTTOM = 30;

constexpr Extent BUTTON_SIZE{220, 80};
constexpr double MARGIN = 24;

/// From these amounts on, the pile is a large one.
constexpr int MANY_COINS = 500;
constexpr int MANY_GEMS = 12;

// A missing quantity stays missing and does not become 0.
PackItem itemOf(PackItemType type, std::string id, std::string graphic, std::optional<int> quantity = {}) {
    return {.type = type,
            .id = std::move(id),
            .graphic = std::move(graphic),
            .quantity = quantity ? std::optional<double>(*quantity) : std::nullopt};
}

// The result can be longer or shorter than the prizes: a cartridge prize gives an item for each of
// its cards, and a type that no branch takes gives none.
std::vector<PackItem> contentsOf(const std::vector<DailyPrize>& items) {
    using enum PackItemType;
    std::vector<PackItem> contents;
    for (const DailyPrize& item : items) {
        if (item.type == DailyPrizeType::Boost) {
            contents.push_back(itemOf(ChestBoost, item.itemId, "", item.amount));
        } else if (item.type == DailyPrizeType::Coin || item.type == DailyPrizeType::Gem) {
            // 500 coins or 12 gems get the picture that ends in 2, 499 coins or 11 gems the one
            // that ends in 1.
            const bool many = item.amount >= (item.type == DailyPrizeType::Coin ? MANY_COINS : MANY_GEMS);
            contents.push_back(
                itemOf(Currency, "", concat("shop_item_", prizeCurrency(*item.type), many ? 2 : 1), item.amount));
        } else if (item.type == DailyPrizeType::Skin) {
            // The id is that of the card, and the skin goes in as the graphic.
            contents.push_back(itemOf(Skin, item.cartridge, item.skin));
        } else if (item.type == DailyPrizeType::Chest) {
            contents.push_back(itemOf(Chest, "", concat("chest", item.chestId)));
        } else if (item.type == DailyPrizeType::Cartridge) {
            for (const DailyPrize::Card& card : item.cards)
                contents.push_back(itemOf(Cartridge, card.id, "", card.quantity));
        }
    }
    return contents;
}

}  // namespace

// With a claimCount of 3, days 0 to 2 are green and sold out, day 3 is green but not sold out, and
// the days from 4 on are blue.
ShopPackage RetentionRewardsPanel::dayPack(int day, const std::vector<DailyPrize>& items, int claimCount) {
    ShopPackage pack = ShopPackage::read(
        {.contents = contentsOf(items),
         .soldOut = day < claimCount,
         .title = day == 0 ? TextManager::getString("welcome")
                           : concat(TextManager::getString("day"), " ", StringUtil::getLocalDigits(day)),
         .color = day <= claimCount ? "green" : "blue",
         .hasHeader = true,
         .panelHeight = DAY_SIZE.y});
    pack.panelWidth = DAY_SIZE.x;
    return pack;
}

RetentionRewardsPanel::RetentionRewardsPanel(const RetentionRewards& status) : _canClaim(status.canClaim) {
    const auto overlay = addChild(make<Quad>(DESIGN_WIDTH, DESIGN_HEIGHT, COLOR_BLACK));
    overlay->setAlpha(0);
    tween(*overlay, FADE_SECONDS).fadeTo(OVERLAY_ALPHA);

    addCalendar(status);
    addButton();
    // Needs both the calendar and the button. Called here once, it has them in place before the
    // first frame event.
    followViewport();
    // Repeated on each frame, so that the layout follows a screen that is turned or resized.
    listen(*this, ENTER_FRAME, &RetentionRewardsPanel::followViewport);
}

void RetentionRewardsPanel::addCalendar(const RetentionRewards& status) {
    // A status without rewards gives a calendar without days; the frame, the title and the button
    // still appear.
    const std::vector<std::vector<DailyPrize>> days = status.rewards.value_or(std::vector<std::vector<DailyPrize>>());
    const int count = static_cast<int>(days.size());
    // Rounds up, so 9 days take (9 + 3) / 4 = 3 rows. With 8 days or fewer, even none, the frame
    // keeps the height of two rows.
    const int rows = std::max(ROWS, (count + DAYS_A_ROW - 1) / DAYS_A_ROW);
    // No gap follows the last column: 4 * 229.4 - 8 = 909.6 wide, and two rows are 396 high.
    const Point grid{DAYS_A_ROW * COLUMN_STEP - COLUMN_GAP, rows * ROW_STEP};
    const Point gridOrigin{SIDE, SUBTITLE_TOP + SUBTITLE_HEIGHT + SUBTITLE_GAP};
    // The grid starts at (50, 154), so with two rows the calendar is 909.6 + 100 = 1009.6 wide and
    // 154 + 396 + 30 = 580 high.
    _calendarSize = {grid.x + 2 * SIDE, gridOrigin.y + grid.y + BOTTOM};

    _calendar = addChild(make<Sprite>());
    // The packs are here to be looked at: none of them takes a tap.
    _calendar->setTouchable(false);
    // With its pivot in the middle, the calendar can be centered in the room and scaled there
    // without shifting.
    _calendar->setPivot(_calendarSize.x / 2, _calendarSize.y / 2);
    // A grid keeps its corners at their own size, whatever the image's: its holder makes them larger.
    const auto frame = _calendar->addChild(make<Sprite>());
    frame->setScale(FRAME_SCALE);
    // Divided by the holder's scale, which multiplies it again: a width of 1009.6 is set as about
    // 673.
    frame->addChild(make<Image>(keshTexture("shop_item_bg_dark_blue_ribbon"), FRAME_GRID))
        ->setSize(_calendarSize.x / FRAME_SCALE, _calendarSize.y / FRAME_SCALE);
    _calendar
        ->addChild(make<TextBox>(Rect(SIDE, TITLE_TOP, grid.x, TITLE_HEIGHT), TextManager::getString("daily_rewards"),
                                 TextBoxFormat::title(34).centered().singleLine().shrinkTo(20)))
        ->setShadow();
    _calendar->addChild(
        make<TextBox>(Rect(SIDE, SUBTITLE_TOP, grid.x, SUBTITLE_HEIGHT), TextManager::getString("come_back"),
                      TextBoxFormat::body(20, KeshTheme::LIGHT_BLUE_TEXT_COLOR).centered().singleLine().shrinkTo(14)));

    for (int day = 0; day < count; ++day) {
        const auto pack =
            _calendar->addChild(make<ShopPackPanel>(dayPack(day, days[day], status.claimCount), false, DAY_SIZE.x));
        pack->setName(concat("reward_day", day));
        pack->setItemLayoutWidth(DAY_SIZE.x);
        pack->setScale(DAY_SCALE);
        // In a right-to-left language the columns are mirrored and the rows are not: day 5 is in
        // row 1 either way, in column 1 or, mirrored, in column 3 - 1 = 2.
        const int column = isRightToLeft() ? DAYS_A_ROW - 1 - day % DAYS_A_ROW : day % DAYS_A_ROW;
        const int row = day / DAYS_A_ROW;
        pack->setPosition(gridOrigin + Point(column * COLUMN_STEP, row * ROW_STEP));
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
    // On an upright screen the button is as large on the screen as on the screen held sideways.
    const double scale = uprightScale();
    const Extent button{BUTTON_SIZE.width * scale, BUTTON_SIZE.height * scale};
    _claimButton->setScale(scale);
    // The button is placed by its top left corner, so its scaled size is what centers it and sets
    // its lower edge on the margin.
    _claimButton->setPosition(DESIGN_CENTER.x - button.width / 2, room.bottom() - button.height);
    // Below the top bar, whose counters take what is claimed, and over whose end the way out of the lessons stands.
    const double top = visibleCanvas().y + TopBars::BOTTOM + MARGIN / 2;
    // Takes off what lies above the new top, the button, and a gap of 12 between the button and
    // the calendar. It needs the old room.y, which is why that changes only afterwards.
    room.height -= top - room.y + button.height + MARGIN / 2;
    room.y = top;
    _calendar->setPosition(room.center());
    // The tighter side decides, and the calendar is never enlarged: 1009.6 by 580 in a room of 900
    // by 500 gives the least of 1, 0.89 and 0.86, so 0.86.
    _calendar->setScale(std::min({1.0, room.width / _calendarSize.x, room.height / _calendarSize.y}));
}

void RetentionRewardsPanel::onTap() {
    if (_canClaim) {
        ProgressTraffic::instance().requestRetentionReward(RetentionPurpose::Claim);
    }
    playSound(_canClaim ? "sfx_gui_event" : "sfx_gui_cancel");
    // Comes last, since a listener may remove the panel; no member is used after it.
    dispatch(CLOSE);
}

}  // namespace brannoc
