/*
 * Fades a black sheet in from fully clear, and accepts a tap handler that starts to work after a
 * delay.
 */
#include "client/ui/menu/reward/Backdrop.h"

#include "client/stage/Canvas.h"
#include "platform/display/Touch.h"
#include "platform/display/Tween.h"

namespace brannoc {
namespace {

constexpr double DIMMED_ALPHA = 0.9;

}  // namespace

Backdrop::Backdrop(double fadeSeconds) : Quad(DESIGN_WIDTH, DESIGN_HEIGHT, COLOR_BLACK), _fadeSeconds(fadeSeconds) {}

void Backdrop::initialize() {
    setAlpha(0);
    tween(*this, _fadeSeconds).fadeTo(DIMMED_ALPHA);
}

void Backdrop::armAfter(double seconds, std::function<void()> onTap) {
    // The listener itself is added late, so earlier taps are not stored up for it.
    delayCall(seconds, [this, onTap = std::move(onTap)] { listen(*this, TAPPED, onTap); });
}

}  // namespace brannoc
