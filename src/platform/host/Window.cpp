#include "platform/host/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/display/Clipboard.h"
#include "platform/display/Stage.h"
#include "platform/host/TickPacer.h"
#include "platform/host/UrlOpener.h"

namespace brannoc {
namespace {

constexpr int MIN_WIDTH = 480;
constexpr int MIN_HEIGHT = 270;
/// Leaves room for the window's frame.
constexpr double MAX_SHARE_OF_DESKTOP = 0.94;

void fitToDesktop(SDL_Window* window, int width, int height) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return;
    const double scale = MAX_SHARE_OF_DESKTOP * std::min(1.0 * desktop.w / width, 1.0 * desktop.h / height);
    if (scale >= 1)
        return;
    SDL_SetWindowSize(window, static_cast<int>(width * scale), static_cast<int>(height * scale));
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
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
    : _surface(options.title, options.width, options.height), _input(_surface.window()) {
    SDL_Window* const window = _surface.window();
    // Without a display the library falls back on this driver, which would leave the player staring at nothing.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw WindowError("The game needs a display, and found none.");
    }
    SDL_SetWindowMinimumSize(window, MIN_WIDTH, MIN_HEIGHT);
    fitToDesktop(window, options.width, options.height);
    setIcon(window, options.iconPath);
    if (options.fullScreen)
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_ShowWindow(window);
    SDL_GL_SetSwapInterval(1);

    service<Clipboard>().connect(
        {readClipboard, [](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; }});
    service<UrlOpener>().connect([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
    stage().setGraphicsDriver(_surface.renderer().driverInfo());
    stage().setGraphicsProfile(contextProfile());
    readSize();
}

Window::~Window() {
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
        const int ticks = pacer.takeTicks(start);
        for (int tick = 0; tick < ticks && !runtime.exitRequested(); ++tick)
            runtime.loop().tick();
        if (ticks > 0 && runtime.isActive())
            present();
        if (ticks > 0 && afterEachFrame)
            afterEachFrame();
        if (ticks > 0 && !shown && (showsContent() || !runtime.isActive())) {
            shown = true;
            if (onceShown)
                onceShown();
        }
        const double rest = pacer.idleMs() - (runtime.clock().uptimeMs() - start);
        if (rest >= 1)
            SDL_Delay(static_cast<Uint32>(rest));
    }
}

void Window::pumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: Runtime::current().requestExit(); break;
            case SDL_APP_WILLENTERBACKGROUND: Runtime::current().setActive(false); break;
            case SDL_APP_DIDENTERFOREGROUND: Runtime::current().setActive(true); break;
            case SDL_WINDOWEVENT: handleWindowEvent(event.window.event); break;
            case SDL_RENDER_DEVICE_RESET:
                _surface.resetRenderer();
                _damaged = true;
                break;
            default: break;
        }
        loop().runProtected([&] { _input.handle(event); });
    }
    loop().runProtected([this] { _input.followStage(); });
}

void Window::handleWindowEvent(int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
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
    _surface.renderer().render(_shown);
    SDL_GL_SwapWindow(_surface.window());
    return true;
}

}  // namespace brannoc
