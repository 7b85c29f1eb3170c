#pragma once

// The reasons for a challenge's refusals that the client acts on. Each reason is also the key of its text.

namespace brannoc {

/// The only refusal after which an entry or a claim is tried again.
inline constexpr char CHALLENGE_UNAVAILABLE[] = "challenge_unavailable";
inline constexpr char CHALLENGE_EVENT_CHANGED[] = "challenge_event_changed";
inline constexpr char CHALLENGE_LEVEL_REQUIRED[] = "challenge_level_required";
inline constexpr char CHALLENGE_NO_OPPONENT[] = "challenge_no_eligible_opponent";
inline constexpr char CHALLENGE_SEARCH_CANCELLED[] = "challenge_search_cancelled";

inline constexpr int CHALLENGE_MAX_LOSSES = 3;
inline constexpr int CHALLENGE_REWARD_PAGE = 100;
inline constexpr int CHALLENGE_BOARD_SIZE = 100;

}  // namespace brannoc
