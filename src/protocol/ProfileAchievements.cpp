#include "protocol/ProfileAchievements.h"

#include "platform/core/Value.h"
#include "protocol/Challenge.h"
#include "protocol/Friends.h"
#include "protocol/Progress.h"
#include "protocol/Reading.h"
#include "protocol/ReplayFormat.h"

namespace brannoc {
namespace {

LeagueAchievement readLeague(const Value& record) {
    return {.league = record[KEY_LEADERBOARD_LEAGUE].asText(),
            .bestRank = record[KEY_BEST_RANK].asInt(),
            .bestScore = record[KEY_BEST_SCORE].asNumber(),
            .championships = record[KEY_CHAMPIONSHIPS].asNumber(),
            .topThreeFinishes = record[KEY_TOP_THREE_FINISHES].asNumber(),
            .topTenFinishes = record[KEY_TOP_TEN_FINISHES].asNumber(),
            .cyclesCompleted = record[KEY_CYCLES_COMPLETED].asNumber(),
            .partialHistory = record[KEY_PARTIAL_HISTORY].asBool(),
            .recordedSince = record[KEY_RECORDED_SINCE].asText()};
}

BattleAchievement readBattles(const Value& record) {
    return {.mode = record[KEY_MODE].asText(),
            .id = record[KEY_ACHIEVEMENT_ID].asText(),
            .winTier = record[KEY_WIN_TIER].asInt(),
            .winMaxTier = record[KEY_WIN_MAX_TIER].optionalInt(),
            .winNextThreshold = record[KEY_WIN_NEXT_THRESHOLD].optionalNumber(),
            .wins = record[KEY_WINS].asNumber(),
            .battles = record[KEY_BATTLES].asNumber(),
            .losses = record[KEY_LOSSES].asNumber(),
            .draws = record[KEY_DRAWS].asNumber(),
            .bestWinStreak = record[KEY_BEST_WIN_STREAK].asNumber(),
            .currentWinStreak = record[KEY_CURRENT_WIN_STREAK].asNumber(),
            .streakTier = record[KEY_STREAK_TIER].asInt(),
            .recordedSince = record[KEY_RECORDED_SINCE].asText()};
}

HonorAchievement readHonor(const Value& honor) {
    return {.id = honor[KEY_ACHIEVEMENT_ID].asText(),
            .tier = honor[KEY_TIER].asInt(),
            .maxTier = honor[KEY_MAX_TIER].optionalInt(),
            .nextThreshold = honor[KEY_NEXT_THRESHOLD].optionalNumber(),
            .yearsCompleted = honor[KEY_YEARS_COMPLETED].asNumber(),
            .memberSinceYear = honor[KEY_MEMBER_SINCE_YEAR].optionalNumber(),
            .emotesOwned = honor[KEY_EMOTES_OWNED].asNumber(),
            .mvpCount = honor[KEY_MVP_COUNT].asNumber(),
            .recordedSince = honor[KEY_RECORDED_SINCE].asText()};
}

ChallengeAchievement readChallengeHonor(const Value& honor) {
    return {honor[CHALLENGE_HONOR_ID].asText(), honor[CHALLENGE_HONOR_VALUE].asNumber()};
}

}  // namespace

Value challengeAchievementsDocument(const std::vector<ChallengeAchievement>& honors) {
    Value list = Value::array();
    for (const ChallengeAchievement& honor : honors)
        list.push(Value::object({{CHALLENGE_HONOR_ID, honor.id}, {CHALLENGE_HONOR_VALUE, honor.value}}));
    return Value::object({{CHALLENGE_HONORS, std::move(list)}});
}

ProfileAchievements readProfileAchievements(const Value& achievements) {
    return {.leagues = readAll(achievements[KEY_LEAGUE_RECORDS], &readLeague),
            .modes = readAll(achievements[KEY_MODE_RECORDS], &readBattles),
            .keshMap = readBattles(achievements[KEY_KESH_MAP_RECORD]),
            .honors = readAll(achievements[KEY_ACHIEVEMENT_HONORS], &readHonor),
            .challenges = readAll(achievements[KEY_CHALLENGE_RECORD][CHALLENGE_HONORS], &readChallengeHonor)};
}

}  // namespace brannoc
