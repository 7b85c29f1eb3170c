#pragma once

/// One step of the tutorial document: what it shows, what it lets the player touch, and what completes it.

#include "platform/core/Value.h"
#include "protocol/TutorialSteps.h"

namespace brannoc {

inline constexpr char TUTORIAL_HAND[] = "tutorial_hand";

/// A step of a section as the lesson shows it: its record, and where the account's copy keeps it.
struct TutorialStep : TutorialStepRecord {
    static TutorialStep read(const Value& record, int index);

    std::string_view firstTarget() const { return targets.empty() ? std::string_view() : targets.front(); }
    /// Something on screen tells the player what to do.
    bool guides() const;
    /// It points at the dock, and leaves the player free to go elsewhere.
    bool isSoftNavigation() const { return done == Done::ChangeScreen && firstTarget().starts_with("dock_icon_"); }
    /// For the log.
    std::string describe() const;

    int index = 0;
    /// The whole record as the account's copy keeps it: it is written back whole, members this game does not read
    /// included.
    Value source;
};

}  // namespace brannoc
