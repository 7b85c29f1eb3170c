#pragma once

/// Chooses what to show instead of a step whose screen, panel or moment is not there.

#include "client/scene/tutorial/TutorialSection.h"

namespace brannoc {

class Menu;

/// The step itself, or the section's step that leads to its screen, passed or not.
const TutorialStep& chooseStepForActiveScreen(const TutorialSection& section, const TutorialStep& step,
                                              std::string_view screen);

/// Putting a card into the deck takes three taps in a row. After a break this goes back to the one that is due.
const TutorialStep& enforceWeaponrySequence(TutorialSection& section, const TutorialStep& step, const Menu& menu);

/// The step that opens the panel in which a missing target lies; null when there is none.
const TutorialStep* findFallbackStepForTarget(const TutorialSection& section, std::string_view target);

/// A visit may begin on a step that shows nothing, and waits for something that happened in an earlier one. Such a
/// step is passed if the player has what it waited for; else an earlier one is reopened and given. Null when there is
/// no way on.
const TutorialStep* resolveResumeDeadlockStep(TutorialSection& section, const TutorialStep& step);

}  // namespace brannoc
