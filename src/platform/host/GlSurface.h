#pragma once

/// A system window with an OpenGL ES 3 context and a renderer on it.

#include <memory>
#include <stdexcept>
#include <string>

struct SDL_Window;

namespace brannoc {

class Renderer;

/// The machine cannot show the game. The message is fit for the player.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class GlSurface {
public:
    /// The window starts hidden. Throws WindowError.
    GlSurface(const std::string& title, int width, int height);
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
