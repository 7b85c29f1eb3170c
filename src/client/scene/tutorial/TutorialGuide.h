#pragma once

/// All that an animation step puts on screen: the dim, the mentor's remark above it, and the pointers on top.

#include "platform/display/Sprite.h"

#include <optional>
#include <vector>

namespace brannoc {

class AnimatedSkeleton;
class TutorialDimOverlay;
struct TutorialPointer;
struct TutorialStep;

/// It stands in canvas coordinates, and takes no touches: on a narrow screen the remark may cover the target.
class TutorialGuide final : public Sprite {
public:
    /// The dim's hole is around `target`, if there is one. The remark stays inside `room`, a part of the canvas: the
    /// visible part when none is given. The remark's place is given as a left-to-right screen has it: on a `mirrored`
    /// one it stands as far from the right.
    TutorialGuide(const TutorialStep& step, DisplayObject* target, bool dimFadesIn = true,
                  std::optional<Rect> room = std::nullopt, bool mirrored = false);

    /// Cuts the dim's hole around the target as it stands now: once the guide is in place.
    void showDim();

    /// It loops, and stays on the middle of its anchor; without one it stands at its own position.
    AnimatedSkeleton& addPointer(const TutorialPointer& pointer, DisplayObject* anchor = nullptr);
    /// All that the hands on anchors have covered so far as they move, in `space`: what keeps clear of them keeps its
    /// place while they tap.
    std::optional<Rect> pointersReach(const DisplayObject& space) const;

private:
    double _rotation;
    std::optional<Rect> _reach;
    Weak<DisplayObject> _target;
    Weak<TutorialDimOverlay> _dim;
};

}  // namespace brannoc
