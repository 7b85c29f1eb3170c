#include "platform/host/StageCamera.h"

#include <SDL.h>

#include <utility>

#include "platform/display/Stage.h"

namespace brannoc {
namespace {

/// Text is rastered at its exact scale only once that has held for a few frames, as it would have in a window.
constexpr int SETTLING_FRAMES = 5;

}  // namespace

StageCamera::StageCamera() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // Otherwise an interrupt would become a quit event, which nobody here reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    _surface = std::make_unique<GlSurface>("", 1, 1);
}

Bitmap StageCamera::capture() {
    stage().prepareFrame();
    Frame frame;
    for (int i = 0; i < SETTLING_FRAMES; ++i)
        stage().record(frame);
    return _surface->renderer().capture(frame);
}

bool StageCamera::show() {
    stage().record(_next);
    if (_next == _shown)
        return false;
    std::swap(_shown, _next);
    // As a window does, the frame before lets go of its pages before this one is drawn.
    _next.content.clear();
    _surface->renderer().render(_shown);
    SDL_GL_SwapWindow(_surface->window());
    return true;
}

}  // namespace brannoc
