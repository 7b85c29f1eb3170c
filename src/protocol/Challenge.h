#pragma once

// The challenge's actions and the reasons for its refusals. Each reason is also the key of its text.

#include "protocol/WireNames.h"

namespace brannoc {

/// What a challenge request asks, after `CHALLENGE_REQUEST_PREFIX`, and what its answer tells, after
/// `CHALLENGE_RESPONSE_PREFIX`. `Changed` is the server's push, never asked for.
enum class ChallengeAction { Summary, State, Enter, Rewards, Claim, Leaderboard, Queue, Cancel, Heartbeat, Changed };
template <>
struct WireNames<ChallengeAction> {
    static constexpr auto NAMES = wireTable("summary", "state", "enter", "rewards", "claim", "leaderboard",
                                            "queue_join", "queue_cancel", "queue_heartbeat", "changed");
    static_assert(NAMES.size() == static_cast<std::size_t>(ChallengeAction::Changed) + 1);
};

// The refusals that the client acts on

/// The only refusal after which an entry or a claim is tried again.
inline constexpr char CHALLENGE_UNAVAILABLE[] = "challenge_unavailable";
inline constexpr char CHALLENGE_EVENT_CHANGED[] = "challenge_event_changed";
inline constexpr char CHALLENGE_LEVEL_REQUIRED[] = "challenge_level_required";
inline constexpr char CHALLENGE_NO_OPPONENT[] = "challenge_no_eligible_opponent";
inline constexpr char CHALLENGE_SEARCH_CANCELLED[] = "challenge_search_cancelled";
// The others, which it shows
inline constexpr char CHALLENGE_DISABLED[] = "challenge_disabled";
inline constexpr char CHALLENGE_CLOSED[] = "challenge_closed";
inline constexpr char CHALLENGE_MATCH_UNRESOLVED[] = "challenge_match_unresolved";
inline constexpr char CHALLENGE_ENTRY_PAUSED[] = "challenge_entry_paused";
inline constexpr char CHALLENGE_ENTRY_CLOSED[] = "challenge_entry_closed";
inline constexpr char CHALLENGE_RUN_IN_PROGRESS[] = "challenge_run_in_progress";
inline constexpr char CHALLENGE_NOT_ENOUGH_GEMS[] = "challenge_not_enough_gems";
inline constexpr char CHALLENGE_MATCHMAKING_PAUSED[] = "challenge_matchmaking_paused";
inline constexpr char CHALLENGE_NO_RUN[] = "challenge_no_run";
inline constexpr char CHALLENGE_SURRENDER_COOLDOWN[] = "challenge_surrender_cooldown";
inline constexpr char CHALLENGE_REWARD_MISSING[] = "challenge_reward_missing";

inline constexpr int CHALLENGE_MAX_LOSSES = 3;
inline constexpr int CHALLENGE_REWARD_PAGE = 100;
inline constexpr int CHALLENGE_BOARD_SIZE = 100;

}  // namespace brannoc
