/*
 * Builds the two bars and the support button, keeps the counters' values, and decides what is in
 * sight for the current screen. Two movements are kept apart: the whole sprite slides away on
 * screens that need its room, while the left bar and the support button swap places within it. A
 * change of screen settles the swap first and the slide second. A resize cuts the slide short and
 * puts everything at its final place at once.
 */
#include "client/ui/menu/shell/TopBars.h"

#include "battle/config/GameConfig.h"
#include "client/config/LoginConfigs.h"
#include "client/lang/LanguageLoader.h"
#include "client/lang/TextManager.h"
#include "client/server/model/PlayerProgress.h"
#include "client/server/model/PlayerWallet.h"
#include "client/stage/Assets.h"
#include "client/stage/Canvas.h"
#include "client/ui/general/Reading.h"
#include "client/ui/general/WidgetEvents.h"
#include "client/ui/menu/component/XPIndicator.h"
#include "client/ui/menu/screen/ScreenId.h"
#include "client/ui/menu/shell/CurrencyIndicator.h"
#include "client/ui/menu/shell/ProfileIndicator.h"
#include "client/ui/theme/StyleNames.h"
#include "platform/controls/Button.h"
#include "platform/controls/Callout.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"
#include "platform/display/Tween.h"

#include <algorithm>
#include <utility>

