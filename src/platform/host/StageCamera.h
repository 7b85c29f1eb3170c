#pragma once

/// Takes pictures of the stage with the real renderer, where there is no window. It may outlive a runtime.

#include "platform/display/render/Renderer.h"
#include "platform/host/GlSurface.h"

namespace brannoc {

class StageCamera {
public:
    /// Needs no display. Throws WindowError when there is no OpenGL ES at all.
    StageCamera();

    /// At the stage's screen size: `capture().savePng(path)`.
    Bitmap capture();
    /// Of a frame recorded by hand.
    Bitmap capture(const Frame& frame) { return _surface->renderer().capture(frame); }
    /// Draws the stage off screen as a window shows it, once its frame has changed since it was last drawn. False when
    /// it had not.
    bool show();
    /// Of the last picture.
    const RenderStats& stats() { return _surface->renderer().stats(); }

private:
    std::unique_ptr<GlSurface> _surface;
    Frame _shown;
    Frame _next;
};

}  // namespace brannoc
