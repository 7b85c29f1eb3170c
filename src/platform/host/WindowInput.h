#pragma once

/// Passes a window's mouse, finger and key events to the stage, and the stage's wishes for cursor and text input back.

#include <optional>

#include "platform/display/Geometry.h"

struct SDL_Cursor;
struct SDL_Window;
union SDL_Event;

namespace brannoc {

class WindowInput {
public:
    explicit WindowInput(SDL_Window* window);
    WindowInput(const WindowInput&) = delete;
    ~WindowInput();

    void handle(const SDL_Event& event);
    /// Once per frame.
    void followStage();

private:
    void handleMouse(const SDL_Event& event);
    void handleFinger(const SDL_Event& event);
    /// Stage units for each of the window's points, which on a dense screen are not pixels.
    double unitsPerPoint() const;

    SDL_Window* _window;
    SDL_Cursor* _handCursor;
    bool _showsHand = false;
    Point _mousePosition;
    /// Where text is being typed.
    std::optional<Rect> _textArea;
};

}  // namespace brannoc
