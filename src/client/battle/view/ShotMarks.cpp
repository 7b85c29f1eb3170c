/*
 * Keeps a pointer at the edge of the screen for each tracked shot that is out of sight. track adds
 * a hidden pointer, and update then moves, shows or hides it from the shot's position. When the
 * shot is gone, update drops the mark and leaves the pointer to fade or disposes it at once. Marks
 * refer weakly to shot and pointer, so they keep neither alive.
 */
#include "client/battle/view/ShotMarks.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "client/battle/view/BulletView.h"
#include "client/battle/view/ViewKit.h"
#include "client/stage/BattleReplayContext.h"
#include "client/stage/Canvas.h"
#include "platform/display/Image.h"
#include "platform/display/Tween.h"

namespace brannoc {
namespace {

/// How far inside the edge the pointer's middle stands, in screen units.
constexpr double EDGE_INSET = 26;
constexpr double FADE_SECONDS = 0.4;

}  // namespace

void ShotMarks::track(const Ref<BulletView>& shot) {
    if (BattleReplayContext::silent())
        return;
    const Ref<Image> pointer = _layer.addChild(fieldImage("shot_offscreen_pointer"));
    pointer->setName("shot_pointer");
    pointer->setVisible(false);
    pointer->setTouchable(false);
    _marks.push_back({shot, pointer, shot->position()});
}

Rect ShotMarks::sight() const {
    return sightIn(_layer);
}

void ShotMarks::place(Image& pointer, Point shot, const Rect& sight) const {
    // The distance between the layer's points (1, 0) and (0, 0) on screen is its scale: at 0.5 the
    // inset of 26 becomes 52 layer units. The lower bound keeps a layer scaled to nothing from
    // dividing by zero.
    const double inset = EDGE_INSET / std::max(1e-6, _layer.localToGlobal({1, 0}).x - _layer.localToGlobal().x);
    const Rect inner = sight.inflated(-inset, -inset);
    // A coordinate within the inner edge is kept, so the pointer slides along the side level with
    // the shot.
    const Point at(std::clamp(shot.x, inner.x, inner.right()), std::clamp(shot.y, inner.y, inner.bottom()));
    pointer.setPosition(at);
    // The picture points up.
    pointer.setRotation(std::atan2(shot.y - at.y, shot.x - at.x) + std::numbers::pi / 2);
}

void ShotMarks::update() {
    if (_marks.empty())
        return;
    const Rect field = sight();
    std::erase_if(_marks, [&](Mark& mark) {
        Image* const pointer = mark.pointer.get();
        if (!pointer)
            return true;
        BulletView* const shot = mark.shot.get();
        if (shot && !shot->isDisposed()) {
            // Written only while the shot lives, so the last place it was seen alive remains for
            // the pointer afterwards.
            mark.last = shot->position();
            mark.isOutOfSight = shot->isVisible() && !field.contains(mark.last);
            pointer->setVisible(mark.isOutOfSight);
            if (mark.isOutOfSight)
                place(*pointer, mark.last, field);
            return false;
        }
        if (mark.isOutOfSight) {
            // Placed once more, as the sight may have moved since the last tick. After this the
            // mark is erased, and the tween alone disposes the pointer.
            place(*pointer, mark.last, field);
            tween(*pointer, FADE_SECONDS).delay(LINGER_SECONDS).fadeTo(0).thenDispose();
        } else {
            pointer->dispose();
        }
        return true;
    });
}

}  // namespace brannoc
