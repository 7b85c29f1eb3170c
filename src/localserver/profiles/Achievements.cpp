#include "localserver/profiles/Achievements.h"

#include <algorithm>
#include <cmath>

#include "localserver/accounts/Accounts.h"
#include "localserver/player/Players.h"
#include "localserver/profiles/Profiles.h"
#include "protocol/Friends.h"
#include "protocol/GameModes.h"
#include "protocol/ProfileAchievements.h"
#include "protocol/ReplayFormat.h"

namespace brannoc::localserver {
namespace {

constexpr Millis YEAR_MS = 365 * DAY_MS;
/// How a resident's battles are shared among the modes, in percent.
constexpr std::pair<const char*, int> RESIDENT_MODES[] = {{VAL_GAME_MODE_1V1, 60},
                                                          {VAL_GAME_MODE_2V2, 20},
                                                          {VAL_GAME_MODE_3V3, 10},
                                                          {VAL_GAME_MODE_BR3, 6},
                                                          {VAL_GAME_MODE_BR5, 4}};
constexpr int RESIDENT_WINS_PER_MVP = 4;

struct Tier {
    Tier(const Value& thresholds, int value) : top(static_cast<int>(thresholds.size())) {
        while (reached < top && value >= thresholds.items()[reached].asInt())
            ++reached;
        if (reached < top)
            next = thresholds.items()[reached].asInt();
    }

    int top;
    int reached = 0;
    std::optional<int> next;
};

}  // namespace

Achievements::Achievements(Server& server) : Feature(server) {
    on(hooks().battleFinished, &Achievements::record);
    on(feature<Profiles>().honouring, &Achievements::describe);
}

void Achievements::record(const BattleReport& report) {
    if (!report.isRanked())
        return;
    for (const BattleParticipant& participant : report.participants) {
        if (participant.isBot())
            continue;
        Career& career = _careers.edit(participant.user);
        career.mvpAwards += participant.mvp;
        ModeRecord& record = career.modes.try_emplace(report.mode, ModeRecord{.since = now()}).first->second;
        const bool won = participant.outcome == Outcome::Win;
        ++(won ? record.wins : participant.outcome == Outcome::Loss ? record.losses : record.draws);
        record.streak = won ? record.streak + 1 : 0;
        record.bestStreak = std::max(record.bestStreak, record.streak);
    }
}

Achievements::Career Achievements::careerOf(UserId user) {
    const Account& account = feature<Accounts>().get(user);
    if (!account.resident)
        return _careers.get(user);

    const Player& player = feature<Players>().get(user);
    Career career{.mvpAwards = player.wins / RESIDENT_WINS_PER_MVP};
    for (const auto& [mode, share] : RESIDENT_MODES) {
        if (const int wins = player.wins * share / 100; wins > 0) {
            career.modes[mode] = {.wins = wins,
                                  .losses = (player.battles - player.wins) * share / 100,
                                  .bestStreak = static_cast<int>(std::log2(wins)) + 1,
                                  .since = account.createdAt};
        }
    }
    return career;
}

void Achievements::describe(UserId user, TypedObject& achievements) {
    const Career career = careerOf(user);
    TypedArray modes;
    for (const auto& [mode, record] : career.modes) {
        if (mode == VAL_GAME_MODE_KESH_MAP_CLAN_WAR) {
            achievements.put(KEY_KESH_MAP_RECORD, describeMode(mode, record));
        } else {
            modes.push_back(describeMode(mode, record));
        }
    }
    const Millis createdAt = feature<Accounts>().get(user).createdAt;
    const TypedArray honors{
        describeHonor("service_anniversary", KEY_YEARS_COMPLETED, static_cast<int>((now() - createdAt) / YEAR_MS))
            .put(KEY_MEMBER_SINCE_YEAR, utcDateTime(createdAt).year),
        describeHonor("emote_collector", KEY_EMOTES_OWNED,
                      static_cast<int>(feature<Players>().get(user).emotes.size())),
        describeHonor("battle_mvp", KEY_MVP_COUNT, career.mvpAwards)};
    achievements.put(KEY_MODE_RECORDS, modes).put(KEY_ACHIEVEMENT_HONORS, honors);
}

TypedObject Achievements::describeMode(const std::string& mode, const ModeRecord& record) const {
    const Value& tiers = data("community")["tiers"];
    const Tier tier(tiers["wins"], record.wins);
    return TypedObject{{KEY_MODE, mode},
                       {KEY_ACHIEVEMENT_ID, "wins_" + mode},
                       {KEY_WINS, record.wins},
                       {KEY_LOSSES, record.losses},
                       {KEY_DRAWS, record.draws},
                       {KEY_BATTLES, record.wins + record.losses + record.draws},
                       {KEY_CURRENT_WIN_STREAK, record.streak},
                       {KEY_BEST_WIN_STREAK, record.bestStreak},
                       {KEY_WIN_TIER, tier.reached},
                       {KEY_WIN_MAX_TIER, tier.top},
                       {KEY_STREAK_TIER, Tier(tiers["streak"], record.bestStreak).reached},
                       {KEY_RECORDED_SINCE, isoText(record.since)}}
        .putIf(KEY_WIN_NEXT_THRESHOLD, tier.next);
}

TypedObject Achievements::describeHonor(std::string_view id, std::string_view valueKey, int value) const {
    const Tier tier(data("community")["tiers"][id], value);
    return TypedObject{{KEY_ACHIEVEMENT_ID, id}, {valueKey, value}, {KEY_TIER, tier.reached}, {KEY_MAX_TIER, tier.top}}
        .putIf(KEY_NEXT_THRESHOLD, tier.next);
}

}  // namespace brannoc::localserver
