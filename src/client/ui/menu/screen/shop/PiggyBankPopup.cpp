/*
 * Shows the piggy bank's fill, its countdown and the button that breaks it. Each state from the
 * server replaces the last through updateState(), which rewrites the texts, bar and button; a tick
 * every second renews the countdown and asks for a new state once the phase has run out. The popup
 * doesn't buy anything itself: it raises TRIGGERED when the bank can be bought, and whoever
 * listens reports progress through setPending().
 */
#include "client/ui/menu/screen/shop/PiggyBankPopup.h"

#include "client/lang/TextManager.h"
#include "client/server/hub/Hub.h"
#include "client/server/traffic/ShopTraffic.h"
#include "client/stage/Assets.h"
#include "client/stage/Canvas.h"
#include "client/ui/general/TwoLineButton.h"
#include "client/ui/menu/screen/shop/ShopItemArt.h"
#include "client/ui/menu/screen/shop/ShopPackPanel.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/KeshTheme.h"
#include "client/util/StringUtil.h"
#include "platform/controls/ProgressBar.h"
#include "platform/controls/Toast.h"
#include "platform/core/Calendar.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"
#include "platform/display/Tween.h"

#include <algorithm>

namespace brannoc {

namespace {

using Phase = MvpPiggyBankState::Phase;
using StringUtil::thousandSeparated;
using TextManager::getString;

constexpr double PANEL_WIDTH = 720;
constexpr double PANEL_HEIGHT = 540;
constexpr double SCREEN_MARGIN = 40;
constexpr double TEXT_MARGIN = 45;
constexpr double ART_TOP = 66;
constexpr double ART_SCALE = 0.72;
constexpr Point BADGE_CENTER{75, 105};
constexpr double COINS_TOP = 246;
// The width is zero here because it follows the panel: the bar keeps 60 free on both sides, which
// makes it 600 wide in a full panel of 720.
constexpr Rect BAR{60, 292, 0, 18};
constexpr double MARKER_INSET = 6;
constexpr double LINES_TOP = 322;
constexpr double LINE_HEIGHT = 29;
constexpr double OLD_PRICE_Y = 428;
constexpr double BUTTON_TOP = 448;
constexpr double BUTTON_WIDTH = 250;
constexpr double FADE_SECONDS = 0.18;
constexpr double TOAST_SECONDS = 1.1;
constexpr Color DETAIL_COLOR = 0xB5F4FF;

// The default covers the remaining phases, where the text depends on whether the bank can already
// be bought.
std::string_view bodyKey(const MvpPiggyBankState& bank) {
    switch (bank.state) {
        case Phase::Grace: return "mvp_piggy_bank_body_grace";
        case Phase::Full: return "mvp_piggy_bank_body_full";
        case Phase::Cooldown: return "mvp_piggy_bank_body_cooldown";
        default: return bank.canPurchase ? "mvp_piggy_bank_body_ready" : "mvp_piggy_bank_body_threshold";
    }
}

// A missing or negative price gives an empty string, which refreshButton() takes as no price. Zero
// is a real price and reads as free.
std::string priceText(const MvpPiggyBankState& bank) {
    if (bank.price.value_or(-1) < 0)
        return {};
    if (*bank.price == 0)
        return getString("free");
    return StringUtil::formatAmount(bank.currency, *bank.price, thousandSeparated(*bank.price));
}

}  // namespace

std::string PiggyBankPopup::formatRemaining(std::int64_t milliseconds) {
    // Rounds up to a whole second before splitting, so half a second short of a day reads "1d 0h"
    // and not "23h 59m". The units below are cut off: 90 seconds reads "1m", and 59 seconds "0m".
    const std::int64_t left = (std::max<std::int64_t>(0, milliseconds) + SECOND_MS - 1) / SECOND_MS * SECOND_MS;
    const std::int64_t hours = left % DAY_MS / HOUR_MS;
    const std::int64_t minutes = left % HOUR_MS / MINUTE_MS;
    if (left >= DAY_MS)
        return concat(left / DAY_MS, "d ", hours, "h");
    return hours > 0 ? concat(hours, "h ", minutes, "m") : concat(minutes, "m");
}

void PiggyBankPopup::initialize() {
    _width = std::min(PANEL_WIDTH, fillWidth() - SCREEN_MARGIN);
    const ShopPackage frame{.title = getString("mvp_piggy_bank_title"),
                            .background = "shop_item_bg_dark_purple_ribbon",
                            .hasRibbon = true,
                            .panelHeight = PANEL_HEIGHT};
    addChild(make<ShopPackPanel>(frame, false, _width));
    const auto art = addChild(make<Image>(keshTexture("mvp_piggy_bank_art")));
    art->setScale(ART_SCALE);
    art->setPosition((_width - art->width()) / 2, ART_TOP);

    // The first of three equal lines, at 322; the timer follows at 351 and the body at 380.
    const Rect line(TEXT_MARGIN, LINES_TOP, _width - 2 * TEXT_MARGIN, LINE_HEIGHT);
    // The height is what remains above the bar less the marker's inset: 292 - 246 - 6 = 40.
    _coins = addLine({line.x, COINS_TOP, line.width, BAR.y - COINS_TOP - MARKER_INSET}, TextBoxFormat::title(24));
    _bar = addChild(make<ProgressBar>());
    _bar->setPosition(BAR.topLeft());
    _bar->setSize(_width - 2 * BAR.x, BAR.height);
    _marker = addChild(make<Image>(keshTexture("mvp_piggy_bank_marker")));
    _marker->alignPivot();
    _badges = addLine(line, TextBoxFormat::body(16, DETAIL_COLOR));
    _timer = addLine(line.translated({0, LINE_HEIGHT}), TextBoxFormat::body(16, DETAIL_COLOR));
    _body = addLine(line.translated({0, 2 * LINE_HEIGHT}), TextBoxFormat::body(17));
    addDiscount();

    _button = addChild(make<TwoLineButton>(keshTexture("button_simple_up_blue"), "", "", BUTTON_WIDTH,
                                           TwoLineLook{.grid = KeshTheme::SIMPLE_BUTTON_SCALE9_GRID}));
    _button->setName("piggy_bank_break_btn");
    _button->setPosition((_width - BUTTON_WIDTH) / 2, BUTTON_TOP);
    listen(*_button, TRIGGERED, [this](Event& event) {
        // The popup raises the same TRIGGERED event for a purchase that may go ahead. If the
        // button's own event travelled on, a listener on the popup would take a refused tap for a
        // purchase.
        event.stopPropagation();
        onPurchase();
    });

    // The prices are written for what the connection knows.
    const auto reprice = [this] {
        // Comes before refreshButton(), which sets the visibility of the label made here.
        addOldPrice();
        refreshButton();
    };
    listen(Hub::events(), CONNECTION, reprice);
    listen(Hub::events(), DISCONNECT, reprice);

    setAlpha(0);
    tween(*this, FADE_SECONDS).fadeTo(1).ease(Ease::Out);
    every(SECOND_MS, [this] { onSecond(); });
    // Comes last, since it writes to the texts, bar, marker and button created above.
    updateState(_state);
}

Ref<TextBox> PiggyBankPopup::addLine(const Rect& area, const TextBoxFormat& format) {
    return addChild(make<TextBox>(area, "", format.centered().singleLine().shrinkTo()));
}

void PiggyBankPopup::addDiscount() {
    if (!_state.discount || !_state.discount->value)
        return;
    const ShopDiscount discount{{.type = _state.discount->type, .value = *_state.discount->value}};
    if (!discount.badgeText().empty())
        addChild(ShopItemArt::discountBadge(discount))->setPosition(BADGE_CENTER);
    addOldPrice();
}

// Replaces the label and doesn't add to it, so it can run again on each connection change. It
// leaves none when there is no discount value, when the preview is off or when no original price
// can be worked out.
void PiggyBankPopup::addOldPrice() {
    if (_oldPrice)
        _oldPrice->dispose();
    _oldPrice = nullptr;
    if (!_state.discount || !_state.discount->value || !_state.discount->previewOldPrice.value_or(false))
        return;
    const ShopDiscount discount{{.type = _state.discount->type, .value = *_state.discount->value}};
    if (const std::optional<double> original = discount.originalPrice(_state.price.value_or(0))) {
        const auto label = addChild(make<PriceLabel>(Price{*original, WireWord<Currency>::read(_state.currency)}));
        label->setAsCrossedOver();
        label->alignPivot();
        label->setPosition(_width / 2, OLD_PRICE_Y);
        _oldPrice = label;
    }
}

// The time of receipt has to be taken together with the state, because millisecondsLeft() measures
// from it. Clearing the request flag lets the new phase ask for its successor when it ends.
void PiggyBankPopup::updateState(MvpPiggyBankState state) {
    _state = std::move(state);
    _receivedAt = wallMs();
    _refreshRequested = false;
    refreshProgress();
    refreshTimer();
    _body->setText(getString(bodyKey(_state)));
    refreshButton();
}

void PiggyBankPopup::setPending(bool pending) {
    _pending = pending;
    refreshButton();
}

void PiggyBankPopup::refreshProgress() {
    // At least 1, which keeps the bar's range from being empty and the division below from being
    // by zero.
    const int capacity = std::max(1, _state.capacityCoins);
    const int threshold = _state.purchaseThresholdCoins;
    _coins->setText(
        StringUtil::getLocalDigits(concat(thousandSeparated(_state.currentCoins), " / ", thousandSeparated(capacity),
                                          " ", TextManager::getPlural("mvp_piggy_bank_coins", capacity))));
    const std::string badges =
        replaceFirst(getString("mvp_piggy_bank_badges"), "###", thousandSeparated(_state.badgeProgress));
    _badges->setText(StringUtil::getLocalDigits(
        replaceFirst(badges, "@@@", thousandSeparated(std::max(1, _state.requiredMvpBadgesToFill)))));
    _bar->setRange(0, capacity);
    _bar->setValue(_state.currentCoins);
    // A threshold at either end of the bar would tell the player nothing, so the marker shows only
    // strictly between them.
    _marker->setVisible(threshold > 0 && threshold < capacity);
    // On a bar 600 wide, a threshold of 250 out of 1000 gives an offset of 150 and puts the marker
    // at x = 210. A threshold of 5 would give 3 and is held at 6, so that the marker stays within
    // the bar.
    const double offset = std::clamp(_bar->width() * threshold / capacity, MARKER_INSET, _bar->width() - MARKER_INSET);
    _marker->setPosition(BAR.x + roundHalfUp(offset), BAR.center().y);
}

std::int64_t PiggyBankPopup::phaseEnd() const {
    if (_state.state == Phase::Cooldown)
        return _state.cooldownEndsAt;
    return _state.state == Phase::Grace ? _state.graceEndsAt : _state.fillingEndsAt;
}

// Counts on from the server's clock by the time passed since receipt, so a wrong device clock
// doesn't shift the countdown. With a server time of 1,000, an end at 61,000 and 10,000 ms passed,
// 50,000 are left. Without a server time the device's clock is used. The result turns negative
// after the end.
std::int64_t PiggyBankPopup::millisecondsLeft() const {
    return phaseEnd() - (_state.serverTime > 0 ? _state.serverTime + wallMs() - _receivedAt : wallMs());
}

void PiggyBankPopup::refreshTimer() {
    const char* const key = _state.state == Phase::Cooldown ? "mvp_piggy_bank_next_time"
                            : _state.state == Phase::Grace  ? "mvp_piggy_bank_last_chance_time"
                                                            : "mvp_piggy_bank_time_left";
    // Isolated from left to right, or a right-to-left sentence would tear the digits from their units.
    _timer->setText(
        replaceFirst(getString(key), "###",
                     formatText("\u2066{}\u2069", StringUtil::getLocalDigits(formatRemaining(millisecondsLeft())))));
}

void PiggyBankPopup::onSecond() {
    refreshTimer();
    // Asks once for each state received, not every second while the answer is on its way. A phase
    // without an end time never asks.
    if (phaseEnd() > 0 && millisecondsLeft() <= 0 && !std::exchange(_refreshRequested, true))
        ShopTraffic::instance().requestMvpPiggyBankState();
}

void PiggyBankPopup::refreshButton() {
    _button->setVisible(_state.state != Phase::Cooldown);
    // The crossed-out price belongs to the button, so it disappears with it during the cooldown.
    if (_oldPrice)
        _oldPrice->setVisible(_button->isVisible());
    _button->setTexture(keshTexture(concat("button_simple_up_", _pending             ? "gray"
                                                                : _state.canPurchase ? "green"
                                                                                     : "blue")));
    // Stays enabled when the bank can't be bought yet, so that a tap can explain why.
    _button->setEnabled(!_pending);
    std::string price = priceText(_state);
    // A bank without a price has no line for it: the title stands alone in the button's middle.
    _button->setTitleAlone(price.empty());
    _button->setText(getString(_pending ? "purchase_pending_message" : "mvp_piggy_bank_break"), std::move(price));
}

// With 300 coins and a threshold of 500 the toast names the 500. When the coins suffice but the
// bank still can't be bought, only the general message fits.
void PiggyBankPopup::onPurchase() {
    if (_state.canPurchase) {
        dispatch(TRIGGERED);
    } else if (_state.currentCoins < _state.purchaseThresholdCoins) {
        Toast::show(StringUtil::formatCount("mvp_piggy_bank_break_locked", _state.purchaseThresholdCoins),
                    TOAST_SECONDS);
    } else {
        Toast::show(getString("mvp_piggy_bank_break_unavailable"), TOAST_SECONDS);
    }
}

}  // namespace brannoc
