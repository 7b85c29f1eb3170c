#pragma once

// The medal path, the daily missions and the leaderboards.

namespace brannoc {

// Requests
inline constexpr char REQ_USER_MEDAL_PATH[] = "req_user_medal_path";
inline constexpr char REQ_CLAIM_MEDAL_PATH_REWARD[] = "req_claim_medal_path_reward";
inline constexpr char REQ_USER_LEADERBOARD[] = "req_user_leaderboard";
inline constexpr char REQ_TOP_PLAYERS_LEADERBOARD[] = "req_top_players_leaderboard";
inline constexpr char REQ_DAILY_MISSIONS_REWARD[] = "req_daily_missions_reward";

// Answers
inline constexpr char CMD_USER_MEDAL_PATH[] = "cmd_user_medal_path";
inline constexpr char CMD_CLAIM_MEDAL_PATH_REWARD[] = "cmd_claim_medal_path_reward";
inline constexpr char CMD_UPDATE_USER_LEADERBOARD[] = "cmd_update_user_leaderboard";
inline constexpr char CMD_UPDATE_TOP_PLAYERS_LEADERBOARD[] = "cmd_update_top_players_leaderboard";
inline constexpr char CMD_DAILY_MISSIONS_REWARD[] = "cmd_daily_missions_reward";

}  // namespace brannoc
