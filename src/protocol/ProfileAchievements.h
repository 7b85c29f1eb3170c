#pragma once

// A player's profile: its request, its keys, and the records that it holds under `KEY_ACHIEVEMENTS`, for both ends:
// leagues, modes, the territory war, honours and challenges, each field under the key that the wire gives it. Counts
// are kept as the server words them, and go out as whole numbers where they are whole; the profile shows their whole
// part.

#include <optional>
#include <string>
#include <vector>

namespace brannoc {

class TypedObject;

/// One league's history, under `KEY_LEAGUE_RECORDS`.
struct LeagueAchievement {
    bool operator==(const LeagueAchievement&) const = default;

    /// `KEY_LEADERBOARD_LEAGUE`, as the server names it.
    std::string league;
    int bestRank = 0;
    double bestScore = 0;
    double championships = 0;
    double topThreeFinishes = 0;
    double topTenFinishes = 0;
    double cyclesCompleted = 0;
    /// Written only where it is so.
    bool partialHistory = false;
    /// Empty when the server names no start.
    std::string recordedSince;
};

/// The battles of one mode, under `KEY_MODE_RECORDS`, or of the territory war, under `KEY_KESH_MAP_RECORD`.
struct BattleAchievement {
    bool operator==(const BattleAchievement&) const = default;

    std::string mode;
    /// Empty for a record that is not there, which is not written.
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

inline constexpr char HONOR_SERVICE_ANNIVERSARY[] = "service_anniversary";
inline constexpr char HONOR_EMOTE_COLLECTOR[] = "emote_collector";
inline constexpr char HONOR_BATTLE_MVP[] = "battle_mvp";

/// An honour, under `KEY_ACHIEVEMENT_HONORS`: each id counts its own field, the only one of the three that is written
/// (the years with the first year, where there is one); an id of no known honour is written with none of them.
struct HonorAchievement {
    bool operator==(const HonorAchievement&) const = default;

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
    bool operator==(const ChallengeAchievement&) const = default;

    std::string id;
    double value = 0;
};

/// What each feature adds of its own to a profile's achievements.
struct ProfileAchievements {
    bool operator==(const ProfileAchievements&) const = default;

    std::vector<LeagueAchievement> leagues;
    std::vector<BattleAchievement> modes;
    BattleAchievement keshMap;
    std::vector<HonorAchievement> honors;
    std::vector<ChallengeAchievement> challenges;
};

ProfileAchievements readProfileAchievements(const TypedObject& achievements);
TypedObject profileAchievementsFields(const ProfileAchievements& achievements);

// Requests
inline constexpr char REQ_USER_PROFILE[] = "req_user_profile";

// Answers
inline constexpr char CMD_USER_PROFILE[] = "cmd_user_profile";

// Keys of a profile and of its achievements
inline constexpr char KEY_BATTLES_WON[] = "key_battles_won";
inline constexpr char KEY_TOTAL_DONATIONS[] = "key_total_donations";
inline constexpr char KEY_PROFILE[] = "key_profile";
inline constexpr char KEY_SHOWCASE[] = "key_showcase";
inline constexpr char KEY_ACHIEVEMENTS[] = "key_achievements";
inline constexpr char KEY_ACHIEVEMENT_ID[] = "key_achievement_id";
inline constexpr char KEY_ACHIEVEMENT_HONORS[] = "key_achievement_honors";
inline constexpr char KEY_LEAGUE_RECORDS[] = "key_league_records";
inline constexpr char KEY_MODE_RECORDS[] = "key_mode_records";
inline constexpr char KEY_KESH_MAP_RECORD[] = "key_kesh_map_record";
inline constexpr char KEY_RECORDED_SINCE[] = "key_recorded_since";
inline constexpr char KEY_BEST_RANK[] = "key_best_rank";
inline constexpr char KEY_BEST_SCORE[] = "key_best_score";
inline constexpr char KEY_CYCLES_COMPLETED[] = "key_cycles_completed";
inline constexpr char KEY_CHAMPIONSHIPS[] = "key_championships";
inline constexpr char KEY_TOP_THREE_FINISHES[] = "key_top_three_finishes";
inline constexpr char KEY_TOP_TEN_FINISHES[] = "key_top_ten_finishes";
inline constexpr char KEY_PARTIAL_HISTORY[] = "key_partial_history";
inline constexpr char KEY_WINS[] = "key_wins";
inline constexpr char KEY_LOSSES[] = "key_losses";
inline constexpr char KEY_DRAWS[] = "key_draws";
inline constexpr char KEY_CURRENT_WIN_STREAK[] = "key_current_win_streak";
inline constexpr char KEY_BEST_WIN_STREAK[] = "key_best_win_streak";
inline constexpr char KEY_WIN_TIER[] = "key_win_tier";
inline constexpr char KEY_STREAK_TIER[] = "key_streak_tier";
inline constexpr char KEY_WIN_NEXT_THRESHOLD[] = "key_win_next_threshold";
inline constexpr char KEY_WIN_MAX_TIER[] = "key_win_max_tier";
inline constexpr char KEY_TIER[] = "key_tier";
inline constexpr char KEY_VALUE[] = "key_value";
inline constexpr char KEY_NEXT_THRESHOLD[] = "key_next_threshold";
inline constexpr char KEY_MAX_TIER[] = "key_max_tier";
inline constexpr char KEY_YEARS_COMPLETED[] = "key_years_completed";
inline constexpr char KEY_MEMBER_SINCE_YEAR[] = "key_member_since_year";
inline constexpr char KEY_EMOTES_OWNED[] = "key_emotes_owned";
inline constexpr char KEY_MVP_COUNT[] = "key_mvp_count";
inline constexpr char KEY_RELATIONSHIP[] = "key_relationship";
inline constexpr char KEY_PART_TYPE[] = "key_part_type";
inline constexpr char KEY_CAN_INVITE_TO_CLAN[] = "key_can_invite_to_clan";
inline constexpr char KEY_CHALLENGE_RECORD[] = "key_challenge_record";

}  // namespace brannoc
