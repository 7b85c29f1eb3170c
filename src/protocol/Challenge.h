#pragma once

// The challenge's requests and answers, its actions and the reasons for its refusals. Each reason is also the key of
// its text. Every answer carries the request's token and, when it succeeds, its document, in the envelope that it
// shares with the pass's (FeatureEnvelope.h).

#include "protocol/RewardAmount.h"
#include "protocol/WireKeys.h"
#include "protocol/WireNames.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brannoc {

class TypedObject;
class Value;

/// What a challenge request asks, after `CHALLENGE_REQUEST_PREFIX`, and what its answer tells, after
/// `CHALLENGE_RESPONSE_PREFIX`. `Changed` is the server's push, never asked for.
enum class ChallengeAction { Summary, State, Enter, Rewards, Claim, Leaderboard, Queue, Cancel, Heartbeat, Changed };
template <>
struct WireNames<ChallengeAction> {
    static constexpr auto NAMES =
        wireTable<ChallengeAction::Changed>("summary", "state", "enter", "rewards", "claim", "leaderboard",
                                            "queue_join", "queue_cancel", "queue_heartbeat", "changed");
};

/// How a run stands: under way, out of losses, or out of time.
enum class ChallengeRunStatus { Active, Eliminated, Expired };
template <>
struct WireNames<ChallengeRunStatus> {
    static constexpr auto NAMES = wireTable<ChallengeRunStatus::Expired>("active", "eliminated", "expired");
};

/// What a player's profile shows of the challenges played, each under its own id.
enum class ChallengeHonor { BestRun, Champion, Podium };
template <>
struct WireNames<ChallengeHonor> {
    static constexpr auto NAMES =
        wireTable<ChallengeHonor::Podium>("challenge_best_run", "challenge_champion", "challenge_podium");
};

/// What a request carries beside its token. Each action sends only its own fields: an entry its id and occurrence, a
/// page of chests the id after which it starts (0 for the first), a claim its chest, a board its occurrence, a search
/// its run, occurrence and ticket, and the search's cancel and heartbeat their ticket.
struct ChallengeRequest {
    /// Which request its answer serves: the answer repeats it.
    std::string token;
    /// Of `Enter`: the same for every repeat of one entry, so that the server enters once.
    std::string requestId;
    std::int64_t occurrenceId = 0;
    std::int64_t afterId = 0;
    std::int64_t rewardId = 0;
    std::int64_t runId = 0;
    std::string ticketId;
    /// Passed on as given, with whichever action carries it.
    std::optional<std::int32_t> offset;
};

/// The token, the fields of the action and the offset, in that order. An id below 0 or beyond `MAX_FEATURE_ID`, and
/// `Changed`, which is never asked, throw std::invalid_argument.
TypedObject challengeRequestFields(ChallengeAction action, const ChallengeRequest& request);
/// A field that is absent or of another type reads as empty or 0.
ChallengeRequest readChallengeRequest(const TypedObject& params);

inline constexpr char KEY_CHALLENGE_TOKEN[] = "token";
inline constexpr char KEY_CHALLENGE_REQUEST_ID[] = "requestId";
inline constexpr char KEY_CHALLENGE_OCCURRENCE_ID[] = "occurrenceId";
inline constexpr char KEY_CHALLENGE_AFTER_ID[] = "afterId";
inline constexpr char KEY_CHALLENGE_REWARD_ID[] = "rewardId";
inline constexpr char KEY_CHALLENGE_RUN_ID[] = "runId";
inline constexpr char KEY_CHALLENGE_TICKET_ID[] = "ticketId";
inline constexpr char KEY_CHALLENGE_OFFSET[] = "offset";
/// The fields of an entry that a repeat under the same request id must bring alike: its occurrence.
WireKeys challengeEntryIdentity();

