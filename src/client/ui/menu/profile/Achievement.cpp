#include "client/ui/menu/profile/Achievement.h"

#include "client/lang/TextManager.h"
#include "client/ui/menu/screen/leaderboard/League.h"
#include "client/util/StringUtil.h"
#include "platform/core/Text.h"
#include "platform/core/Value.h"
#include "protocol/Challenge.h"
#include "protocol/Literature.h"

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

double wholeNumber(const Value& value) {
    const double number = value.asNumber();
    return std::isfinite(number) ? std::floor(number) : 0;
}

std::string localNumber(const Value& value) {
    return StringUtil::getLocalDigits(wholeNumber(value));
}

std::string stat(std::string_view key, const std::string& value) {
    return concat(word(key), ": ", value);
}

std::string count(std::string_view key, const Value& value) {
    return stat(key, localNumber(value));
}

std::string tierLine(std::string_view key, int tier) {
    return stat(key, word(concat("tier_", std::clamp(tier, 0, TOP_TIER))));
}

void addOutlook(Achievement& badge, const Value& nextThreshold, bool isAtTop) {
    if (nextThreshold.hasValue()) {
        badge.lines.push_back(count("next_tier", nextThreshold));
    } else if (isAtTop) {
        badge.lines.push_back(word("max_tier"));
    }
}

Achievement withDate(Achievement badge, const Value& record) {
    if (const std::string since = record[KEY_RECORDED_SINCE].asText(); !since.empty()) {
        const bool isDate = utf16Length(since) >= DATE_LENGTH;
        badge.lines.push_back(
            stat("recorded_since", isDate ? StringUtil::getLocalDigits(cutToLength(since, DATE_LENGTH)) : since));
    }
    return badge;
}

int leagueTier(int league, int bestRank) {
    if (bestRank <= 0)
        return 0;
    if (bestRank == 1)
        return league == TOP_LEAGUE ? 6 : 5;
    return bestRank <= 3 ? 4 : bestRank <= 10 ? 3 : 1;
}

MaybeAchievement readLeague(const Value& record) {
    const std::optional<int> league = findLeague(record[KEY_LEADERBOARD_LEAGUE].asText());
    if (!league)
        return {};
    const int bestRank = record[KEY_BEST_RANK].asInt();
    Achievement badge{.icon = leagueIcon(*league),
                      .tier = leagueTier(*league, bestRank),
                      .title = leagueName(*league),
                      .lines = {stat("best_rank", rankText(bestRank))},
                      .champion = record[KEY_CHAMPIONSHIPS].asInt() > 0,
                      .eternal = bestRank == 1 && league == TOP_LEAGUE};
    if (record[KEY_BEST_SCORE].asInt() > 0)
        badge.lines.push_back(count("best_score", record[KEY_BEST_SCORE]));
    badge.lines.insert(badge.lines.end(), {count("championships", record[KEY_CHAMPIONSHIPS]),
                                           count("top_three_finishes", record[KEY_TOP_THREE_FINISHES]),
                                           count("top_ten_finishes", record[KEY_TOP_TEN_FINISHES]),
                                           count("cycles_completed", record[KEY_CYCLES_COMPLETED])});
    if (record[KEY_PARTIAL_HISTORY].asBool())
        badge.lines.push_back(word("partial_history"));
    return withDate(std::move(badge), record);
}

MaybeAchievement readBattles(const Value& record, std::string icon) {
    const std::string id = record[KEY_ACHIEVEMENT_ID].asText();
    if (id.empty())
        return {};
    const int tier = record[KEY_WIN_TIER].asInt();
    Achievement badge{.icon = std::move(icon),
                      .tier = tier,
                      .title = word(id + "_name"),
                      .lines = {tierLine("tier", tier), count("wins", record[KEY_WINS]),
                                count("battles", record[KEY_BATTLES]), count("losses", record[KEY_LOSSES]),
                                count("draws", record[KEY_DRAWS]), count("best_streak", record[KEY_BEST_WIN_STREAK]),
                                count("current_streak", record[KEY_CURRENT_WIN_STREAK]),
                                tierLine("streak_tier", record[KEY_STREAK_TIER].asInt())}};
    addOutlook(badge, record[KEY_WIN_NEXT_THRESHOLD], tier >= record[KEY_WIN_MAX_TIER].intOr(DEFAULT_MAX_TIER));
    return withDate(std::move(badge), record);
}

