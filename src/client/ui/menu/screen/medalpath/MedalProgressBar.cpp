/*
 * Draws a track with two fills over it, and turns counts into widths and positions by one shared
 * ratio. The fill for the all-time high is added first and so lies behind the present one.
 * tweenValue() feeds setValue() step by step, and setValue() also carries the sparkles along with
 * the end of the fill.
 */
#include "client/ui/menu/screen/medalpath/MedalProgressBar.h"

#include "client/stage/Assets.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Text.h"
#include "platform/display/AssetStore.h"
#include "platform/display/Image.h"
#include "platform/display/Tween.h"
#include "platform/display/particles/ParticleSystem.h"

#include <algorithm>

namespace brannoc {
namespace {

constexpr double HEIGHT = 22;
constexpr double INSET = 5;
constexpr Rect TRACK_GRID{10, 10, 2, 2};
constexpr Rect FILL_GRID{5, 5, 6, 2};
constexpr double ATH_ALPHA = 0.3;

constexpr Point ICON_POSITION{-12, HEIGHT / 2};
constexpr double ICON_SCALE = 0.8;

constexpr int SPARKLE_KINDS = 4;
constexpr double SPARKLES_PER_SECOND = 20;
constexpr double MIN_SPARKLE_SECONDS = 0.1;

}  // namespace

MedalProgressBar::MedalProgressBar(double min, double max, double width)
    : _min(min), _max(max), _width(width), _value(min) {}

void MedalProgressBar::initialize() {
    setTouchable(false);
    addChild(make<Image>(keshTexture("medal_progress_bar_bg"), TRACK_GRID))->setWidth(_width);
    for (Ref<Image>* fill : {&_athFill, &_fill}) {
        *fill = addChild(make<Image>(keshTexture("medal_progress_bar"), FILL_GRID));
        (*fill)->setPosition(INSET, INSET);
        // Both fills start at the lower end, which hides them.
        stretch(**fill, _min);
    }
    _athFill->setAlpha(ATH_ALPHA);
}

void MedalProgressBar::setValue(double value) {
    // Counts outside the range stop at its ends, so callers may pass the player's raw count.
    _value = std::max(_min, std::min(value, _max));
    stretch(*_fill, _value);
    if (_sparkle) {
        _sparkle->setEmitter({INSET + _fill->width(), HEIGHT / 2});
    }
}

void MedalProgressBar::setValueAth(double value) {
    stretch(*_athFill, value);
}

void MedalProgressBar::tweenValue(double from, double to, double seconds, double delay) {
    // An earlier run would otherwise go on setting its own values against the new one.
    removeTweens(*this);
    // Shows the starting value during the delay, and sets the clamped _value from which the tween
    // begins.
    setValue(from);
    tween(*this, seconds)
        .value(_value, to, [this](double value) { setValue(value); })
        .ease(Ease::Out)
        .delay(delay)
        .onStart([this, seconds] { startSparkle(std::max(MIN_SPARKLE_SECONDS, seconds)); });
}

void MedalProgressBar::addIcon() {
    const auto icon = addChild(make<Image>(keshTexture("icon_medal")));
    icon->alignPivot();
    icon->setScale(ICON_SCALE);
    icon->setPosition(ICON_POSITION);
}

Rect MedalProgressBar::localBounds() const {
    return {0, 0, _width, HEIGHT};
}

double MedalProgressBar::ratioOf(double value) const {
    // From 400 to 800, a count of 500 gives 0.25. An empty range counts as full, which avoids
    // dividing by zero.
    return _max > _min ? std::clamp((value - _min) / (_max - _min), 0.0, 1.0) : 1;
}

void MedalProgressBar::stretch(Image& fill, double value) const {
    const double ratio = ratioOf(value);
    // A ratio of 0 hides the fill, since its width never goes below 1. At width 440, half the
    // range gives 0.5 * 430 = 215.
    fill.setVisible(ratio > 0);
    fill.setWidth(std::max(1.0, ratio * (_width - 2 * INSET)));
}

void MedalProgressBar::startSparkle(double seconds) {
    _sparkle.disposeAndReset();
    _sparkle = addChild(
        make<ParticleSystem>(ParticleConfig::read(assetsKesh().object("progress_sparkle")),
                             keshTexture(formatText("particle_sparkle_{:02}", MathUtil::randomInt(1, SPARKLE_KINDS)))));
    _sparkle->setEmissionRate(SPARKLES_PER_SECOND);
    listen(*_sparkle, COMPLETE, [this] { _sparkle.disposeAndReset(); });
    // Moves the new emitter to the end of the fill before it starts.
    setValue(_value);
    _sparkle->start(seconds);
}

}  // namespace brannoc
