#pragma once

// The recurring challenge: its state, the players' runs, and the chests that their wins earn.

#include "localserver/Feature.h"
#include "localserver/challenge/ChallengeSchedule.h"
#include "protocol/Challenge.h"
#include "protocol/ChallengeSummary.h"

#include <set>

namespace brannoc::localserver {

class Players;

/// A run as the server keeps it.
struct StoredRun {
    std::int64_t id = 0;
    UserId user = 0;
    int occurrence = 0;
    int attempt = 0;
    int wins = 0;
    int losses = 0;
    Millis changedAt = 0;
};

class Challenges final : public Feature {
public:
    /// In a battle's context, under a person's id: the run that it counts for.
    static std::string runKey(UserId user) { return concat("challenge_run_", user); }
    /// What every successful answer looks like.
    static TypedObject answerWith(const Value& data);

    explicit Challenges(Server& server);

    ChallengeOccurrence occurrence() const { return ChallengeOccurrence::at(data("challenge"), now()); }
    /// Everybody's, the oldest first.
    std::vector<StoredRun> runsIn(int occurrenceId);
    std::vector<int> occurrencesOf(UserId user);
    /// The run with which the player may search for a battle now. Refuses if there is none.
    StoredRun requirePlayableRun(UserId user, std::int64_t occurrenceId);

private:
    struct Switches {
        bool enabled = true;
        bool entry = true;
        bool matchmaking = true;
        STORED_FIELDS(enabled, entry, matchmaking)
    };

    ChallengeSummary summary(const Session& session, UserId user);
    TypedObject state(const Request& request);
    TypedObject enter(const Request& request);
    TypedObject rewards(const Request& request);
    TypedObject claim(const Request& request);

    void requireOpen(UserId user, std::int64_t occurrenceId);
    std::int64_t startRun(UserId user, std::int64_t occurrenceId);
    void onBattleFinished(const BattleReport& report);
    void record(StoredRun& run, bool won, Millis playedAt);
    std::string openChest(UserId user, int chestId, bool doubled);

    StoredRun run(std::int64_t id);
    /// The newest first.
    std::vector<StoredRun> runsOf(UserId user);
    std::optional<StoredRun> activeRun(UserId user);
    ChallengeRunStatus statusOf(const StoredRun& run) const;
    bool isFighting(UserId user);
    ChallengeRun describe(const StoredRun& run) const;
    ChallengeParticipation participation(UserId user);
    ChallengeBalances balances(UserId user);
    ChallengeRules rules() const { return readChallengeRules(data("challenge")[CHALLENGE_RULES]); }

    /// Tells those who have looked at the challenge, if it has entered another phase or `always`.
    void announce(bool always);
    std::string setSwitches(const Arguments& arguments);
    std::string timeUntil(const Arguments& arguments);
    std::string addResults(const Arguments& arguments);

    Players& _players;
    Documents<Switches> _switches{db(), "challenge_switches"};
    std::set<UserId> _watchers;
    std::pair<int, bool> _announcedPhase;
};

}  // namespace brannoc::localserver