// What the summary and the other answers share; the rest of the summary's are its own (ChallengeSummary.h).
inline constexpr char CHALLENGE_SERVER_TIME[] = "serverTime";
inline constexpr char CHALLENGE_OCCURRENCE_ID[] = "occurrenceId";
inline constexpr char CHALLENGE_ENDS_AT[] = "endsAt";
inline constexpr char CHALLENGE_FINALIZED[] = "finalized";
inline constexpr char CHALLENGE_PARTICIPATION[] = "participation";
// The participation
inline constexpr char CHALLENGE_ACTIVE_RUN_ID[] = "active_run_id";
inline constexpr char CHALLENGE_ATTEMPTS[] = "attempts";
// A run
inline constexpr char CHALLENGE_RUN_ID[] = "id";
inline constexpr char CHALLENGE_RUN_OCCURRENCE_ID[] = "occurrence_id";
inline constexpr char CHALLENGE_RUN_WINS[] = "wins";
inline constexpr char CHALLENGE_RUN_LOSSES[] = "losses";
/// A `ChallengeRunStatus`.
inline constexpr char CHALLENGE_RUN_STATUS[] = "status";
inline constexpr char CHALLENGE_RUN_ATTEMPT_NUMBER[] = "attempt_number";
// An entry's answer, beside the participation and the server's time
inline constexpr char CHALLENGE_RUN[] = "run";
/// The player's gems, coins and XP after it, under the reward keys of the balances; also of a claim.
inline constexpr char CHALLENGE_BALANCES[] = "balances";
// A chest won, in a page of those not yet claimed
inline constexpr char CHALLENGE_REWARD_ID[] = "id";
inline constexpr char CHALLENGE_REWARD_WIN_NUMBER[] = "win_number";
inline constexpr char CHALLENGE_REWARD_CHEST_ID[] = "chest_id";
inline constexpr char CHALLENGE_REWARD_CLAIMED[] = "claimed";
// A claim's answer, beside the balances and the wild cards' state
inline constexpr char CHALLENGE_CLAIM_REWARD_ID[] = "rewardId";
inline constexpr char CHALLENGE_CLAIM_CHEST_ID[] = "chestId";
/// What the chest held, by reward key.
inline constexpr char CHALLENGE_CLAIM_REWARD[] = "reward";
// The board, beside the occurrence's id, "finalized" and "endsAt"
inline constexpr char CHALLENGE_BOARD_ENTRIES[] = "entries";
/// The player's own standing, where it is not among the entries.
inline constexpr char CHALLENGE_BOARD_OWN_ENTRY[] = "ownEntry";
// A standing
inline constexpr char CHALLENGE_STANDING_USER_ID[] = "user_id";
inline constexpr char CHALLENGE_STANDING_RANK[] = "rank_no";
inline constexpr char CHALLENGE_STANDING_USERNAME[] = "username";
inline constexpr char CHALLENGE_STANDING_WINS[] = "wins";
inline constexpr char CHALLENGE_STANDING_LOSSES[] = "losses";
// A search's answer: its ticket, whether a match is found, and for a search that goes on, when it ends
inline constexpr char CHALLENGE_TICKET_ID[] = "ticketId";
inline constexpr char CHALLENGE_MATCHED[] = "matched";
inline constexpr char CHALLENGE_QUEUE_EXPIRES_AT[] = "queueExpiresAt";
// The honors in a profile's challenge record: a list of each one's id and value
inline constexpr char CHALLENGE_HONORS[] = "honors";
inline constexpr char CHALLENGE_HONOR_ID[] = "id";
inline constexpr char CHALLENGE_HONOR_VALUE[] = "value";

// The records of the answers' documents, each with its writer, which the server uses, and its reader, which the client
// uses. An id that is no whole number from 0 to `MAX_FEATURE_ID` reads as -1, which no request carries, so that 2.5
// never names record 2; an absent or null one reads as 0.
std::int64_t readChallengeId(const Value& value);

struct ChallengeParticipation {
    /// 0 for none, which is written as null.
    std::int64_t activeRunId = 0;
    int attempts = 0;
};
Value challengeParticipationDocument(const ChallengeParticipation& participation);
ChallengeParticipation readChallengeParticipation(const Value& data);

struct ChallengeRun {
    std::int64_t id = 0;
    std::int64_t occurrenceId = 0;
    int wins = 0;
    int losses = 0;
    /// A status that the client does not know reads as run out of time.
    ChallengeRunStatus status = ChallengeRunStatus::Expired;
    int attemptNumber = 0;
};
Value challengeRunDocument(const ChallengeRun& run);
ChallengeRun readChallengeRun(const Value& data);

/// A chest won, in a page of those not yet claimed.
struct ChallengeReward {
    bool operator==(const ChallengeReward&) const = default;

    std::int64_t id = 0;
    int winNumber = 0;
    int chestId = 0;
    bool claimed = false;
};
Value challengeRewardsDocument(const std::vector<ChallengeReward>& page);
/// Nothing for a page that is not a list.
std::optional<std::vector<ChallengeReward>> readChallengeRewards(const Value& page);

/// The player's balances after an entry or a claim.
struct ChallengeBalances {
    int gem = 0;
    int coin = 0;
    int xp = 0;
};
Value challengeBalancesDocument(const ChallengeBalances& balances);
/// Nothing unless each is a finite number.
std::optional<ChallengeBalances> readChallengeBalances(const Value& balances);

/// A chest claimed. The server writes the wild cards' state beside it.
struct ChallengeClaimReceipt {
    std::int64_t rewardId = 0;
    int chestId = 0;
    /// What the chest held, which its opening shows.
    std::vector<RewardAmount> reward;
    ChallengeBalances balances;
};
Value challengeClaimDocument(const ChallengeClaimReceipt& claim);
/// Nothing without its reward, a chest or balances that are each a finite number.
std::optional<ChallengeClaimReceipt> readChallengeClaim(const Value& data);

/// The answer to a search's start, end or heartbeat.
struct ChallengeTicket {
    std::string id;
    /// Absent when the answer does not say.
    std::optional<bool> matched;
    /// 0 where the answer does not say, and then not written.
    std::int64_t queueExpiresAt = 0;
};
Value challengeTicketDocument(const ChallengeTicket& ticket);
ChallengeTicket readChallengeTicket(const Value& data);

