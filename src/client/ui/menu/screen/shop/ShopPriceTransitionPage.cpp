/*
 * Shows a title, a body and a running countdown, and raises EXPIRED when no time is left. The
 * constructor adds the three lines and starts a single timer, and countDown does the rest: it
 * takes off a second, rewrites the time and, at 0, stops the timer. The seconds left are held at 0
 * or above throughout.
 */
#include "client/ui/menu/screen/shop/ShopPriceTransitionPage.h"

#include "client/lang/TextManager.h"
#include "client/ui/menu/screen/shop/ShopPage.h"
#include "client/ui/text/TextBox.h"
#include "client/util/StringUtil.h"
#include "platform/core/Calendar.h"
#include "platform/core/Text.h"
#include "protocol/Shop.h"

namespace brannoc {

namespace {

constexpr double TEXT_WIDTH = 264;
constexpr Color BODY_COLOR = 0xFFF3B0;
constexpr int TIME_SIZE = 28;
constexpr int DAY_SECONDS = DAY_MS / SECOND_MS;

}  // namespace

std::string ShopPriceTransitionPage::formatRemaining(int seconds) {
    // 90061 seconds are one day and 3661 seconds, which gives "1d 01:01:01"; 86399 gives
    // "23:59:59" with no day in front.
    const std::string time = StringUtil::formatSecondsToHHMMSS(seconds % DAY_SECONDS);
    return seconds >= DAY_SECONDS ? concat(seconds / DAY_SECONDS, "d ", time) : time;
}

ShopPriceTransitionPage::ShopPriceTransitionPage(const PriceTransition& transition)
    : LayoutGroup(VerticalLayout{.gap = 24,
                                 .padding = {.horizontal = 28, .vertical = 24},
                                 .hAlign = HAlign::Center,
                                 .vAlign = VAlign::Center}),
      _secondsLeft(std::max(0, transition.remainingSeconds)) {
    setBackgroundSkin(ShopPage::makeFrame("yellow"));
    addLine(TextManager::getString(transition.titleId.value_or("price_transition_title")),
            TextBoxFormat::title(24).shrinkTo(16));
    addLine(TextManager::getString(transition.bodyId.value_or("price_transition_body")),
            TextBoxFormat::body(17, BODY_COLOR));
    // Its digits are the same in every language, Persian included.
    _time = addLine(
        formatRemaining(_secondsLeft),
        TextBoxFormat(TIME_SIZE, COLOR_WHITE, HAlign::Center, TextStyle::Global, FONT_LATIN_TITLE).digitsAsWritten());
    // With no time left the countdown still goes through a delayed call, because nobody can listen
    // for EXPIRED before the constructor has returned.
    _timer = _secondsLeft > 0 ? every(SECOND_MS, [this] { countDown(); }) : delayCall(0, [this] { countDown(); });
}

Ref<TextBox> ShopPriceTransitionPage::addLine(std::string text, const TextBoxFormat& format) {
    const auto line = addChild(make<TextBox>(std::move(text), format.centered()));
    line->setWidth(TEXT_WIDTH);
    return line;
}

void ShopPriceTransitionPage::countDown() {
    // The lower bound lets that delayed call, which starts from 0, reach the branch below.
    _secondsLeft = std::max(0, _secondsLeft - 1);
    _time->setText(formatRemaining(_secondsLeft));
    if (_secondsLeft == 0) {
        // Stopped first, so that the event is not raised again a second later. Nothing here
        // touches the page after the dispatch, since a listener may dispose it.
        _timer.cancel();
        dispatch(EXPIRED);
    }
}

}  // namespace brannoc
