#pragma once

// What the client records of a player's way through the tutorial, as events that the server keeps: the checkpoints of
// a section, each named after the section, why a section could not go on, and the end of the whole tutorial, with how
// and where it ended.

#include <optional>
#include <string>
#include <string_view>

namespace brannoc {

class Value;

/// A checkpoint of a section.
struct TutorialCheckpoint {
    bool startsStep() const;

    std::string section;
    std::string checkpoint;
};

/// The checkpoint of a step's start, named after the step.
std::string tutorialStepCheckpoint(int index);

/// The event's name: "tut:", the section, ":" and the checkpoint.
std::string tutorialCheckpointEvent(std::string_view section, std::string_view checkpoint);
/// Nothing for an event that names no checkpoint of a section, such as the tutorial's end.
std::optional<TutorialCheckpoint> readTutorialCheckpointEvent(std::string_view event);

/// The checkpoint that records a `TutorialFailure`.
inline constexpr char TUTORIAL_FAILURE_CHECKPOINT[] = "failure";

/// Why a section could not go on, with what the client knows of it.
struct TutorialFailure {
    bool operator==(const TutorialFailure&) const = default;

    /// "lobbyJoinFailed", "roomJoinFailed", "stepRejected", or "timeout" and the phase that did not end.
    std::string reason;
    /// Of a join that failed: the error that the server gave.
    std::optional<std::string> joinError;
    /// Of a phase that did not end: how long it was given.
    std::optional<int> timeoutMs;
    /// Of a step that could not be shown: its index.
    std::optional<int> step;
};

/// In the layout that it has always had: the reason, a join's error or a timeout under "detail", and the step. The
/// server keeps it as it comes, and nothing reads it back.
Value tutorialFailureDocument(const TutorialFailure& failure);

/// The name of the event that tells how the tutorial ended.
inline constexpr char TUTORIAL_END_EVENT[] = "tut:tutorialEnd";
/// The name of the event that follows the wait for the chest's cards in the first lesson.
inline constexpr char TUTORIAL_INVENTORY_WAIT_EVENT[] = "tut:tutorialInventoryWait";

/// How the tutorial ended ("skipped", "completed"...), in which section, and at which of its steps (-1 for none).
struct TutorialEnd {
    std::string outcome;
    std::string section;
    int step = -1;
};

Value tutorialEndDocument(const TutorialEnd& end);
/// A field that is absent or empty reads as "unknown", and a step that is no number as 0.
TutorialEnd readTutorialEnd(const Value& document);

}  // namespace brannoc
