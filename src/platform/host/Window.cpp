#include "platform/host/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <utility>

#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/display/Clipboard.h"
#include "platform/display/Stage.h"
#include "platform/host/DeviceDetection.h"
#include "platform/host/TickPacer.h"
#include "platform/host/UrlOpener.h"

namespace brannoc {
namespace {

constexpr int MIN_WIDTH = 480;
constexpr int MIN_HEIGHT = 270;
/// Leaves room for the window's frame.
constexpr double MAX_SHARE_OF_DESKTOP = 0.94;
/// How long a desktop may take to put its frame around a new window.
constexpr Uint64 FRAME_PATIENCE_MS = 3000;
/// The desktop that the window's size in Options is meant for.
constexpr double USUAL_DESKTOP_WIDTH = 1920;
constexpr double USUAL_DESKTOP_HEIGHT = 1080;
/// How long the loop sleeps between its turns while it waits for a frame.
constexpr double BETWEEN_TURNS_MS = 2;

}  // namespace

std::pair<int, int> firstWindowSize(int desktopWidth, int desktopHeight, int width, int height) {
    const SDL_Rect desktop{0, 0, desktopWidth, desktopHeight};
    const double grown = std::max(1.0, std::min(desktop.w / USUAL_DESKTOP_WIDTH, desktop.h / USUAL_DESKTOP_HEIGHT));
    const double fitted =
        std::min(grown, MAX_SHARE_OF_DESKTOP * std::min(1.0 * desktop.w / width, 1.0 * desktop.h / height));
    return {static_cast<int>(width * fitted), static_cast<int>(height * fitted)};
}

bool drawsOffscreen(std::string_view drivers) {
    return std::ranges::any_of(split(drivers, ","), [](const std::string& named) {
        const std::string driver = toLower(trim(named));
        return driver == "offscreen" || driver == "dummy";
    });
}

bool drawsOffscreen() {
    const char* const drivers = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return drivers != nullptr && drawsOffscreen(drivers);
}

namespace {

/// Whether some display shows at least a corner of this rectangle, so that the window can be grabbed there.
bool isOnSomeDisplay(const SDL_Rect& rectangle) {
    constexpr int GRIP = 48;
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect bounds;
        const SDL_Rect grip{rectangle.x, rectangle.y, std::min(rectangle.w, GRIP), std::min(rectangle.h, GRIP)};
        if (SDL_GetDisplayUsableBounds(display, &bounds) == 0 && SDL_HasIntersection(&bounds, &grip))
            return true;
    }
    return false;
}

void setIcon(SDL_Window* window, const std::string& path) {
    if (SDL_Surface* icon = path.empty() ? nullptr : IMG_Load(path.c_str())) {
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }
}

std::string readClipboard() {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

std::string contextProfile() {
    int mask = 0;
    int major = 0;
    int minor = 0;
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, &mask);
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, &major);
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, &minor);
    const char* const kind = mask == SDL_GL_CONTEXT_PROFILE_ES     ? "es"
                             : mask == SDL_GL_CONTEXT_PROFILE_CORE ? "core"
                                                                   : "compatibility";
    return concat(kind, " ", major, ".", minor);
}

}  // namespace

