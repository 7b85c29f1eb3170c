/*
 * Closes two shutters over the screen for a scene change and opens them again. show() starts the
 * closing tweens and a timer; when the timer fires, the screen counts as covered and COMPLETE goes
 * out. hide() retracts the shutters and raises UNCOVERED once the lower one is back in place.
 * _showing flips at the start of either call, so a repeated call does nothing, and both calls
 * first cancel what the other left running.
 */
#include "client/scene/SceneTransition.h"

#include "client/manager/AudioManager.h"
#include "client/scene/SceneAbstract.h"
#include "client/stage/Assets.h"
#include "client/stage/Canvas.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/display/Tween.h"

namespace brannoc {
namespace {

constexpr Rect LOWER_GRID{540, 53, 20, 2};
constexpr Rect UPPER_GRID{540, 2, 20, 2};
/// How far the upper shutter reaches past the middle, over the lower one's edge.
constexpr double OVERLAP = LOWER_GRID.y + 10;

}  // namespace

void SceneTransition::initialize() {
    // The upper shutter is added after the lower one, so it is drawn on top where they overlap,
    // and the spinner comes last to lie over both.
    _lower = addChild(make<Image>(keshTexture("transition_bottom"), LOWER_GRID));
    _lower->setWidth(DESIGN_WIDTH);
    _lower->setY(DESIGN_HEIGHT);
    _upper = addChild(make<Image>(keshTexture("transition_top"), UPPER_GRID));
    _upper->setWidth(DESIGN_WIDTH);
    _upper->setY(-_upper->height());
    setShuttersVisible(false);

    _spinner = addChild(make<Image>(keshTexture("loading_circle")));
    _spinner->alignPivot();
    _spinner->setPosition(DESIGN_CENTER);
    _spinner->setTouchable(false);
    _spinner->setVisible(false);
}

void SceneTransition::show() {
    if (std::exchange(_showing, true)) {
        return;
    }
    cancelAnimations();
    playSound("sfx_transition_in");
    setShuttersVisible(true);
    // The cover keeps to its time over a frame that the renderer spends on its spare work, or that first draws the new
    // scene's pictures, rather than running late by what was held up.
    loop().setMakingUpTime(true);
    startSpinner();
    stage().setSpareTime(true);

    // The upper shutter keeps its y above the screen and just grows. With a texture 100 high it
    // starts at -100, and a height of the centre + 100 + 63 puts its lower edge 63 past the
    // centre.
    const double reach = DESIGN_CENTER.y + _upper->texture().height();
    tween(*_upper, CLOSE_SECONDS).heightTo(reach + OVERLAP).ease(Ease::InOut);
    tween(*_lower, CLOSE_SECONDS).yTo(DESIGN_CENTER.y).heightTo(reach).ease(Ease::InOut);
    _completion = delayCall(CLOSE_SECONDS + SETTLE_SECONDS, [this] {
        _covered = true;
        dispatch(COMPLETE);
    });
}

void SceneTransition::hide() {
    if (!std::exchange(_showing, false)) {
        return;
    }
    _covered = false;
    stage().setSpareTime(false);
    // When the shutters are still closing, this also cancels the timer, so no COMPLETE follows for
    // a cover that was broken off.
    cancelAnimations();
    _spinner->setVisible(false);
    playSound("sfx_transition_out");

    const auto retract = [](Image& shutter) {
        return tween(shutter, OPEN_SECONDS)
            .heightTo(shutter.texture().height())
            .delay(OPEN_DELAY_SECONDS)
            .ease(Ease::InOut);
    };
    retract(*_upper);
    retract(*_lower).yTo(DESIGN_HEIGHT).onComplete([this] {
        setShuttersVisible(false);
        loop().setMakingUpTime(false);
        dispatch(UNCOVERED);
    });
}

bool SceneTransition::isOpen() const {
    // During the retraction _showing is already false, so the lower shutter's visibility is what
    // tells opening from open.
    return !_showing && !_lower->isVisible();
}

void SceneTransition::resumeLoadingSpinner() {
    if (_covered) {
        startSpinner();
    }
}

void SceneTransition::cancelAnimations() {
    _completion.cancel();
    stopAnimations(*this);
}

void SceneTransition::setShuttersVisible(bool visible) {
    _lower->setVisible(visible);
    _upper->setVisible(visible);
}

void SceneTransition::startSpinner() {
    // The former turn goes first, so that repeated calls leave a single tween on the spinner.
    removeTweens(*_spinner);
    _spinner->setVisible(true);
    _spinner->setRotation(0);
    tween(*_spinner, 1).rotateTo(2 * PI).forever();
}

}  // namespace brannoc
