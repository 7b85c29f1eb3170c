#pragma once

// What the server says of the challenge as a whole: its schedule, rules, switches, presentation and banner, the hot
// hour that it announces and the player's participation; the state that adds the player's runs; and the push that
// tells of a change. Times are milliseconds on the server's clock. The server writes each whole; a reader gives
// nothing for a document that cannot be used.

#include "protocol/BannerManifest.h"
#include "protocol/Challenge.h"
#include "protocol/Presentation.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace brannoc {

class Value;

// The summary, and the push that carries the same. Without "enabled", none of the rest. The occurrence's id,
// "serverTime", "endsAt", "finalized" and "participation" are the challenge's own (Challenge.h).
inline constexpr char CHALLENGE_ENABLED[] = "enabled";
inline constexpr char CHALLENGE_STARTS_AT[] = "startsAt";
inline constexpr char CHALLENGE_RESULTS_ENDS_AT[] = "resultsEndsAt";
inline constexpr char CHALLENGE_NEXT_STARTS_AT[] = "nextStartsAt";
inline constexpr char CHALLENGE_RULES[] = "rules";
inline constexpr char CHALLENGE_AVAILABILITY[] = "availability";
/// The event's name in each language, and its banner.
inline constexpr char CHALLENGE_PRESENTATION[] = "presentation";
inline constexpr char CHALLENGE_BANNER[] = "banner";
/// With "enabled", "startsAt" and "endsAt" of its own.
inline constexpr char CHALLENGE_HOT_HOUR[] = "hotHour";
// The state, beside the summary's
inline constexpr char CHALLENGE_STATE_RUNS[] = "runs";
inline constexpr char CHALLENGE_STATE_MATCH_UNRESOLVED[] = "matchUnresolved";
// The rules, as the game data has them
inline constexpr char CHALLENGE_RULE_MINIMUM_LEVEL[] = "minimumLevel";
inline constexpr char CHALLENGE_RULE_RETRY_GEMS[] = "retryGems";
inline constexpr char CHALLENGE_RULE_ENTRY_CUTOFF_MINUTES[] = "entryCutoffMinutes";
inline constexpr char CHALLENGE_RULE_CHEST_ROAD[] = "chestRoad";
// The availability
inline constexpr char CHALLENGE_ENTRY_ENABLED[] = "entry_enabled";
inline constexpr char CHALLENGE_MATCHMAKING_ENABLED[] = "matchmaking_enabled";

struct ChallengeRules {
    bool operator==(const ChallengeRules&) const = default;

    /// The chest that the win earns, the first win's first: wins beyond the road take its last; 0 for none.
    int chestForWin(int win) const;

    int minimumLevel = 0;
    int retryGems = 0;
    int entryCutoffMinutes = 0;
    /// The chest for each win. Wins beyond it take the last.
    std::vector<int> chestRoad;
};
/// The game data's rules, which the summary carries as they are.
ChallengeRules readChallengeRules(const Value& rules);

struct HotHour {
    std::int64_t startsAt = 0;
    std::int64_t endsAt = 0;
};

struct ChallengeSummary {
    bool isOpen(std::int64_t now) const { return enabled && now >= startsAt && now < endsAt; }
    bool showsResults(std::int64_t now) const { return enabled && now >= endsAt && now < resultsEndsAt; }
    std::int64_t entryClosesAt() const;
    /// The one that runs or is yet to come, if it lies within the play window and matches can be found.
    std::optional<HotHour> hotHour(std::int64_t now) const;
    /// The next moment at which the server has something else to say; 0 for none.
    std::int64_t nextBoundary(std::int64_t now) const;

    bool enabled = false;
    std::int64_t serverTime = 0;
    std::int64_t occurrenceId = 0;
    std::int64_t startsAt = 0;
    std::int64_t endsAt = 0;
    std::int64_t resultsEndsAt = 0;
    std::int64_t nextStartsAt = 0;
    bool finalized = false;
    ChallengeRules rules;
    bool entryEnabled = false;
    bool matchmakingEnabled = false;
    Presentation presentation;
    /// Nothing where the summary has no sound one.
    std::optional<BannerManifest> banner;
    std::optional<HotHour> announcedHotHour;
    ChallengeParticipation participation;
};
/// A disabled challenge is written as that and the server's time alone.
Value challengeSummaryDocument(const ChallengeSummary& summary);
/// Nothing without "enabled" and the server's time, nor, for an enabled one, without its rules, its availability and
/// its occurrence's id and times as numbers. A disabled one has no presentation or banner.
std::optional<ChallengeSummary> readChallengeSummary(const Value& data);

/// The server's word that the challenge has changed, and which of its parts it speaks of.
struct ChallengePush {
    ChallengeSummary summary;
    bool saysEnabled = false;
    bool saysStartsAt = false;
    bool saysEndsAt = false;
    bool saysResultsEndsAt = false;
    bool saysNextStartsAt = false;
    bool saysFinalized = false;
    bool saysRules = false;
    bool saysAvailability = false;
    bool saysPresentation = false;
};
/// The server writes a push as the summary; nothing where that would be refused.
std::optional<ChallengePush> readChallengePush(const Value& data);

struct ChallengeState : ChallengeSummary {
    /// Takes over the schedule, rules, switches and presentation that a push for the same occurrence holds, and only
    /// those parts that it speaks of.
    void amend(const ChallengePush& push);

    /// The newest first.
    std::vector<ChallengeRun> runs;
    /// A battle has been played, and the server has yet to settle it.
    bool matchUnresolved = false;
};
Value challengeStateDocument(const ChallengeState& state);
/// Nothing where the summary would be refused, nor, for an enabled one, without a list of runs and a chest road of 1
/// to 50 chests.
std::optional<ChallengeState> readChallengeState(const Value& data);

}  // namespace brannoc
