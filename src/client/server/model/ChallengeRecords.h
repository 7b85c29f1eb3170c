#pragma once

// What the server says about the challenge. Times are milliseconds on its clock; a `read` gives nothing for data that
// cannot be used.

#include "client/server/model/BannerManifest.h"
#include "platform/core/Value.h"
#include "protocol/Challenge.h"
#include "protocol/Chests.h"
#include "protocol/Presentation.h"
#include "protocol/RewardAmount.h"

namespace brannoc {

struct ChallengeRules {
    bool operator==(const ChallengeRules&) const = default;

    int minimumLevel = 0;
    int retryGems = 0;
    int entryCutoffMinutes = 0;
    /// The chest for each win. Wins beyond it take the last.
    std::vector<int> chestRoad;
};

struct HotHour {
    std::int64_t startsAt = 0;
    std::int64_t endsAt = 0;
};

struct ChallengeSummary {
    static std::optional<ChallengeSummary> read(const Value& data);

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

/// The server's word that the challenge has changed, and which of its parts it speaks of.
struct ChallengePush {
    static std::optional<ChallengePush> read(const Value& data);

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

struct ChallengeState : ChallengeSummary {
    static std::optional<ChallengeState> read(const Value& data);

    /// Takes over the schedule, rules, switches and presentation that a push for the same occurrence holds, and only
    /// those parts that it speaks of.
    void amend(const ChallengePush& push);

    std::vector<ChallengeRun> runs;
    /// A battle has been played, and the server has yet to settle it.
    bool matchUnresolved = false;
};

/// Nothing for a page that is not a list.
std::optional<std::vector<ChallengeReward>> readChallengeRewards(const Value& page);

/// A chest claimed; nothing without its reward or its chest.
struct ChallengeClaimReceipt {
    static std::optional<ChallengeClaimReceipt> read(const Value& data);

    std::int64_t rewardId = 0;
    int chestId = 0;
    /// What the chest held, which its opening shows.
    std::vector<RewardAmount> reward;
    ChallengeBalances balances;
    /// Whole, as it came, for the journal that keeps it until the chest has been opened.
    Value document;
};

}  // namespace brannoc