namespace brannoc {
namespace {

constexpr double BAR_Y = 10;
constexpr double BAR_HEIGHT = 61;
// The header publishes the bottom edge as a number for others to lay out by, so a change of either
// constant, 10 or 61, must be matched there.
static_assert(BAR_Y + BAR_HEIGHT == TopBars::BOTTOM);
constexpr double BAR_GAP = 10;
constexpr double OUTER_PADDING = 30;
constexpr double INNER_PADDING = 40;

constexpr CurrencyLook COINS{"icon_coin", 180, "text_ribbon_bg_yellow", styles::SIMPLE_CALL_TO_ACTION_BUTTON};
constexpr CurrencyLook GEMS{"icon_gem", 150, "text_ribbon_bg_green", styles::SIMPLE_POSITIVE_BUTTON};
constexpr double MEDALS_WIDTH = 100;
constexpr Color MEDALS_COLOR = 0xFFE26C;
constexpr double XP_WIDTH = 220;
constexpr double SETTINGS_SIZE = 56;

constexpr Point SUPPORT_SIZE{250, 54};
constexpr Point SUPPORT_NOTICE_POSITION{SUPPORT_SIZE.x - 18, -4};

constexpr double SWAP_SECONDS = 0.25;
// At -71 the lower edge of an unscaled bar is at -10, clear of the top.
constexpr double SWAPPED_OUT_Y = -BAR_HEIGHT - 10;
constexpr double HIDE_SECONDS = 0.5;
constexpr double HIDDEN_Y = -120;

bool hidesTopBars(std::string_view screenID) {
    return screenID == SCREEN_ID_BATTALION || screenID == SCREEN_ID_MAP || screenID == SCREEN_ID_CHALLENGE ||
           screenID == SCREEN_ID_SUPPORT || screenID == SCREEN_ID_KESH_MAP_LEADERBOARDS;
}

int playerBalance(Counter counter) {
    switch (counter) {
        case Counter::Coin: return PlayerWallet::coin();
        case Counter::Gem: return PlayerWallet::gem();
        case Counter::Medal: return PlayerProgress::medal();
        case Counter::XP: return PlayerProgress::xp();
    }
    // Reached only by a value outside the enumeration.
    return 0;
}

/// Its items run from the screen's edge inwards: in a right-to-left language the bar stands mirrored.
Ref<LayoutGroup> makeBar(double paddingLeft, double paddingRight) {
    const bool mirrored = isRightToLeft();
    if (mirrored) {
        // The paddings are given for left-to-right. Swapped, the outer 30 stays at the screen's
        // edge when the bar stands on the other side.
        std::swap(paddingLeft, paddingRight);
    }
    const Ref<LayoutGroup> bar =
        make<LayoutGroup>(HorizontalLayout{.gap = BAR_GAP,
                                           .padding = {.right = paddingRight, .left = paddingLeft},
                                           .vAlign = VAlign::Center,
                                           .reversed = mirrored});
    bar->setHeight(BAR_HEIGHT);
    bar->setY(BAR_Y);
    return bar;
}

/// An item that comes in waits for the one that leaves. It takes touches for as long as it is meant to show.
void swapItem(DisplayObject& item, bool shown, double shownY, bool animated) {
    // Being touchable doubles as the record of where the item is headed. A repeated request leaves
    // a running tween alone, so nothing else should switch this flag on these items.
    if (animated && item.isTouchable() == shown) {
        return;
    }
    removeTweens(item);
    item.setTouchable(shown);
    // An item on its way out stays visible until its tween ends, and is hidden there.
    item.setVisible(shown || animated);
    const double y = shown ? shownY : SWAPPED_OUT_Y;
    if (!animated) {
        item.setY(y);
        item.setAlpha(shown ? 1 : 0);
        return;
    }
    // Leaving takes the first 0.25 seconds and coming in the next 0.25, so the two do not overlap.
    tween(item, SWAP_SECONDS)
        .yTo(y)
        .fadeTo(shown ? 1 : 0)
        .ease(shown ? Ease::Out : Ease::In)
        .delay(shown ? SWAP_SECONDS : 0)
        .onComplete([&item, shown] { item.setVisible(shown); });
}

}  // namespace

TopBars::TopBars() {
    buildLeftBar();
    buildRightBar();
    buildSupportButton();
    // The counters must have been built by now. Their first values appear without counting up.
    for (const Counter counter : {Counter::Coin, Counter::Gem, Counter::Medal, Counter::XP}) {
        showAtOnce(counter, playerBalance(counter));
    }
}

void TopBars::onAddedToStage() {
    resizeViewport();
}

void TopBars::buildLeftBar() {
    _leftBar = addChild(makeBar(OUTER_PADDING, INNER_PADDING));
    _profile = _leftBar->addChild(make<ProfileIndicator>());
    _medals = _leftBar->addChild(make<ValueIndicator>("icon_medal", MEDALS_WIDTH, MEDALS_COLOR));
    // The lobby knows the player's medals: a new account has none, and says so.
    _medals->setShowZeroAsDash(false);
    _xp = _leftBar->addChild(make<XPIndicator>(XP_WIDTH));
    introduce(*_medals, "medal");
    introduce(*_xp, "xp");
}

void TopBars::buildRightBar() {
    _rightBar = addChild(makeBar(INNER_PADDING, OUTER_PADDING));
    _coins = _rightBar->addChild(make<CurrencyIndicator>(COINS));
    _gems = _rightBar->addChild(make<CurrencyIndicator>(GEMS));
    introduce(*_coins, "coin");
    introduce(*_gems, "gem");
    for (CurrencyIndicator* counter : {_coins.get(), _gems.get()}) {
        // The counter travels with the event, so that one listener can tell coins from gems.
        listen(*counter, TRIGGERED, [this, counter] { dispatch(BUY_MORE_TRIGGERED, counter); });
    }

    const Ref<Button> settings = _rightBar->addChild(make<Button>("", styles::SIMPLE_BUTTON));
    settings->setName("settings_btn");
    settings->setIcon(keshTexture("icon_hamburger"));
    settings->setPadding(0);
    settings->setSize(SETTINGS_SIZE, SETTINGS_SIZE);
    listen(*settings, TRIGGERED, [this] { dispatch(SETTINGS_TRIGGERED); });
}

void TopBars::buildSupportButton() {
    _support = addChild(make<Sprite>());
    const Ref<Button> button =
        _support->addChild(make<Button>(TextManager::getString("support"), styles::SIMPLE_BUTTON));
    button->setName("hud_support_btn");
    button->setIcon(keshTexture("icon_user_support"));
    button->setSize(SUPPORT_SIZE.x, SUPPORT_SIZE.y);
    listen(*button, TRIGGERED, [this] { dispatch(SUPPORT_TRIGGERED); });

    _supportNotice = _support->addChild(make<Image>(keshTexture("additional_button_notice_yellow")));
    _supportNotice->setPosition(SUPPORT_NOTICE_POSITION);
    _supportNotice->setTouchable(false);
    _supportNotice->setVisible(false);
}

// From "coin" come the name "coin_counter" and the text key "indicator_desc_coin". The listener
// keeps its own copy of the string, because the argument may be a temporary.
void TopBars::introduce(DisplayObject& counter, const std::string& stat) {
    counter.setName(stat + "_counter");
    listen(counter, SELECT,
           [&counter, stat] { TextCallout::show(TextManager::getString("indicator_desc_" + stat), counter); });
}

// Counters

void TopBars::countTo(Counter counter, int value) {
    switch (counter) {
        case Counter::Coin: return _coins->updateValue(value);
        case Counter::Gem: return _gems->updateValue(value);
        case Counter::Medal: return _medals->updateValue(value);
        // The level and its range are set before the value, so that the new XP is not handed over
        // while the old level's limits still stand.
        case Counter::XP: showLevelOf(value); return _xp->updateValue(value);
    }
}

void TopBars::showAtOnce(Counter counter, int value) {
    switch (counter) {
        case Counter::Coin: return _coins->updateValueInstantly(value);
        case Counter::Gem: return _gems->updateValueInstantly(value);
        case Counter::Medal: return _medals->updateValueInstantly(value);
        case Counter::XP: showLevelOf(value); return _xp->updateValueInstantly(value);
    }
}

void TopBars::countToPlayerBalance(Counter counter) {
    countTo(counter, playerBalance(counter));
}

// Takes the player's total XP, not the progress within a level, and derives the level and both of
// its limits from it.
void TopBars::showLevelOf(int xp) {
    const auto& progress = gameConfig().progress();
    _xp->setRange(progress.getLevelXPMin(xp), progress.getLevelXPMax(xp));
    _xp->updateLevelValue(progress.getLevelForXp(xp));
}

Point TopBars::globalIconPosition(Counter counter) const {
    switch (counter) {
        case Counter::Coin: return _coins->globalIconPosition();
        case Counter::Gem: return _gems->globalIconPosition();
        case Counter::Medal: return _medals->globalIconPosition();
        case Counter::XP: return _xp->globalIconPosition();
    }
    return {};
}

// Layout

void TopBars::refreshProfile() {
    _profile->reset();
    arrangeBars();
}

void TopBars::addBesideProfile(Ref<DisplayObject> item) {
    // Each new item goes directly after the profile, so the one added last stands closest to it.
    _leftBar->addChildAt(item, _leftBar->childIndex(_profile) + 1);
    arrangeBars();
    // The bars are laid out in a delayed call, after the removal has run its course, rather than
    // in the middle of it.
    listen(*item, REMOVED, [this] { delayCall(0, [this] { arrangeBars(); }); });
}

void TopBars::setSupportDesk(bool enabled, bool hasUnreadReplies) {
    _supportDeskEnabled = enabled;
    _supportNotice->setVisible(hasUnreadReplies);
    // Runs the current screen's rules again, since enabling the desk can change what the shop
    // shows on the left.
    followScreen(_screenID);
}

void TopBars::followScreen(std::string screenID) {
    _screenID = std::move(screenID);
    if (!hidesTopBars(_screenID)) {
        // This must come before the bars' own state changes, since it asks whether they are
        // standing still in sight. If they are hidden or moving, the swap is made at once, without
        // a second animation. If the new screen hides the bars, the left side is left as it is
        // while they go.
        arrangeLeftSide(!_hidden && !isTweening(*this));
    }
    setHidden(hidesTopBars(_screenID));
}

bool TopBars::isInSight() const {
    // While the bars slide away they are already marked hidden, and the running tween keeps this
    // true.
    return !_hidden || isTweening(*this);
}

void TopBars::resizeViewport() {
    // A running slide would go on towards the old canvas's position, so it is dropped and its end
    // state set directly.
    removeTweens(*this);
    setY(_hidden ? HIDDEN_Y : visibleCanvas().y);
    setAlpha(_hidden ? 0 : 1);
    setVisible(!_hidden);
    arrangeBars();
    // This follows the scaling, because the support button's height on the bar depends on its
    // scale.
    arrangeLeftSide(false);
}

/// On a narrow screen both bars shrink alike.
void TopBars::arrangeBars() {
    // The widths are needed right now for the scale, so the layout is not left for later. The left
    // bar is marked stale first, as the profile in it may have changed its width.
    _leftBar->invalidate();
    _leftBar->validate();
    _rightBar->validate();
    const Rect visible = visibleCanvas();
    // Bars of 700 and 490 with the gap of 10 need 1200, so on 960 visible units both are scaled to
    // 0.8. Wider screens never enlarge them.
    const double scale = std::min(1.0, visible.width / (_leftBar->actualWidth() + _rightBar->actualWidth() + BAR_GAP));
    _leftBar->setScale(scale);
    _rightBar->setScale(scale);
    // On an upright screen the shop's support button, in the player's bar's place, shrinks with the bars.
    _support->setScale(isUpright() ? scale : 1.0);
    // The player's bar stands where the reading starts, the currencies' at the other end.
    const auto place = [&visible](DisplayObject& item, double x) {
        item.setX(visible.x + readingX(x, item.width(), visible.width));
    };
    // Positions are set after the scales, because they are worked out from the items' widths.
    place(*_leftBar, 0);
    place(*_rightBar, visible.width - _rightBar->width());
    place(*_support, OUTER_PADDING);
}

void TopBars::arrangeLeftSide(bool animated) {
    // Without the support desk the shop keeps the left bar. On the battle pass screen neither item
    // shows.
    const bool showsSupport = _screenID == SCREEN_ID_SHOP && _supportDeskEnabled;
    swapItem(*_leftBar, !showsSupport && _screenID != SCREEN_ID_BATTLE_PASS, BAR_Y, animated);
    // Centres the button on the bar: 10 + (61 - 54) / 2 = 13.5 at full scale, and 12.8 at 0.8.
    swapItem(*_support, showsSupport, BAR_Y + (BAR_HEIGHT - SUPPORT_SIZE.y) * _support->scaleY() / 2, animated);
}

void TopBars::setHidden(bool hidden) {
    // Asking for the state that already holds must not restart a slide that is under way.
    if (std::exchange(_hidden, hidden) == hidden) {
        return;
    }
    setTouchable(!hidden);
    // Both directions need the bars visible while they move. The end of the tween then hides them,
    // if they are still meant to be hidden.
    setVisible(true);
    removeTweens(*this);
    tween(*this, HIDE_SECONDS)
        .yTo(hidden ? HIDDEN_Y : visibleCanvas().y)
        .fadeTo(hidden ? 0 : 1)
        .ease(hidden ? Ease::InBack : Ease::OutBack)
        .onComplete([this] { setVisible(!_hidden); });
}

}  // namespace brannoc
