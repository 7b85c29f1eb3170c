/*
 * Turns the records of a profile into badges made of an icon, a tier, a title and lines of text.
 * readAchievements passes each record to the reader for its kind, and a reader returns nothing for
 * a record it does not recognize, so the badge is left out. The readers share small helpers that
 * build "label: value" lines, and most end with withDate, which puts the recording date last.
 * Tiers are stored as received or derived, and are limited only when a frame or a text is chosen.
 */
#include "client/ui/menu/profile/Achievement.h"

#include "client/lang/TextManager.h"
#include "client/ui/menu/screen/leaderboard/League.h"
#include "client/util/StringUtil.h"
#include "platform/core/Text.h"
#include "protocol/Challenge.h"
#include "protocol/GameMode.h"
#include "protocol/ProfileAchievements.h"

#include <algorithm>
#include <cmath>

namespace brannoc {
namespace {

using MaybeAchievement = std::optional<Achievement>;

constexpr int TOP_TIER = 6;
constexpr int DEFAULT_MAX_TIER = 4;
constexpr std::size_t DATE_LENGTH = 10;

std::string word(std::string_view key) {
    return TextManager::getString(concat("achievement_", key));
}

// Rounds down, and turns NaN and infinities into 0 so that they never reach the number formatting:
// 12.9 gives 12.
double wholeNumber(double number) {
    return std::isfinite(number) ? std::floor(number) : 0;
}

std::string localNumber(double number) {
    return StringUtil::getLocalDigits(wholeNumber(number));
}

std::string stat(std::string_view key, const std::string& value) {
    return concat(word(key), ": ", value);
}

std::string count(std::string_view key, double value) {
    return stat(key, localNumber(value));
}

// Limits the tier to the range that has names here: 9 is read as 6, and -1 as 0.
std::string tierLine(std::string_view key, int tier) {
    return stat(key, word(concat("tier_", std::clamp(tier, 0, TOP_TIER))));
}

// A known next threshold takes precedence over the top-tier line. With neither, no line is added,
// since nothing is known about what comes next.
void addOutlook(Achievement& badge, std::optional<double> nextThreshold, bool isAtTop) {
    if (nextThreshold) {
        badge.lines.push_back(count("next_tier", *nextThreshold));
    } else if (isAtTop) {
        badge.lines.push_back(word("max_tier"));
    }
}

// Called last by the readers, so the date ends the list. An empty text adds no line.
Achievement withDate(Achievement badge, const std::string& since) {
    if (!since.empty()) {
        const bool isDate = utf16Length(since) >= DATE_LENGTH;
        // A date in the language's digits; anything shorter is no date, and is shown as it came.
        badge.lines.push_back(stat("recorded_since", isDate
                                                         ? StringUtil::getLocalDigits(cutToLength(since, DATE_LENGTH))
                                                         : StringUtil::getPlainDigits(since)));
    }
    return badge;
}

// Derives the tier from the best rank: none gives 0, first place 6 in the top league and 5
// elsewhere, ranks 2 and 3 give 4, ranks 4 to 10 give 3, and lower places 1. No rank leads to tier
// 2.
int leagueTier(int league, int bestRank) {
    if (bestRank <= 0)
        return 0;
    if (bestRank == 1)
        return league == TOP_LEAGUE ? 6 : 5;
    return bestRank <= 3 ? 4 : bestRank <= 10 ? 3 : 1;
}

MaybeAchievement readLeague(const LeagueAchievement& record) {
    // The league's icon, name and tier all depend on this index, so a record with an unknown
    // league gets no badge.
    const std::optional<int> league = findLeague(record.league);
    if (!league)
        return {};
    const int bestRank = record.bestRank;
    Achievement badge{.icon = leagueIcon(*league),
                      .tier = leagueTier(*league, bestRank),
                      .title = leagueName(*league),
                      .lines = {stat("best_rank", rankText(bestRank))},
                      .champion = record.championships >= 1,
                      .eternal = bestRank == 1 && league == TOP_LEAGUE};
    // The score is optional and is inserted here to stand right after the best rank; the counts
    // below are shown even when they are 0.
    if (record.bestScore >= 1)
        badge.lines.push_back(count("best_score", record.bestScore));
    badge.lines.insert(
        badge.lines.end(),
        {count("championships", record.championships), count("top_three_finishes", record.topThreeFinishes),
         count("top_ten_finishes", record.topTenFinishes), count("cycles_completed", record.cyclesCompleted)});
    if (record.partialHistory)
        badge.lines.push_back(word("partial_history"));
    return withDate(std::move(badge), record.recordedSince);
}

// Serves both the game modes and the kesh map record, which differ only in the icon passed in. An
// empty id means there is no record, and the title key is built from the id.
MaybeAchievement readBattles(const BattleAchievement& record, std::string icon) {
    if (record.id.empty())
        return {};
    const int tier = record.winTier;
    Achievement badge{
        .icon = std::move(icon),
        .tier = tier,
        .title = word(record.id + "_name"),
        .lines = {tierLine("tier", tier), count("wins", record.wins), count("battles", record.battles),
                  count("losses", record.losses), count("draws", record.draws),
                  count("best_streak", record.bestWinStreak), count("current_streak", record.currentWinStreak),
                  tierLine("streak_tier", record.streakTier)}};
    // Without a maximum from the server, tier 4 counts as the top: a win tier of 4 with no next
    // threshold then gets the top-tier line.
    addOutlook(badge, record.winNextThreshold, tier >= record.winMaxTier.value_or(DEFAULT_MAX_TIER));
    return withDate(std::move(badge), record.recordedSince);
}

// Accepts only the listed modes, because the icon's name is built from the mode and an unknown one
// would ask for a picture under an unexpected name.
MaybeAchievement readMode(const BattleAchievement& record) {
    for (const char* const mode :
         {VAL_GAME_MODE_1V1, VAL_GAME_MODE_2V2, VAL_GAME_MODE_3V3, VAL_GAME_MODE_BR3, VAL_GAME_MODE_BR5}) {
        if (record.mode == mode)
            return readBattles(record, concat("achievement_mode_", mode));
    }
    return {};
}

// Each known honor has its own value line, chosen by id; an unknown id gives no badge. The rest of
// the badge is built the same way for all three.
MaybeAchievement readHonor(const HonorAchievement& honor) {
    const std::string& id = honor.id;
    std::string value;
    if (id == HONOR_SERVICE_ANNIVERSARY) {
        value = StringUtil::formatCount("count_years", wholeNumber(honor.yearsCompleted));
        if (honor.memberSinceYear)
            value +=
                concat(StringUtil::partSeparator(), word("playing_since"), " ", localNumber(*honor.memberSinceYear));
    } else if (id == HONOR_EMOTE_COLLECTOR) {
        value = count("emotes_owned", honor.emotesOwned);
    } else if (id == HONOR_BATTLE_MVP) {
        value = count("mvp_awards", honor.mvpCount);
    } else {
        return {};
    }
    const int tier = honor.tier;
    const int maxTier = honor.maxTier.value_or(DEFAULT_MAX_TIER);
    // The MVP honor has an icon name of its own, while the others take theirs from the id.
    Achievement badge{.icon = id == HONOR_BATTLE_MVP ? "mvp_badge" : "achievement_" + id,
                      .tier = tier,
                      .title = word(id + "_name"),
                      .lines = {tierLine("tier", tier), value}};
    // The check for a positive maximum matters for an honor with maximum 0: tier 0 would otherwise
    // count as having reached the top.
    addOutlook(badge, honor.nextThreshold, maxTier > 0 && tier >= maxTier);
    return withDate(std::move(badge), honor.recordedSince);
}

// These honors have no steps, so tier 1 is fixed and gives them the first frame instead of the
// locked one. The number is put into a translated sentence at "{value}", so each language can
// place it where it belongs.
MaybeAchievement readChallengeHonor(const ChallengeAchievement& honor) {
    const std::string& id = honor.id;
    if (!fromWireName<ChallengeHonor>(id))
        return {};
    return Achievement{.icon = "achievement_" + id,
                       .tier = 1,
                       .title = word(id + "_name"),
                       .lines = {replaceFirst(word(id + "_value"), "{value}", localNumber(honor.value))}};
}

}  // namespace

// Tier 0 and below get the locked frame, and tiers above 6 share the frame of tier 6.
std::string Achievement::frame() const {
    return tier > 0 ? concat("achievement_frame_tier_", std::min(tier, TOP_TIER)) : "achievement_frame_locked";
}

std::vector<Achievement> readAchievements(const ProfileAchievements& achievements) {
    std::vector<Achievement> badges;
    // Drops the empty results, so the readers can reject a record without the loops below having
    // to check.
    const auto add = [&badges](MaybeAchievement badge) {
        if (badge)
            badges.push_back(std::move(*badge));
    };
    // The order of these loops is the order of the badges in the result.
    for (const LeagueAchievement& record : achievements.leagues)
        add(readLeague(record));
    for (const BattleAchievement& record : achievements.modes)
        add(readMode(record));
    add(readBattles(achievements.keshMap, "icon_kesh_map_war_point"));
    for (const HonorAchievement& honor : achievements.honors)
        add(readHonor(honor));
    for (const ChallengeAchievement& honor : achievements.challenges)
        add(readChallengeHonor(honor));
    return badges;
}

}  // namespace brannoc
