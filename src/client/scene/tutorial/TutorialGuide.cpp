/*
 * Lays out a step's dim, remark and pointers in one sprite, added in that order so that later ones
 * draw over earlier ones. The constructor fixes the remark's place; `showDim` then cuts the hole,
 * and must wait until the guide is on stage, where the target can be measured. Pointers with an
 * anchor follow it before each render, and the area they cover builds up in `_reach`, which
 * `pointersReach` hands out.
 */
#include "client/scene/tutorial/TutorialGuide.h"

#include "client/scene/tutorial/DialoguePane.h"
#include "client/scene/tutorial/TutorialDimOverlay.h"
#include "client/scene/tutorial/TutorialStep.h"
#include "client/stage/Assets.h"
#include "client/stage/Canvas.h"
#include "client/ui/general/PointerSpot.h"
#include "client/ui/skeleton/AnimatedSkeleton.h"
#include "platform/display/Stage.h"
#include "platform/display/Tween.h"

#include <algorithm>

namespace brannoc {
namespace {

constexpr double DIALOGUE_SCALE = 0.65;
constexpr double DIALOGUE_MARGIN = 24;
constexpr double MENU_CORNER = 96;
constexpr double FADE_SECONDS = 0.25;

}  // namespace

TutorialGuide::TutorialGuide(const TutorialStep& step, DisplayObject* target, bool dimFadesIn,
                             std::optional<Rect> within, bool mirrored)
    : _rotation(step.rotation), _target(target) {
    setTouchable(false);
    if (step.hasDim) {
        _dim = addChild(make<TutorialDimOverlay>());
        _dim->setAlpha(dimFadesIn ? 0 : TutorialDimOverlay::ALPHA);
        if (dimFadesIn)
            tween(*_dim, FADE_SECONDS).fadeTo(TutorialDimOverlay::ALPHA);
    }
    if (!step.dialogue)
        return;

    const auto pane = addChild(make<DialoguePane>(step.dialogue->speech, step.dialogue->width));
    // 24 units stay free at the sides, and 12 above and below.
    const Rect room = within.value_or(visibleCanvas()).inflated(-DIALOGUE_MARGIN, -DIALOGUE_MARGIN / 2);
    const double rightmost = room.right() - pane->paneWidth() * DIALOGUE_SCALE;
    const Rect visible = visibleCanvas();
    // Mirrors the remark about the middle of the visible part: with 0 to 1000 visible, a place of
    // 100 and a scaled width of 260, x is 640 and the right edge 900, again 100 from the border.
    const double x = mirrored
                         ? visible.x + visible.right() - step.dialogue->position.x - pane->paneWidth() * DIALOGUE_SCALE
                         : step.dialogue->position.x;
    pane->setScale(DIALOGUE_SCALE);
    // The left bound is applied last, so a pane wider than the room still has its left edge
    // inside.
    pane->setPosition(std::max(room.x, std::min(x, rightmost)), step.dialogue->position.y);
    // A remark placed low, on the ground below the battle, stays as low as each screen allows.
    const double below = pane->boundsIn(*this).bottom() - room.bottom();
    if (below > 0)
        pane->setY(pane->y() - below);
    // A remark in the upper half keeps clear of the screen's own menu button, in the top left corner.
    const double cornerRight = visibleCanvas().x + MENU_CORNER;
    if (pane->y() < visibleCanvas().center().y && pane->x() < cornerRight)
        pane->setX(cornerRight);
}

void TutorialGuide::showDim() {
    if (_dim)
        _dim->show(_target.get());
}

AnimatedSkeleton& TutorialGuide::addPointer(const TutorialPointer& pointer, DisplayObject* anchor) {
    AnimatedSkeleton& skeleton = *addChild(make<AnimatedSkeleton>("kesh", pointer.skeleton, assetsKesh()));
    skeleton.setName("tutorial_pointer_" + pointer.animation);
    skeleton.setAnimation(pointer.animation, Playback::Loop);
    skeleton.play();
    skeleton.setPosition({pointer.position.x, pointer.position.y});
    skeleton.setRotation(_rotation);
    skeleton.setAlpha(0);
    tween(skeleton, FADE_SECONDS).fadeTo(1);

    if (const auto* spot = dynamic_cast<const PointerSpot*>(anchor)) {
        if (spot->isMirrored())
            skeleton.setRotation(-_rotation);
        skeleton.setScale(spot->handScale());
    }
    // Without an anchor the pointer stays put, and adds nothing to `_reach`.
    if (anchor) {
        listen(stage(), PRE_RENDER, [this, &skeleton, anchor = Weak<DisplayObject>(anchor)] {
            // The anchor is held weakly: once it is gone or off stage, the pointer hides, and
            // `_reach` keeps what it had.
            skeleton.setVisible(anchor && anchor->isOnStage() && isOnStage());
            if (!skeleton.isVisible())
                return;
            skeleton.setPosition(anchor->boundsIn(*this).center());
            const Rect covered = skeleton.boundsIn(*this);
            // The area only grows: bounds from 100 to 160, then from 120 to 180, give 100 to 180.
            _reach = _reach ? _reach->united(covered) : covered;
        });
    }
    return skeleton;
}

std::optional<Rect> TutorialGuide::pointersReach(const DisplayObject& space) const {
    if (!_reach || !isOnStage())
        return std::nullopt;
    // `_reach` is in the guide's own coordinates, so it is converted on each call.
    return transformTo(&space).apply(*_reach);
}

}  // namespace brannoc
