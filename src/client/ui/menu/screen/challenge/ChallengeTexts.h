#pragma once

/// What the challenge's views say about the manager's state.

#include <string>
#include <string_view>

namespace brannoc {

class ChallengeManager;

namespace ChallengeTexts {

/// The text of "challenge_" and the key.
std::string text(std::string_view key);
/// In the form that `count` takes.
std::string text(std::string_view key, double count);
/// The last failure, or why there is no state to show.
std::string failure(const ChallengeManager& challenge);
/// The event's name, its countdown and the attempt.
std::string title(const ChallengeManager& challenge);
/// How the run stands, and what keeps the player from playing: a line for each.
std::string status(const ChallengeManager& challenge);
/// Empty without a hot hour.
std::string hotHour(const ChallengeManager& challenge);

}  // namespace ChallengeTexts
}  // namespace brannoc
