/*
 * Draws XP as a bar that grows out of a level badge, with the progress written over it, on the
 * ribbon that ValueIndicator builds. The text and the bar both measure from the bounds that
 * setRange stores, so the range has to be set before the value that it belongs to. The update
 * methods differ in how fast text and bar get there, and each removes the bar's old tween first,
 * so that two never pull at its width.
 */
#include "client/ui/menu/component/XPIndicator.h"

#include "client/manager/AudioManager.h"
#include "client/stage/Assets.h"
#include "client/ui/menu/component/LevelBadge.h"
#include "client/ui/text/TextBox.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/Tween.h"

#include <algorithm>
#include <cmath>

namespace brannoc {
namespace {

constexpr Rect BAR_GRID{5, 5, 112, 15};
/// The bar starts a little under the badge.
constexpr double BADGE_OVERLAP = 4;
constexpr double FILL_SECONDS = 0.25;
constexpr int SLOW_STEP_MS = 150;

}  // namespace

// The base gets no icon name, because the badge takes the icon's place; globalIconPosition is
// overridden for the same reason.
XPIndicator::XPIndicator(double width, std::string_view iconName, std::string_view barTexture,
                         std::string_view background)
    : ValueIndicator("", width, COLOR_WHITE, background) {
    const double middle = ValueIndicator::background().height() / 2;
    _badge = addChild(make<LevelBadge>(1, iconName));
    _badge->setY(middle);

    // Inserted at the text's index, the bar lies over the ribbon but under the text and the badge.
    _bar = addChildAt(make<Image>(keshTexture(barTexture), BAR_GRID), childIndex(&textBox()));
    // A badge 61 wide puts the bar at 31 - 4 = 27, which leaves a track of 173 on a ribbon of 200.
    _bar->setPosition(std::ceil(_badge->iconWidth() / 2) - BADGE_OVERLAP, middle - _bar->height() / 2);
    _bar->setWidth(0);
    _trackWidth = std::max(0.0, width - _bar->x());

    // The progress reads from left to right in every language, in the digits it is written in: "30/150".
    textBox().setFormat(textBox().format().leftToRight().aligned(HAlign::Right).digitsAsWritten());
    textBox().setShadow();
}

void XPIndicator::setRange(int min, int max) {
    _min = min;
    _max = max;
}

void XPIndicator::updateValue(double xp) {
    textBox().tweenString(progressText(xp));
    removeTweens(*_bar);
    tween(*_bar, FILL_SECONDS).widthTo(barWidth(xp));
}

void XPIndicator::updateValueInstantly(double xp) {
    // updateText also stops a text that is still being typed.
    updateText(progressText(xp));
    removeTweens(*_bar);
    _bar->setWidth(barWidth(xp));
}

void XPIndicator::updateValueSlowly(double xp, double seconds, std::function<void()> onComplete) {
    textBox().tweenString(progressText(xp), {.frameDelayMs = SLOW_STEP_MS});
    removeTweens(*_bar);
    // The callback hangs on the bar's tween. The text types at its own fixed pace and may end
    // earlier or later.
    tween(*_bar, seconds).widthTo(barWidth(xp)).ease(Ease::InOut).onComplete(std::move(onComplete));
}

void XPIndicator::updateLevelValue(int level) {
    _badge->updateLevelValue(level);
}

void XPIndicator::shine() {
    playSound("sfx_gui_ding");
    _badge->shine();
}

Point XPIndicator::globalIconPosition() const {
    return _badge->localToGlobal();
}

std::string XPIndicator::progressText(double xp) const {
    return concat(xp - _min, "/", _max - _min);
}

/// The top level has no span, and is full. A level that has begun shows at least a sliver.
double XPIndicator::barWidth(double xp) const {
    // From 100 to 250, 130 XP gives 30 / 150 = 0.2, or 34.6 of a track of 173. Equal bounds skip
    // the division, which would be by zero.
    const double ratio = _max > _min ? std::clamp((xp - _min) / (_max - _min), 0.0, 1.0) : 1;
    return ratio > 0 ? std::max(1.0, _trackWidth * ratio) : 0;
}

}  // namespace brannoc
