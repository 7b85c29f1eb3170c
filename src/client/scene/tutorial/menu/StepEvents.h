#pragma once

/// Which of the lobby's events the menu tutorial's steps wait for.

#include "platform/core/Event.h"

#include <span>
#include <vector>

namespace brannoc {

struct TutorialStep;

/// Those that complete a step outright. Changes of screen, the battle button and the daily calendar need more care.
std::vector<const EventType<>*> completionEventsOf(const TutorialStep& step);

/// After any of these, or a change of screen, a blocked step is worth another try.
std::span<const EventType<>* const> resumeEvents();

}  // namespace brannoc
