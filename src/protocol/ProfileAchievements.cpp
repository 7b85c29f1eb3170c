/*
 * Turns a profile's achievements into wire fields and back, with a pair of file-local functions
 * for each kind of record and two public functions that gather the lists. Reading takes counts as
 * doubles, and writing passes them through countValue, which picks the wire type. An honour's id
 * decides which of its counts is written, so a record read with other counts does not come back
 * whole. An absent territory war record is told by its empty id.
 */
#include "protocol/ProfileAchievements.h"

#include "platform/core/Numbers.h"
#include "platform/net/TypedObject.h"
#include "protocol/Challenge.h"
#include "protocol/Friends.h"
#include "protocol/Leaderboards.h"
#include "protocol/ReadNested.h"
#include "protocol/ReplayFormat.h"

namespace brannoc {
namespace {

/// A count goes out as an int where it is one, as the server has always counted, and as a double otherwise.
TypedValue countValue(double count) {
    // The round trip through int tells whether the count is whole: 12.0 gives 12 and goes out as
    // an int, while 2.5 equals no int and stays a double. So does 3000000000, which is beyond an
    // int's range.
    const int whole = toInt32(count);
    return whole == count ? TypedValue(whole) : TypedValue(count);
}

// Tests whether there is a count, not its value, so a count of 0 is written. Without one the
// fields come back unchanged, and either way the same object is returned.
TypedObject& putCountIf(TypedObject& fields, std::string_view key, std::optional<double> count) {
    return count ? fields.put(key, countValue(*count)) : fields;
}

/// The field that an honour counts, by its id; none for an id of no known honour.
std::string_view countKeyOf(std::string_view honor) {
    // The views compare by text, not by address, so an id read from a message matches. The empty
    // key at the end is what honorFields tests to write no count at all.
    if (honor == HONOR_SERVICE_ANNIVERSARY)
        return KEY_YEARS_COMPLETED;
    if (honor == HONOR_EMOTE_COLLECTOR)
        return KEY_EMOTES_OWNED;
    return honor == HONOR_BATTLE_MVP ? KEY_MVP_COUNT : "";
}

// Picks the member that matches the key of countKeyOf. An id of no known honour also falls through
// to mvpCount, so a caller must first check that the key is not empty, as honorFields does.
double countOf(const HonorAchievement& honor) {
    const std::string_view key = countKeyOf(honor.id);
    return key == KEY_YEARS_COMPLETED ? honor.yearsCompleted
           : key == KEY_EMOTES_OWNED  ? honor.emotesOwned
                                      : honor.mvpCount;
}

LeagueAchievement readLeague(const TypedObject& record) {
    return {.league = record.getString(KEY_LEADERBOARD_LEAGUE),
            .bestRank = record.getInt(KEY_BEST_RANK),
            .bestScore = record.getDouble(KEY_BEST_SCORE),
            .championships = record.getDouble(KEY_CHAMPIONSHIPS),
            .topThreeFinishes = record.getDouble(KEY_TOP_THREE_FINISHES),
            .topTenFinishes = record.getDouble(KEY_TOP_TEN_FINISHES),
            .cyclesCompleted = record.getDouble(KEY_CYCLES_COMPLETED),
            .partialHistory = record.getBool(KEY_PARTIAL_HISTORY),
            .recordedSince = record.getString(KEY_RECORDED_SINCE)};
}

TypedObject leagueFields(const LeagueAchievement& record) {
    TypedObject fields{{KEY_LEADERBOARD_LEAGUE, record.league},
                       {KEY_BEST_RANK, record.bestRank},
                       {KEY_BEST_SCORE, countValue(record.bestScore)},
                       {KEY_CHAMPIONSHIPS, countValue(record.championships)},
                       {KEY_TOP_THREE_FINISHES, countValue(record.topThreeFinishes)},
                       {KEY_TOP_TEN_FINISHES, countValue(record.topTenFinishes)},
                       {KEY_CYCLES_COMPLETED, countValue(record.cyclesCompleted)}};
    // A missing flag stands for a whole history, so false is never sent. The start that follows is
    // sent even when empty, unlike an honour's.
    if (record.partialHistory)
        fields.put(KEY_PARTIAL_HISTORY, true);
    return fields.put(KEY_RECORDED_SINCE, record.recordedSince);
}

// Serves both a mode's record and the territory war's, which have the same shape. The top tier and
// the next threshold are read as optionals, which keeps a missing one apart from a 0.
BattleAchievement readBattles(const TypedObject& record) {
    return {.mode = record.getString(KEY_MODE),
            .id = record.getString(KEY_ACHIEVEMENT_ID),
            .winTier = record.getInt(KEY_WIN_TIER),
            .winMaxTier = record.optInt(KEY_WIN_MAX_TIER),
            .winNextThreshold = record.optDouble(KEY_WIN_NEXT_THRESHOLD),
            .wins = record.getDouble(KEY_WINS),
            .battles = record.getDouble(KEY_BATTLES),
            .losses = record.getDouble(KEY_LOSSES),
            .draws = record.getDouble(KEY_DRAWS),
            .bestWinStreak = record.getDouble(KEY_BEST_WIN_STREAK),
            .currentWinStreak = record.getDouble(KEY_CURRENT_WIN_STREAK),
            .streakTier = record.getInt(KEY_STREAK_TIER),
            .recordedSince = record.getString(KEY_RECORDED_SINCE)};
}

TypedObject battleFields(const BattleAchievement& record) {
    TypedObject fields{{KEY_MODE, record.mode},
                       {KEY_ACHIEVEMENT_ID, record.id},
                       {KEY_WINS, countValue(record.wins)},
                       {KEY_LOSSES, countValue(record.losses)},
                       {KEY_DRAWS, countValue(record.draws)},
                       {KEY_BATTLES, countValue(record.battles)},
                       {KEY_CURRENT_WIN_STREAK, countValue(record.currentWinStreak)},
                       {KEY_BEST_WIN_STREAK, countValue(record.bestWinStreak)},
                       {KEY_WIN_TIER, record.winTier}};
    fields.putIf(KEY_WIN_MAX_TIER, record.winMaxTier)
        .put(KEY_STREAK_TIER, record.streakTier)
        .put(KEY_RECORDED_SINCE, record.recordedSince);
    // The threshold goes through putCountIf rather than putIf so that it follows the rule for
    // counts: 50.0 goes out as the int 50.
    return putCountIf(fields, KEY_WIN_NEXT_THRESHOLD, record.winNextThreshold);
}

// Reads all three counts whatever the id is; the choice by id is made only on writing. An
// anniversary that also carries a count of emotes keeps it in the record but loses it in
// honorFields.
HonorAchievement readHonor(const TypedObject& honor) {
    return {.id = honor.getString(KEY_ACHIEVEMENT_ID),
            .tier = honor.getInt(KEY_TIER),
            .maxTier = honor.optInt(KEY_MAX_TIER),
            .nextThreshold = honor.optDouble(KEY_NEXT_THRESHOLD),
            .yearsCompleted = honor.getDouble(KEY_YEARS_COMPLETED),
            .memberSinceYear = honor.optDouble(KEY_MEMBER_SINCE_YEAR),
            .emotesOwned = honor.getDouble(KEY_EMOTES_OWNED),
            .mvpCount = honor.getDouble(KEY_MVP_COUNT),
            .recordedSince = honor.getString(KEY_RECORDED_SINCE)};
}

TypedObject honorFields(const HonorAchievement& honor) {
    TypedObject fields{{KEY_ACHIEVEMENT_ID, honor.id}};
    // The key must be checked before countOf is used, since countOf gives a number even for an
    // unknown id.
    if (const std::string_view key = countKeyOf(honor.id); !key.empty())
        fields.put(key, countValue(countOf(honor)));
    fields.put(KEY_TIER, honor.tier).putIf(KEY_MAX_TIER, honor.maxTier);
    putCountIf(fields, KEY_NEXT_THRESHOLD, honor.nextThreshold);
    // The first year belongs to the anniversary alone; on another honour it is dropped even where
    // the record holds one.
    if (honor.id == HONOR_SERVICE_ANNIVERSARY)
        putCountIf(fields, KEY_MEMBER_SINCE_YEAR, honor.memberSinceYear);
    return honor.recordedSince.empty() ? fields : fields.put(KEY_RECORDED_SINCE, honor.recordedSince);
}

ChallengeAchievement readChallengeHonor(const TypedObject& honor) {
    return {honor.getString(CHALLENGE_HONOR_ID), honor.getDouble(CHALLENGE_HONOR_VALUE)};
}

TypedObject challengeHonorFields(const ChallengeAchievement& honor) {
    return {{CHALLENGE_HONOR_ID, honor.id}, {CHALLENGE_HONOR_VALUE, countValue(honor.value)}};
}

}  // namespace

ProfileAchievements readProfileAchievements(const TypedObject& achievements) {
    // The challenges lie one level deeper than the other lists, inside an object of their own, and
    // the territory war is a single record instead of a list.
    return {
        .leagues = readList(achievements, KEY_LEAGUE_RECORDS, &readLeague),
        .modes = readList(achievements, KEY_MODE_RECORDS, &readBattles),
        .keshMap = readBattles(achievements.getObject(KEY_KESH_MAP_RECORD)),
        .honors = readList(achievements, KEY_ACHIEVEMENT_HONORS, &readHonor),
        .challenges = readList(achievements.getObject(KEY_CHALLENGE_RECORD), CHALLENGE_HONORS, &readChallengeHonor)};
}

// The territory war's record comes first, as the server has always put it while it gathered the modes'.
TypedObject profileAchievementsFields(const ProfileAchievements& achievements) {
    TypedObject fields;
    // The id is the only mark of a record that is there: one with wins but no id would not be
    // written.
    if (!achievements.keshMap.id.empty())
        fields.put(KEY_KESH_MAP_RECORD, battleFields(achievements.keshMap));
    return fields.put(KEY_MODE_RECORDS, fieldsOfEach(achievements.modes, battleFields))
        .put(KEY_ACHIEVEMENT_HONORS, fieldsOfEach(achievements.honors, honorFields))
        .put(KEY_LEAGUE_RECORDS, fieldsOfEach(achievements.leagues, leagueFields))
        .put(KEY_CHALLENGE_RECORD,
             TypedObject{{CHALLENGE_HONORS, fieldsOfEach(achievements.challenges, challengeHonorFields)}});
}

}  // namespace brannoc
