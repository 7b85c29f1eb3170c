#pragma once

// The leaderboards: the player's weekly league group and the top players of all. The leagues themselves are in
// Leagues.h.

#include "protocol/Profiles.h"

namespace brannoc {

inline constexpr char REQ_USER_LEADERBOARD[] = "req_user_leaderboard";
inline constexpr char REQ_TOP_PLAYERS_LEADERBOARD[] = "req_top_players_leaderboard";

inline constexpr char CMD_UPDATE_USER_LEADERBOARD[] = "cmd_update_user_leaderboard";
inline constexpr char CMD_UPDATE_TOP_PLAYERS_LEADERBOARD[] = "cmd_update_top_players_leaderboard";

/// A league by its name in `LEAGUE_NAMES`; also what a profile says of the player's own.
inline constexpr char KEY_LEADERBOARD_LEAGUE[] = "key_leaderboard_league";
inline constexpr char KEY_LEADERBOARD_GROUP_ID[] = "key_leaderboard_group_id";
inline constexpr char KEY_LEADERBOARD_SCORE[] = "key_leaderboard_score";
inline constexpr char KEY_LEADERBOARD_ENTRIES[] = "key_leaderboard_entries";

/// A player's row: a group's rows carry the week's score, the top players' their place and league. Each is present
/// only where the board has it.
struct LeaderboardRow {
    bool operator==(const LeaderboardRow&) const = default;

    PlayerCard player;
    /// From 1.
    std::optional<int> rank;
    std::optional<int> score;
    std::optional<std::string> league;
};

/// The player's own league group this week, the best first.
struct LeagueBoard {
    bool operator==(const LeagueBoard&) const = default;

    std::string league;
    /// The league's index, from 1.
    int groupId = 0;
    /// Until the week ends.
    int remainingSeconds = 0;
    std::vector<LeaderboardRow> entries;
};

/// The answer to REQ_USER_LEADERBOARD, whose success the server's router writes.
TypedObject leagueBoardDocument(const LeagueBoard& board);
/// A field that is absent or of another type reads as its fallback.
LeagueBoard readLeagueBoard(const TypedObject& answer);

/// The answer to REQ_TOP_PLAYERS_LEADERBOARD, the best first.
TypedObject topPlayersDocument(const std::vector<LeaderboardRow>& rows);
std::vector<LeaderboardRow> readTopPlayers(const TypedObject& answer);

}  // namespace brannoc
