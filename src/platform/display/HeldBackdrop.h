#pragma once

/// A picture of the calls that a frame begins with, kept while they draw the same, for `Painter::holdBackdrop`.

#include <array>
#include <cstddef>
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
    /// And so many before a picture already shown takes in more of them.
    static constexpr int STEADY_FRAMES = 30;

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
};

}  // namespace brannoc
