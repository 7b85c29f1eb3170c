#pragma once

/// The game's window: it shows the stage, feeds it input and drives the loop.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/display/render/Renderer.h"
#include "platform/host/GlSurface.h"
#include "platform/host/WindowInput.h"

namespace brannoc {

/// It needs a runtime, which must outlive it. The application is in the background while the window is minimised.
class Window {
public:
    struct Options {
        std::string title;
        /// A PNG file, given to the window once `run` has shown its first frame, which reading it need not hold up.
        std::string iconPath;
        /// In the system's points on a desktop of 1920 by 1080; on a larger one, the same share of it, and shrunk in
        /// proportion to fit a smaller one.
        int width = 1600;
        int height = 720;
        bool fullScreen = false;
        /// Where the window's size, place and full screen are remembered between runs; nowhere when empty.
        std::string placementFile;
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
    /// Waits until the loop's clock reads `dueMs`, taking turns of the loop without a frame meanwhile.
    static void waitUntil(double dueMs);
    /// Whether what is on screen shows anything.
    bool showsContent() const { return !_shown.content.calls.empty(); }

    /// F11 does the same.
    void toggleFullScreen();

private:
    /// Sizes and places the window before it is shown; gives the remembered place, if it was used.
    std::optional<std::pair<int, int>> place(const Options& options);
    /// The remembered place is the inside's, but until the desktop has framed the shown window, the library puts the
    /// frame there: each run would open a title bar's height lower than the last one closed. It is given again once
    /// the frame is known.
    void placeOnceFramed();
    void handleWindowEvent(int kind);
    void readSize();
    /// Keeps the size and place of the window while it is neither full screen nor maximised.
    void notePlacement();
    void savePlacement() const;

    GlSurface _surface;
    WindowInput _input;
    Frame _shown;
    Frame _next;
    /// The system has lost what the window showed.
    bool _damaged = true;
    std::string _placementFile;
    /// The icon not yet given to the window.
    std::string _iconPath;
    /// The window's last ordinary place: x, y, width, height.
    int _placement[4] = {};
    std::optional<std::pair<int, int>> _framedPlace;
    uint64_t _framedPlaceUntil = 0;
};

/// The size of a window that opens for the first time, in the desktop's points: the same share of the desktop as on
/// one of 1920 by 1080, on a high-density screen as on any larger one, and shrunk to fit a smaller one.
std::pair<int, int> firstWindowSize(int desktopWidth, int desktopHeight, int width, int height);

/// Whether these video drivers, as SDL_VIDEODRIVER names them (a list separated by commas), may draw where no one sees:
/// such a run has no desktop whose window's size and place are worth keeping.
bool drawsOffscreen(std::string_view drivers);
/// Those that this run asks for.
bool drawsOffscreen();

}  // namespace brannoc
