#pragma once

/// A picture of the calls that a frame begins with, kept while they draw the same, for `Painter::holdBackdrop`.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/display/Geometry.h"
#include "platform/display/render/DrawList.h"

namespace brannoc {

class TexturePage;

/// Belongs to one target, such as the stage's window; a target of another size starts it afresh.
class HeldBackdrop {
public:
    /// So many frames in a row must begin alike before their beginning is drawn from a picture.
    static constexpr int STILL_FRAMES = 3;
    /// And so many before a picture already shown takes in more of them. Each time that it has to give up some of them
    /// again sooner than that after taking them in, it waits twice as long, up to `1 << MAX_WAIT_DOUBLINGS` times that:
    /// something that holds still only now and then, as a light that pulses, is not drawn into it and out again.
    static constexpr int STEADY_FRAMES = 30;
    static constexpr int MAX_WAIT_DOUBLINGS = 4;

    /// How many calls of the last frame came from the picture; none while it is not shown.
    std::size_t heldCalls() const { return _heldCalls; }

private:
    friend class Painter;

    /// The last frame as it was recorded, before any of it was held.
    DrawList _last;
    Rect _target;
    /// How many calls each of the last frames began with alike with the frame before it, the latest last.
    std::array<std::size_t, STEADY_FRAMES> _alike{};
    std::shared_ptr<TexturePage> _page;
    std::size_t _heldCalls = 0;
    /// That of the last frame, whatever its target.
    std::uint32_t _scene = 0;
    /// Frames in a row in which more calls than the picture holds began alike with the frame before, and since the
    /// picture was last drawn.
    int _moreAlikeFor = 0;
    int _drawnFor = 0;
    /// How often in a row the picture gave up calls soon after it was drawn.
    int _givenUpSoon = 0;
};

}  // namespace brannoc
