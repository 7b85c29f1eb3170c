/*
 * Flies a copy of the source card to the target's place. The constructor only copies the data and
 * keeps both cards; measuring and tweening wait for the stage, because the bounds are taken in the
 * parent's space.
 */
#include "client/ui/menu/screen/weaponry/CardSwap.h"

#include "platform/display/Tween.h"

namespace brannoc {
namespace {

constexpr double FLIGHT_SECONDS = 0.4;
constexpr double PEAK_GROWTH = 1.25;

}  // namespace

CardSwap::CardSwap(Cartridge& source, Cartridge& target)
    : Cartridge(source.data()), _source(&source), _target(&target) {
    setTouchable(false);
    alignPivot();
}

void CardSwap::onAddedToStage() {
    const Rect from = _source->boundsIn(*parent());
    const Rect to = _target->boundsIn(*parent());
    setPosition(from.center());
    setScale(from.width / WIDTH);
    _source->setAlpha(0);
    _source->setTouchable(false);

    tween(*_target, FLIGHT_SECONDS).fadeTo(0).ease(Ease::Out);
    tween(*this, FLIGHT_SECONDS / 2)
        .scaleTo(scale() * PEAK_GROWTH)
        .ease(Ease::Out)
        .then(FLIGHT_SECONDS / 2)
        .scaleTo(to.width / WIDTH);
    tween(*this, FLIGHT_SECONDS).moveTo(to.center()).ease(Ease::InOut).onComplete([this] { dispatch(COMPLETE); });
}

void CardSwap::onDispose() {
    // The fade must be removed first, or it would go on dimming the target after its alpha is
    // restored.
    removeTweens(*_target);
    _target->setAlpha(1);
}

}  // namespace brannoc