Window::Window(const Options& options)
    : _surface(options.title, options.width, options.height, true),
      _input(_surface.window()),
      _placementFile(options.placementFile),
      _iconPath(options.iconPath) {
    SDL_Window* const window = _surface.window();
    SDL_SetWindowMinimumSize(window, MIN_WIDTH, MIN_HEIGHT);
    _framedPlace = place(options);
    _framedPlaceUntil = SDL_GetTicks64() + FRAME_PATIENCE_MS;
    SDL_ShowWindow(window);
    SDL_GL_SetSwapInterval(1);

    service<Clipboard>().connect(
        {readClipboard, [](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; }});
    service<UrlOpener>().connect([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
    detectScreen(Runtime::current().device());
    stage().setGraphicsDriver(_surface.renderer().driverInfo());
    stage().setGraphicsProfile(contextProfile());
    readSize();
}

std::optional<std::pair<int, int>> Window::place(const Options& options) {
    SDL_Window* const window = _surface.window();
    SDL_Rect desktop{0, 0, options.width, options.height};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const auto [width, height] = firstWindowSize(desktop.w, desktop.h, options.width, options.height);
    SDL_SetWindowSize(window, width, height);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    notePlacement();

    const Value remembered = _placementFile.empty() ? Value() : tryParseJson(tryReadFile(_placementFile).value_or(""));
    const SDL_Rect last{remembered["x"].intOr(0), remembered["y"].intOr(0), remembered["width"].intOr(0),
                        remembered["height"].intOr(0)};
    std::optional<std::pair<int, int>> position;
    if (last.w >= MIN_WIDTH && last.h >= MIN_HEIGHT) {
        SDL_SetWindowSize(window, std::min(last.w, desktop.w), std::min(last.h, desktop.h));
        if (isOnSomeDisplay(last)) {
            SDL_SetWindowPosition(window, last.x, last.y);
            position = std::pair(last.x, last.y);
        } else
            SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        notePlacement();
        if (remembered["maximized"].isTrue())
            SDL_MaximizeWindow(window);
    }
    if (options.fullScreen || remembered["fullScreen"].isTrue())
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return position;
}

void Window::placeOnceFramed() {
    SDL_Window* const window = _surface.window();
    if (!_framedPlace)
        return;
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right);
    const bool framed = top != 0 || left != 0;
    if (!framed && SDL_GetTicks64() < _framedPlaceUntil)
        return;
    if (framed && !(SDL_GetWindowFlags(window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED))) {
        SDL_SetWindowPosition(window, _framedPlace->first, _framedPlace->second);
        // The library reports no move to where it was told to go.
        notePlacement();
    }
    _framedPlace.reset();
}

void Window::toggleFullScreen() {
    SDL_Window* const window = _surface.window();
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    savePlacement();
}

void Window::notePlacement() {
    SDL_Window* const window = _surface.window();
    if (SDL_GetWindowFlags(window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED))
        return;
    SDL_GetWindowPosition(window, &_placement[0], &_placement[1]);
    SDL_GetWindowSize(window, &_placement[2], &_placement[3]);
}

void Window::savePlacement() const {
    if (_placementFile.empty())
        return;
    const Uint32 flags = SDL_GetWindowFlags(_surface.window());
    const Value placement = Value::object({{"x", _placement[0]},
                                           {"y", _placement[1]},
                                           {"width", _placement[2]},
                                           {"height", _placement[3]},
                                           {"maximized", (flags & SDL_WINDOW_MAXIMIZED) != 0},
                                           {"fullScreen", (flags & SDL_WINDOW_FULLSCREEN) != 0}});
    try {
        writeFile(_placementFile, toJson(placement));
    } catch (const FileError&) {
        // The next run only opens in the usual place.
    }
}

Window::~Window() {
    savePlacement();
    service<Clipboard>().connect({});
    service<UrlOpener>().connect({});
}

void Window::run(const std::function<void()>& onceShown, const std::function<void()>& afterEachFrame) {
    Runtime& runtime = Runtime::current();
    TickPacer pacer;
    bool shown = false;
    while (!runtime.exitRequested()) {
        pumpEvents();
        const double start = runtime.clock().uptimeMs();
        const int ticks = pacer.takeTicks(start, runtime.loop().makesUpTime());
        for (int tick = 0; tick < ticks && !runtime.exitRequested(); ++tick)
            runtime.loop().tick();
        if (ticks > 0 && runtime.isActive())
            present();
        if (ticks > 0 && afterEachFrame)
            afterEachFrame();
        if (ticks > 0 && !shown && (showsContent() || !runtime.isActive())) {
            shown = true;
            setIcon(_surface.window(), std::exchange(_iconPath, {}));
            if (onceShown)
                onceShown();
        }
        waitUntil(start + pacer.idleMs());
    }
}

void Window::waitUntil(double dueMs) {
    // Meanwhile what the network brings is handled as it comes: a server's answer need not wait for a frame, and the
    // request that follows it leaves at once. First what came while the frame was drawn, which may have taken it all.
    Runtime& runtime = Runtime::current();
    if (!runtime.exitRequested())
        runtime.loop().turnBetweenFrames();
    for (double rest = dueMs - runtime.clock().uptimeMs(); rest >= 1 && !runtime.exitRequested();
         rest = dueMs - runtime.clock().uptimeMs()) {
        SDL_Delay(static_cast<Uint32>(std::min(rest, BETWEEN_TURNS_MS)));
        runtime.loop().turnBetweenFrames();
    }
}

void Window::pumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: Runtime::current().requestExit(); break;
            case SDL_APP_WILLENTERBACKGROUND: Runtime::current().setActive(false); break;
            case SDL_APP_DIDENTERFOREGROUND: Runtime::current().setActive(true); break;
            case SDL_WINDOWEVENT: handleWindowEvent(event.window.event); break;
            case SDL_KEYDOWN:
                if (event.key.keysym.sym == SDLK_F11) {
                    if (!event.key.repeat)
                        toggleFullScreen();
                    continue;
                }
                break;
            case SDL_RENDER_DEVICE_RESET:
                _surface.resetRenderer();
                _damaged = true;
                break;
            default: break;
        }
        loop().runProtected([&] { _input.handle(event); });
    }
    placeOnceFramed();
    loop().runProtected([this] { _input.followStage(); });
}

void Window::handleWindowEvent(int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_MOVED: return notePlacement();
        case SDL_WINDOWEVENT_SIZE_CHANGED: notePlacement(); return readSize();
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: return readSize();
        case SDL_WINDOWEVENT_EXPOSED: _damaged = true; return;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return Runtime::current().setActive(false);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_SHOWN: _damaged = true; return Runtime::current().setActive(true);
        default: return;
    }
}

void Window::readSize() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_surface.window(), &width, &height);
    loop().runProtected([&] { stage().setScreenSize(width, height); });
}

bool Window::present() {
    stage().record(_next);
    if (!std::exchange(_damaged, false) && _next == _shown)
        return false;
    std::swap(_shown, _next);
    // The frame before lets go of its pages before this one is drawn, so that a picture that only it read, such as what
    // an earlier scene began with, is gone before this frame loads its own.
    _next.content.clear();
    _surface.renderer().render(_shown);
    SDL_GL_SwapWindow(_surface.window());
    return true;
}

}  // namespace brannoc
