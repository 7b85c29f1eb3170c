/*
 * Keeps each person's battle record by mode and turns it into the achievements on a profile.
 * `record` updates the stored career after a ranked battle. `describe` runs when `Profiles`
 * gathers a profile's honours and reads the career through `careerOf`, which derives one for a
 * resident from the player's totals and does not store it. Tiers are worked out from the
 * thresholds on each request, so changed thresholds apply to old records too.
 */
#include "localserver/profiles/Achievements.h"

#include <algorithm>
#include <cmath>

#include "localserver/accounts/Accounts.h"
#include "localserver/player/Players.h"
#include "localserver/profiles/Profiles.h"
#include "protocol/GameMode.h"
#include "protocol/ReplayFormat.h"

namespace brannoc::localserver {
namespace {

// Leap days are not counted.
constexpr Millis YEAR_MS = 365 * DAY_MS;
/// How a resident's battles are shared among the modes, in percent.
constexpr std::pair<brannoc::GameMode, int> RESIDENT_MODES[] = {{brannoc::GameMode::OneVsOne, 60},
                                                                {brannoc::GameMode::TwoVsTwo, 20},
                                                                {brannoc::GameMode::ThreeVsThree, 10},
                                                                {brannoc::GameMode::Brawl3, 6},
                                                                {brannoc::GameMode::Brawl5, 4}};
constexpr int RESIDENT_WINS_PER_MVP = 4;

// Counts how many thresholds a value has met, which requires them in ascending order. With 10, 50
// and 100, a value of 60 reaches tier 2 and has 100 next; a value of 100 reaches tier 3, the top,
// and `next` stays empty.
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
        // The start time is set by the first ranked battle in a mode; later ones find the record
        // and keep it.
        ModeRecord& record =
            career.modes.try_emplace(std::string(report.mode.word()), ModeRecord{.since = now()}).first->second;
        const bool won = participant.outcome == Outcome::Win;
        // Anything that is neither a win nor a loss counts as a draw.
        ++(won ? record.wins : participant.outcome == Outcome::Loss ? record.losses : record.draws);
        // A draw ends the streak just as a loss does.
        record.streak = won ? record.streak + 1 : 0;
        record.bestStreak = std::max(record.bestStreak, record.streak);
    }
}

// Returns by value because a resident's career is built on the spot. It has neither draws nor a
// current streak.
Achievements::Career Achievements::careerOf(UserId user) {
    const Account& account = feature<Accounts>().get(user);
    if (!account.resident)
        return _careers.get(user);

    const Player& player = feature<Players>().get(user);
    Career career{.mvpAwards = player.wins / RESIDENT_WINS_PER_MVP};
    for (const auto& [mode, share] : RESIDENT_MODES) {
        // For 50 wins in 100 battles, the 60 percent mode gets 30 wins, 30 losses and a best
        // streak of 5, as log2 of 30 is cut to 4. Division rounds down, so 10 wins leave none for
        // the 6 percent mode. Such a mode is left out, which also keeps 0 away from the logarithm.
        if (const int wins = player.wins * share / 100; wins > 0) {
            career.modes[std::string(wireName(mode))] = {.wins = wins,
                                                         .losses = (player.battles - player.wins) * share / 100,
                                                         .bestStreak = static_cast<int>(std::log2(wins)) + 1,
                                                         .since = account.createdAt};
        }
    }
    return career;
}

void Achievements::describe(UserId user, ProfileAchievements& achievements) {
    const Career career = careerOf(user);
    for (const auto& [mode, record] : career.modes) {
        // This one mode has a field of its own in the answer and must not appear in the list as
        // well.
        if (BattleMode::read(mode) == brannoc::GameMode::MapWar) {
            achievements.keshMap = describeMode(mode, record);
        } else {
            achievements.modes.push_back(describeMode(mode, record));
        }
    }
    const Millis createdAt = feature<Accounts>().get(user).createdAt;
    // The division drops the unfinished year, so an account younger than a year shows 0.
    HonorAchievement anniversary = describeHonor(HONOR_SERVICE_ANNIVERSARY, &HonorAchievement::yearsCompleted,
                                                 static_cast<int>((now() - createdAt) / YEAR_MS));
    anniversary.memberSinceYear = utcDateTime(createdAt).year;
    // All three honours are sent even at tier 0, so a profile can show what is still to be earned.
    achievements.honors = {std::move(anniversary),
                           describeHonor(HONOR_EMOTE_COLLECTOR, &HonorAchievement::emotesOwned,
                                         static_cast<int>(feature<Players>().get(user).emotes.size())),
                           describeHonor(HONOR_BATTLE_MVP, &HonorAchievement::mvpCount, career.mvpAwards)};
}

// Wins and streaks have separate thresholds. The streak's tier goes by the best streak, so losing
// a battle does not lower it.
BattleAchievement Achievements::describeMode(const std::string& mode, const ModeRecord& record) const {
    const Value& tiers = data("community")["tiers"];
    const Tier tier(tiers["wins"], record.wins);
    return {.mode = mode,
            .id = "wins_" + mode,
            .winTier = tier.reached,
            .winMaxTier = tier.top,
            .winNextThreshold = tier.next,
            .wins = static_cast<double>(record.wins),
            .battles = static_cast<double>(record.wins + record.losses + record.draws),
            .losses = static_cast<double>(record.losses),
            .draws = static_cast<double>(record.draws),
            .bestWinStreak = static_cast<double>(record.bestStreak),
            .currentWinStreak = static_cast<double>(record.streak),
            .streakTier = Tier(tiers["streak"], record.bestStreak).reached,
            .recordedSince = isoText(record.since)};
}

// `id` names both the honour and its list of thresholds, so the two must match in the data.
// `count` says which field of the honour receives the value; the other counts are left alone.
HonorAchievement Achievements::describeHonor(std::string_view id, double HonorAchievement::*count, int value) const {
    const Tier tier(data("community")["tiers"][id], value);
    HonorAchievement honor{
        .id = std::string(id), .tier = tier.reached, .maxTier = tier.top, .nextThreshold = tier.next};
    honor.*count = value;
    return honor;
}

}  // namespace brannoc::localserver
