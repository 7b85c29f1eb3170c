/*
 * Draws a radar whose sweep and ring turn in opposite directions, with signals lighting up along
 * the sweep. startSweep() creates the sweep and stopSweep() disposes of it, and whether _sweep is
 * set is the running state that maybeAddSignal() checks on each frame.
 */
#include "client/scene/entry/Radar.h"

#include "client/stage/Assets.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "platform/display/Image.h"
#include "platform/display/Tween.h"

#include <cmath>

namespace brannoc {
namespace {

constexpr double RADAR_AZIMUTH_WIDTH = 130;
constexpr double SWEEP_SECONDS = 8;
constexpr double RING_SECONDS = 40;

constexpr double SIGNAL_CHANCE_PER_FRAME = 0.04;
constexpr double NEAREST_SIGNAL = 0.25;
constexpr double FARTHEST_SIGNAL = 0.9;
constexpr double SIGNAL_HOLD_SECONDS = 0.5;
constexpr double SIGNAL_FADE_SECONDS = 0.5;

}  // namespace

void Radar::initialize() {
    setTouchable(false);
    addCentered(*this, "radar_bg");
    _ring = addCentered(*this, "radar_ring");
    // The screen layer lies between the ring and the hub, so the sweep and the signals pass under
    // the hub.
    _screen = addChild(make<Sprite>());
    addCentered(*this, "radar_hub");
    listen(*this, ENTER_FRAME, &Radar::maybeAddSignal);
}

Ref<DisplayObject> Radar::addCentered(Sprite& layer, std::string_view texture) {
    const auto image = layer.addChild(make<Image>(keshTexture(texture)));
    image->alignPivot();
    return image;
}

void Radar::startSweep() {
    // A second start would otherwise add another sweep and lose hold of the first.
    if (_sweep)
        return;
    _sweep = _screen->addChild(make<Image>(keshTexture("radar_azimuth")));
    _sweep->setName("radar_sweep");
    _sweep->alignPivot(HAlign::Left, VAlign::Bottom);
    _sweep->scaleToFit(RADAR_AZIMUTH_WIDTH, RADAR_AZIMUTH_WIDTH);
    tween(*_sweep, SWEEP_SECONDS).rotateTo(2 * PI).forever();
    _ring->setRotation(0);
    tween(*_ring, RING_SECONDS).rotateTo(-2 * PI).forever();
}

void Radar::stopSweep() {
    _sweep.disposeAndReset();
    // The ring stays at the angle it had reached; the next start sets it back to 0. Signals
    // already lit fade out on their own.
    removeTweens(*_ring);
}

void Radar::maybeAddSignal() {
    Random& random = Runtime::current().random();
    // The chance is per frame, so the rate follows the frame rate: at 60 frames a second about 2.4
    // signals appear.
    if (!_sweep || !random.chance(SIGNAL_CHANCE_PER_FRAME))
        return;
    const double angle = _sweep->rotation();
    // This falls between 130 * 0.25 = 32.5 and 130 * 0.9 = 117, clear of the centre and inside the
    // sweep's reach.
    const double distance = RADAR_AZIMUTH_WIDTH * random.between(NEAREST_SIGNAL, FARTHEST_SIGNAL);
    const auto signal = addCentered(*_screen, "radar_signal");
    // At index 0 the signal lies beneath the sweep, which was added before it.
    _screen->setChildIndex(signal, 0);
    signal->setPosition(Point(std::cos(angle), std::sin(angle)) * distance);
    // A signal lives for one second, half of it held and half fading, and then removes itself.
    tween(*signal, SIGNAL_FADE_SECONDS)
        .delay(SIGNAL_HOLD_SECONDS)
        .scaleTo(0.5)
        .fadeTo(0)
        .ease(Ease::InBack)
        .thenDispose();
}

}  // namespace brannoc
