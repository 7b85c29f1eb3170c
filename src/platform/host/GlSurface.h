#pragma once

/// A system window with an OpenGL ES 3 context and a renderer on it.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct SDL_Window;

namespace brannoc {

class Renderer;

/// The machine cannot show the game. The message is fit for the player.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The display that the environment names, X's before Wayland's; empty when it names none. `variable` reads one.
std::string namedDisplay(const std::function<const char*(const char*)>& variable);
/// What the player is told when no window could be opened on `display` (empty when none was named).
std::string noDisplayMessage(std::string_view display);
/// Whether the message bus's library, asked for the session's bus, could only try to launch one with a program that is
/// not installed: the environment names no bus, there is none in the session's runtime folder, and no launcher lies
/// where the library looks for it. `variable` reads the environment and `isProgram` looks at a path.
bool sessionBusIsOutOfReach(const std::function<const char*(const char*)>& variable,
                            const std::function<bool(const std::string&)>& isProgram);

class GlSurface {
public:
    /// The window starts hidden. Throws WindowError, also when `onDisplay` and the library could only draw offscreen
    /// without being asked to.
    GlSurface(const std::string& title, int width, int height, bool onDisplay = false);
    ~GlSurface();

    SDL_Window* window() const;
    /// Makes the context current.
    Renderer& renderer();
    /// After the system has thrown away what the context held.
    void resetRenderer();

private:
    struct Handles;

    std::unique_ptr<Handles> _handles;
};

}  // namespace brannoc
