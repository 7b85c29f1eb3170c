#include "platform/host/WindowInput.h"

#include <SDL.h>

#include <algorithm>

#include "platform/display/Stage.h"

namespace brannoc {
namespace {

constexpr std::pair<SDL_Keycode, Key> NAMED_KEYS[] = {
    {SDLK_AC_BACK, Key::Back},  {SDLK_ESCAPE, Key::Escape}, {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete}, {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter},
    {SDLK_TAB, Key::Tab},       {SDLK_LEFT, Key::Left},     {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},     {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End}};

KeyPress readKey(const SDL_KeyboardEvent& event) {
    const SDL_Keysym& key = event.keysym;
    KeyPress press{.shift = (key.mod & KMOD_SHIFT) != 0,
                   .control = (key.mod & (KMOD_CTRL | KMOD_GUI)) != 0,
                   .alt = (key.mod & KMOD_ALT) != 0,
                   .repeat = event.repeat != 0};
    const auto* named = std::find_if(std::begin(NAMED_KEYS), std::end(NAMED_KEYS),
                                     [&](const auto& row) { return row.first == key.sym; });
    if (named != std::end(NAMED_KEYS)) {
        press.key = named->second;
    } else if (key.sym >= ' ' && key.sym <= '~') {
        press.key = Key::Character;
        press.character = static_cast<char>(key.sym);
    } else if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) {
        // On a Russian or Persian layout, shortcuts go by the key's place.
        press.key = Key::Character;
        press.character = static_cast<char>('a' + key.scancode - SDL_SCANCODE_A);
    }
    return press;
}

}  // namespace

WindowInput::WindowInput(SDL_Window* window)
    : _window(window), _handCursor(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_StopTextInput();
}

WindowInput::~WindowInput() {
    SDL_FreeCursor(_handCursor);
}

void WindowInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL: return handleMouse(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return handleFinger(event);
        case SDL_KEYDOWN: return stage().keyboard().press(readKey(event.key));
        case SDL_TEXTINPUT: return stage().keyboard().type(event.text.text);
        case SDL_TEXTEDITING: return stage().keyboard().compose({event.edit.text, event.edit.start});
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_LEAVE)
                stage().touches().endHover();
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                stage().touches().cancelAll();
            return;
        default: return;
    }
}

void WindowInput::handleMouse(const SDL_Event& event) {
    TouchRouter& touches = stage().touches();
    constexpr int MOUSE = TouchRouter::MOUSE_ID;
    if (event.type == SDL_MOUSEWHEEL) {
        touches.wheel(_mousePosition, Point(event.wheel.preciseX, -event.wheel.preciseY));
    } else if (event.type == SDL_MOUSEMOTION) {
        _mousePosition = Point(event.motion.x, event.motion.y) * unitsPerPoint();
        touches.find(MOUSE) ? touches.move(MOUSE, _mousePosition) : touches.hover(_mousePosition);
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        _mousePosition = Point(event.button.x, event.button.y) * unitsPerPoint();
        if (event.type == SDL_MOUSEBUTTONDOWN)
            return touches.press(MOUSE, _mousePosition);
        touches.release(MOUSE, _mousePosition);
        touches.hover(_mousePosition);
    }
}

void WindowInput::handleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;  // a trackpad is the mouse
    Stage& root = stage();
    const int id = TouchRouter::MOUSE_ID + 1 + static_cast<std::uint16_t>(finger.fingerId);
    const Point position =
        Point(double{finger.x} * root.screenWidth(), double{finger.y} * root.screenHeight()) * (1 / root.density());
    if (event.type == SDL_FINGERDOWN)
        root.touches().press(id, position);
    if (event.type == SDL_FINGERMOTION)
        root.touches().move(id, position);
    if (event.type == SDL_FINGERUP)
        root.touches().release(id, position);
}

double WindowInput::unitsPerPoint() const {
    int points = 0;
    SDL_GetWindowSize(_window, &points, nullptr);
    return stage().screenWidth() / stage().density() / std::max(1, points);
}

void WindowInput::followStage() {
    if (const bool wantsHand = stage().touches().wantsHandCursor(); std::exchange(_showsHand, wantsHand) != wantsHand) {
        SDL_SetCursor(wantsHand ? _handCursor : SDL_GetDefaultCursor());
    }

    const DisplayObject* focus = stage().keyboard().focus();
    const std::optional<Rect> area = focus ? std::optional(focus->stageBounds()) : std::nullopt;
    const std::optional<Rect> previous = std::exchange(_textArea, area);
    if (area == previous)
        return;
    if (!area)
        return SDL_StopTextInput();
    const auto points = [scale = unitsPerPoint()](double units) { return static_cast<int>(units / scale); };
    const SDL_Rect rect{points(area->x), points(area->y), points(area->width), points(area->height)};
    SDL_SetTextInputRect(&rect);
    if (!previous)
        SDL_StartTextInput();
}

}  // namespace brannoc
