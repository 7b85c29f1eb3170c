#pragma once

/// The way out for a player who is stuck on a step of the menu tutorial.

#include "client/scene/menu/LobbyFeature.h"

#include <string>

namespace brannoc {

class Button;

/// Raised on the lobby when the player has chosen to skip every tutorial.
inline constexpr EventType<> SKIP_ALL_TUTORIALS{"SKIP_ALL_TUTORIALS"};

class TutorialSkip final : public LobbyFeature {
public:
    static constexpr double REVEAL_SECONDS = 4;

    static constexpr char BUTTON_NAME[] = "skip_tutorial_btn";

    using LobbyFeature::LobbyFeature;

    /// It asks before it calls `skip`, which should be guarded.
    static Ref<Button> makeButton(std::function<void()> skip);

    /// Shows the button after a while. Asking again for the same step does not start the wait anew.
    void scheduleButton(const std::string& stepToken);
    void clearButton();

private:
    void reveal();
    void placeButton();
    void skip();

    std::string _stepToken;
    Timer _reveal;
    Timer _placing;
    Weak<Button> _button;
};

}  // namespace brannoc
