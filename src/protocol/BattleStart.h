#pragma once

// Parts of a battle's start data that the room also sends on their own: the wait for all players to be ready, and
// where a lesson stands. The server writes each and the client reads it, from the room or from a stored battle,
// through the pair below it.

#include "platform/net/TypedObject.h"
#include "protocol/TutorialInteraction.h"
#include "protocol/WireWord.h"

#include <optional>
#include <string>

namespace brannoc {

class Value;

/// The wait for all players to be ready, in seconds.
struct StartCountdown {
    bool operator==(const StartCountdown&) const = default;

    int timeout = 0;
    int remaining = 0;
};

/// The step of a lesson that is under way, and what it lets the player do.
struct TutorialStepState {
    bool operator==(const TutorialStepState&) const = default;

    int configVersion = 0;
    std::string stepId;
    std::string activationId;
    /// A word outside the set is kept as it came.
    WireWord<TutorialInteraction> interaction;
    /// The one card that the step lets the player pick, if it names one.
    std::optional<std::string> allowedWeapon;
};

/// What a lesson's battle tells as it opens, and a client that comes back: the version of the lesson's words, and the
/// step under way, if one is.
struct TutorialOpening {
    std::optional<int> configVersion;
    std::optional<TutorialStepState> step;
};

TypedObject startCountdownDocument(const StartCountdown& countdown);
/// Nothing unless the message holds both.
std::optional<StartCountdown> readStartCountdown(const Value& message);
/// The keys of the countdown that `message` lacks, in the order written.
StringArray startCountdownGaps(const TypedObject& message);

/// The card goes out only where the step names one.
TypedObject tutorialStepStateDocument(const TutorialStepState& step);
TutorialStepState readTutorialStepState(const Value& message);
/// The version, then the step's state where a step is under way.
TypedObject tutorialOpeningFields(int configVersion, const std::optional<TutorialStepState>& step);
/// Nothing of a battle that is no lesson.
TutorialOpening readTutorialOpening(const Value& message);

}  // namespace brannoc
