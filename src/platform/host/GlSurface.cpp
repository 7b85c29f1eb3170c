#include "platform/host/GlSurface.h"

#include <SDL.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Text.h"
#include "platform/display/render/Renderer.h"
#include "platform/host/ProcessMemory.h"

namespace brannoc {
namespace {

[[noreturn]] void fail(const char* reason) {
    throw WindowError(std::string("The game needs a display with OpenGL ES 3.0, and could not open one: ") + reason);
}

/// How often the video library is started again when it fell back on drawing offscreen with a display named.
constexpr int VIDEO_RETRIES = 2;
constexpr Uint32 VIDEO_RETRY_PAUSE_MS = 400;

/// The library picked its offscreen driver without being asked to, so it reached no display.
bool fellBackOffscreen() {
    const char* const driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && std::string_view(driver) == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

constexpr char SESSION_BUS[] = "DBUS_SESSION_BUS_ADDRESS";
constexpr char BUS_LAUNCHER[] = "dbus-launch";
/// Where the library looks for its launcher before it searches the path.
constexpr char LAUNCHER_FOLDER[] = "/usr/bin";

/// While the video library starts, and with no session bus within reach, it is told that there is none: else it would
/// fork the whole game to look for the bus's launcher, which the game's first frame waits for, only to find none. The
/// environment is left as it was found.
class NoSessionBusWhileStarting {
public:
    NoSessionBusWhileStarting()
        : _told(sessionBusIsOutOfReach([](const char* name) { return std::getenv(name); },
                                       [](const std::string& path) { return access(path.c_str(), X_OK) == 0; })) {
        if (!_told)
            return;
        // An empty address names no bus either, and is put back as it was.
        if (const char* const earlier = std::getenv(SESSION_BUS))
            _earlier = earlier;
        setenv(SESSION_BUS, "disabled:", 1);
    }
    ~NoSessionBusWhileStarting() {
        if (!_told)
            return;
        if (_earlier)
            setenv(SESSION_BUS, _earlier->c_str(), 1);
        else
            unsetenv(SESSION_BUS);
    }
    NoSessionBusWhileStarting(const NoSessionBusWhileStarting&) = delete;
    NoSessionBusWhileStarting& operator=(const NoSessionBusWhileStarting&) = delete;

private:
    bool _told;
    std::optional<std::string> _earlier;
};

}  // namespace

bool sessionBusIsOutOfReach(const std::function<const char*(const char*)>& variable,
                            const std::function<bool(const std::string&)>& isProgram) {
    const auto named = [&](const char* name) {
        const char* const value = variable(name);
        return std::string(value ? value : "");
    };
    if (!named(SESSION_BUS).empty())
        return false;
    if (const std::string runtime = named("XDG_RUNTIME_DIR"); !runtime.empty()) {
        struct stat bus {};
        if (stat((runtime + "/bus").c_str(), &bus) == 0)
            return false;
    }
    std::vector<std::string> folders = split(named("PATH"), ":");
    folders.emplace_back(LAUNCHER_FOLDER);
    return std::ranges::none_of(
        folders, [&](const std::string& folder) { return !folder.empty() && isProgram(folder + "/" + BUS_LAUNCHER); });
}

std::string namedDisplay(const std::function<const char*(const char*)>& variable) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        if (const char* value = variable(name); value != nullptr && *value != 0)
            return value;
    }
    return {};
}

std::string noDisplayMessage(std::string_view display) {
    if (display.empty())
        return "The game needs a display, and found none.";
    return std::string("The game could not open a window on display ").append(display).append(".");
}

/// Whatever has been made so far, undone in reverse.
struct GlSurface::Handles {
    ~Handles() {
        if (context) {
            SDL_GL_MakeCurrent(window, context);
            renderer.reset();
            SDL_GL_DeleteContext(context);
        }
        if (window)
            SDL_DestroyWindow(window);
        if (hasVideo)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool hasVideo = false;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::optional<Renderer> renderer;
};

GlSurface::GlSurface(const std::string& title, int width, int height, bool onDisplay)
    : _handles(std::make_unique<Handles>()) {
    returnLargeBlocksAtOnce();
    const std::string display = namedDisplay([](const char* name) { return std::getenv(name); });
    {
        const NoSessionBusWhileStarting noBus;
        _handles->hasVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        if (!_handles->hasVideo)
            fail(SDL_GetError());
        // A display server under load can refuse a connection for a moment, and the library then settles for drawing
        // offscreen; while a display is named, it is worth asking again before the player is told there is none.
        for (int retry = 0; onDisplay && retry < VIDEO_RETRIES && fellBackOffscreen() && !display.empty(); ++retry) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            SDL_Delay(VIDEO_RETRY_PAUSE_MS);
            _handles->hasVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
            if (!_handles->hasVideo)
                fail(SDL_GetError());
        }
    }
    // Without a display the library falls back on this driver, which would leave the player staring at nothing.
    if (onDisplay && fellBackOffscreen())
        throw WindowError(noDisplayMessage(display));
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    _handles->window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_handles->window)
        fail(SDL_GetError());
    _handles->context = SDL_GL_CreateContext(_handles->window);
    if (!_handles->context)
        fail(SDL_GetError());
    resetRenderer();
}

GlSurface::~GlSurface() = default;

SDL_Window* GlSurface::window() const {
    return _handles->window;
}

Renderer& GlSurface::renderer() {
    SDL_GL_MakeCurrent(_handles->window, _handles->context);
    return *_handles->renderer;
}

void GlSurface::resetRenderer() {
    SDL_GL_MakeCurrent(_handles->window, _handles->context);
    try {
        _handles->renderer.emplace();
    } catch (const std::runtime_error& error) {
        fail(error.what());
    }
}

}  // namespace brannoc
