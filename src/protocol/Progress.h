#pragma once

// The medal path, the daily missions and the leaderboards.

namespace brannoc {

// Requests
inline constexpr char REQ_USER_MEDAL_PATH[] = "req_user_medal_path";
inline constexpr char REQ_CLAIM_MEDAL_PATH_REWARD[] = "req_claim_medal_path_reward";
inline constexpr char REQ_USER_LEADERBOARD[] = "req_user_leaderboard";
inline constexpr char REQ_TOP_PLAYERS_LEADERBOARD[] = "req_top_players_leaderboard";
inline constexpr char REQ_DAILY_MISSIONS_REWARD[] = "req_daily_missions_reward";

}  // namespace brannoc
