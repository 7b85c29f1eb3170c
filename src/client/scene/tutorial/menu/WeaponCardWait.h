#pragma once

/// Asks for the player's cards until the weaponry shows the one that a step points at, and records how that goes.

#include "client/scene/tutorial/TutorialSection.h"
#include "platform/core/Owner.h"

namespace brannoc {

class Menu;

class WeaponCardWait final : private Owner {
public:
    explicit WeaponCardWait(Menu& menu) : _menu(menu) {}

    /// True while the step lacks its card. Each such call asks the server again.
    bool holdsBack(const TutorialSection& section, const TutorialStep& step);
    void clear();

private:
    /// The event is written here alone, and only people read it: the server keeps its fields as they come.
    void record(std::string_view phase, bool isTargetReady, std::optional<bool> responseSuccess = std::nullopt) const;

    Menu& _menu;
    std::string _section;
    const TutorialStep* _step = nullptr;
    std::int64_t _startedAtMs = 0;
    int _requests = 0;
    int _responses = 0;
};

}  // namespace brannoc
