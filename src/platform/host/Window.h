#pragma once

/// The game's window: it shows the stage, feeds it input and drives the loop.

#include <functional>

#include "platform/display/render/Renderer.h"
#include "platform/host/GlSurface.h"
#include "platform/host/WindowInput.h"

namespace brannoc {

/// It needs a runtime, which must outlive it. The application is in the background while the window is minimised.
class Window {
public:
    struct Options {
        std::string title;
        /// A PNG file.
        std::string iconPath;
        /// In the system's points; shrunk, in proportion, to fit the desktop.
        int width = 1600;
        int height = 720;
        bool fullScreen = false;
    };

    /// Throws WindowError.
    explicit Window(const Options& options);
    ~Window();

    /// Ticks the loop 60 times a second until an exit is requested. `onceShown` runs once the first frame with anything
    /// on it is on screen, or at the first frame due while the application is in the background: work that need not
    /// hold up that frame. `afterEachFrame` runs after every frame that was due, before `onceShown` for the first.
    void run(const std::function<void()>& onceShown = {}, const std::function<void()>& afterEachFrame = {});

    /// The steps of `run`.
    void pumpEvents();
    /// Says whether anything had changed, and so was drawn.
    bool present();
    /// Whether what is on screen shows anything.
    bool showsContent() const { return !_shown.content.calls.empty(); }

private:
    void handleWindowEvent(int kind);
    void readSize();

    GlSurface _surface;
    WindowInput _input;
    Frame _shown;
    Frame _next;
    /// The system has lost what the window showed.
    bool _damaged = true;
};

}  // namespace brannoc
