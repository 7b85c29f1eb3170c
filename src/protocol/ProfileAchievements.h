#pragma once

// The records that a player's profile holds under `KEY_ACHIEVEMENTS`, for both ends: leagues, modes, the territory war,
// honours and challenges, each field under the key that the wire gives it. Counts are kept as the server words them;
// the profile shows their whole part.

#include <optional>
#include <string>
#include <vector>

namespace brannoc {

class Value;

/// One league's history, under `KEY_LEAGUE_RECORDS`.
struct LeagueAchievement {
    /// `KEY_LEADERBOARD_LEAGUE`, as the server names it.
    std::string league;
    int bestRank = 0;
    double bestScore = 0;
    double championships = 0;
    double topThreeFinishes = 0;
    double topTenFinishes = 0;
    double cyclesCompleted = 0;
    bool partialHistory = false;
    /// Empty when the server names no start.
    std::string recordedSince;
};

/// The battles of one mode, under `KEY_MODE_RECORDS`, or of the territory war, under `KEY_KESH_MAP_RECORD`.
struct BattleAchievement {
    /// Empty for the territory war's.
    std::string mode;
    /// Empty for a record that is not there.
    std::string id;
    int winTier = 0;
    /// Absent when the server names none.
    std::optional<int> winMaxTier;
    std::optional<double> winNextThreshold;
    double wins = 0;
    double battles = 0;
    double losses = 0;
    double draws = 0;
    double bestWinStreak = 0;
    double currentWinStreak = 0;
    int streakTier = 0;
    std::string recordedSince;
};

/// An honour, under `KEY_ACHIEVEMENT_HONORS`: each id counts its own field.
struct HonorAchievement {
    std::string id;
    int tier = 0;
    std::optional<int> maxTier;
    std::optional<double> nextThreshold;
    double yearsCompleted = 0;
    std::optional<double> memberSinceYear;
    double emotesOwned = 0;
    double mvpCount = 0;
    std::string recordedSince;
};

/// What the challenges played earned, under `KEY_CHALLENGE_RECORD`'s `CHALLENGE_HONORS`.
struct ChallengeAchievement {
    std::string id;
    double value = 0;
};

struct ProfileAchievements {
    std::vector<LeagueAchievement> leagues;
    std::vector<BattleAchievement> modes;
    BattleAchievement keshMap;
    std::vector<HonorAchievement> honors;
    std::vector<ChallengeAchievement> challenges;
};

ProfileAchievements readProfileAchievements(const Value& achievements);
/// What goes under `KEY_CHALLENGE_RECORD`.
Value challengeAchievementsDocument(const std::vector<ChallengeAchievement>& honors);

// Requests
inline constexpr char REQ_USER_PROFILE[] = "req_user_profile";

// Answers
inline constexpr char CMD_USER_PROFILE[] = "cmd_user_profile";

}  // namespace brannoc