MaybeAchievement readMode(const Value& record) {
    for (const char* const mode :
         {VAL_GAME_MODE_1V1, VAL_GAME_MODE_2V2, VAL_GAME_MODE_3V3, VAL_GAME_MODE_BR3, VAL_GAME_MODE_BR5}) {
        if (record[KEY_MODE].asText() == mode)
            return readBattles(record, concat("achievement_mode_", mode));
    }
    return {};
}

MaybeAchievement readHonor(const Value& honor) {
    const std::string id = honor[KEY_ACHIEVEMENT_ID].asText();
    std::string value;
    if (id == "service_anniversary") {
        value = StringUtil::formatCount("count_years", wholeNumber(honor[KEY_YEARS_COMPLETED]));
        if (honor[KEY_MEMBER_SINCE_YEAR].hasValue())
            value += concat(StringUtil::partSeparator(), word("playing_since"), " ",
                            localNumber(honor[KEY_MEMBER_SINCE_YEAR]));
    } else if (id == "emote_collector") {
        value = count("emotes_owned", honor[KEY_EMOTES_OWNED]);
    } else if (id == "battle_mvp") {
        value = count("mvp_awards", honor[KEY_MVP_COUNT]);
    } else {
        return {};
    }
    const int tier = honor[KEY_TIER].asInt();
    const int maxTier = honor[KEY_MAX_TIER].intOr(DEFAULT_MAX_TIER);
    Achievement badge{.icon = id == "battle_mvp" ? "mvp_badge" : "achievement_" + id,
                      .tier = tier,
                      .title = word(id + "_name"),
                      .lines = {tierLine("tier", tier), value}};
    addOutlook(badge, honor[KEY_NEXT_THRESHOLD], maxTier > 0 && tier >= maxTier);
    return withDate(std::move(badge), honor);
}

MaybeAchievement readChallengeHonor(const Value& honor) {
    const std::string id = honor[CHALLENGE_HONOR_ID].asText();
    if (!fromWireName<ChallengeHonor>(id))
        return {};
    return Achievement{
        .icon = "achievement_" + id,
        .tier = 1,
        .title = word(id + "_name"),
        .lines = {replaceFirst(word(id + "_value"), "{value}", localNumber(honor[CHALLENGE_HONOR_VALUE]))}};
}

}  // namespace

std::string Achievement::frame() const {
    return tier > 0 ? concat("achievement_frame_tier_", std::min(tier, TOP_TIER)) : "achievement_frame_locked";
}

std::vector<Achievement> readAchievements(const Value& achievements) {
    std::vector<Achievement> badges;
    const auto add = [&badges](MaybeAchievement badge) {
        if (badge)
            badges.push_back(std::move(*badge));
    };
    for (const Value& record : achievements[KEY_LEAGUE_RECORDS].items())
        add(readLeague(record));
    for (const Value& record : achievements[KEY_MODE_RECORDS].items())
        add(readMode(record));
    add(readBattles(achievements[KEY_KESH_MAP_RECORD], "icon_kesh_map_war_point"));
    for (const Value& honor : achievements[KEY_ACHIEVEMENT_HONORS].items())
        add(readHonor(honor));
    for (const Value& honor : achievements[KEY_CHALLENGE_RECORD][CHALLENGE_HONORS].items())
        add(readChallengeHonor(honor));
    return badges;
}

}  // namespace brannoc