/// The run that an entry began or took up again, and what the player has of the challenge after it.
struct ChallengeEntryReceipt {
    ChallengeRun run;
    ChallengeParticipation participation;
    std::int64_t serverTime = 0;
    ChallengeBalances balances;
};
Value challengeEntryDocument(const ChallengeEntryReceipt& entry);
/// Nothing without a run that has an id, the participation or the balances.
std::optional<ChallengeEntryReceipt> readChallengeEntry(const Value& data);

struct ChallengeStanding {
    int userId = 0;
    int rank = 0;
    std::string username;
    int wins = 0;
    int losses = 0;
    /// Places gained since the board was last seen: the client's own, never written.
    int rankDelta = 0;
};

/// The board of an occurrence, the best first.
struct ChallengeLeaderboard {
    void measureAgainst(const ChallengeLeaderboard& earlier);

    std::int64_t occurrenceId = 0;
    bool finalized = false;
    std::int64_t endsAt = 0;
    std::vector<ChallengeStanding> entries;
    /// Where the player stands, whether or not among the entries.
    std::optional<ChallengeStanding> ownEntry;
};
Value challengeLeaderboardDocument(const ChallengeLeaderboard& board);
/// Nothing unless its entries are a list of at most `CHALLENGE_BOARD_SIZE`.
std::optional<ChallengeLeaderboard> readChallengeLeaderboard(const Value& data);

/// Why the server refused a challenge's request; each name is also the key of its text. The client acts on the first
/// five: `Unavailable` is the only refusal after which an entry or a claim is tried again, and it also stands for an
/// answer that cannot be read. It shows the others.
enum class ChallengeRefusal {
    Unavailable,
    EventChanged,
    LevelRequired,
    NoOpponent,
    SearchCancelled,
    Disabled,
    Closed,
    MatchUnresolved,
    EntryPaused,
    EntryClosed,
    RunInProgress,
    NotEnoughGems,
    MatchmakingPaused,
    NoRun,
    SurrenderCooldown,
    RewardMissing
};
template <>
struct WireNames<ChallengeRefusal> {
    static constexpr auto NAMES = wireTable<ChallengeRefusal::RewardMissing>(
        "challenge_unavailable", "challenge_event_changed", "challenge_level_required",
        "challenge_no_eligible_opponent", "challenge_search_cancelled", "challenge_disabled", "challenge_closed",
        "challenge_match_unresolved", "challenge_entry_paused", "challenge_entry_closed", "challenge_run_in_progress",
        "challenge_not_enough_gems", "challenge_matchmaking_paused", "challenge_no_run", "challenge_surrender_cooldown",
        "challenge_reward_missing");
};

inline constexpr int CHALLENGE_MAX_LOSSES = 3;
inline constexpr int CHALLENGE_REWARD_PAGE = 100;
inline constexpr int CHALLENGE_BOARD_SIZE = 100;

// Requests
inline constexpr char CHALLENGE_REQUEST_PREFIX[] = "req_challenge_";
inline constexpr char REQ_CHALLENGE_SUMMARY[] = "req_challenge_summary";
inline constexpr char REQ_CHALLENGE_STATE[] = "req_challenge_state";
inline constexpr char REQ_CHALLENGE_ENTER[] = "req_challenge_enter";
inline constexpr char REQ_CHALLENGE_REWARDS[] = "req_challenge_rewards";
inline constexpr char REQ_CHALLENGE_CLAIM[] = "req_challenge_claim";
inline constexpr char REQ_CHALLENGE_LEADERBOARD[] = "req_challenge_leaderboard";
inline constexpr char REQ_CHALLENGE_QUEUE_JOIN[] = "req_challenge_queue_join";
inline constexpr char REQ_CHALLENGE_QUEUE_CANCEL[] = "req_challenge_queue_cancel";
inline constexpr char REQ_CHALLENGE_QUEUE_HEARTBEAT[] = "req_challenge_queue_heartbeat";

// Answers
inline constexpr char CHALLENGE_RESPONSE_PREFIX[] = "cmd_challenge_";
inline constexpr char CMD_CHALLENGE_SUMMARY[] = "cmd_challenge_summary";
inline constexpr char CMD_CHALLENGE_STATE[] = "cmd_challenge_state";
inline constexpr char CMD_CHALLENGE_ENTER[] = "cmd_challenge_enter";
inline constexpr char CMD_CHALLENGE_REWARDS[] = "cmd_challenge_rewards";
inline constexpr char CMD_CHALLENGE_CLAIM[] = "cmd_challenge_claim";
inline constexpr char CMD_CHALLENGE_LEADERBOARD[] = "cmd_challenge_leaderboard";
inline constexpr char CMD_CHALLENGE_QUEUE_JOIN[] = "cmd_challenge_queue_join";
inline constexpr char CMD_CHALLENGE_QUEUE_CANCEL[] = "cmd_challenge_queue_cancel";
inline constexpr char CMD_CHALLENGE_QUEUE_HEARTBEAT[] = "cmd_challenge_queue_heartbeat";
inline constexpr char CMD_CHALLENGE_CHANGED[] = "cmd_challenge_changed";

}  // namespace brannoc
