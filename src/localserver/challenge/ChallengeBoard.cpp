/*
 * Builds a ranking anew for each question, out of the stored runs and of simulated entrants whose
 * games are replayed from a seed. The leaderboard and the profile's honours both go through the
 * same ranking, so they agree on places. Nothing simulated is stored: the same occurrence, user
 * and time give the same standing, and the standings grow as the clock moves on.
 */
#include "localserver/challenge/ChallengeBoard.h"

#include "localserver/accounts/Accounts.h"
#include "localserver/challenge/Challenges.h"
#include "localserver/player/Residents.h"
#include "localserver/profiles/Profiles.h"
#include "protocol/Challenge.h"
#include "protocol/FeatureEnvelope.h"

#include <algorithm>

namespace brannoc::localserver {
namespace {

constexpr int PODIUM = 3;

// How the simulated entrants play.
constexpr double LEAST_WIN_CHANCE = 0.4;
constexpr double MOST_WIN_CHANCE = 0.72;
constexpr int LONGEST_PAUSE_MINUTES = 10 * 60;

}  // namespace

ChallengeBoard::ChallengeBoard(Server& server) : Feature(server) {
    answer(REQ_CHALLENGE_LEADERBOARD, CMD_CHALLENGE_LEADERBOARD, &ChallengeBoard::leaderboard)
        .echo(featureRequestEcho());
    on(feature<Profiles>().honouring,
       [this](UserId user, ProfileAchievements& achievements) { achievements.challenges = honours(user); });
}

TypedObject ChallengeBoard::leaderboard(const Request& request) {
    const std::int64_t id = readChallengeRequest(request.params).occurrenceId;
    // Past occurrences may be asked for as well as the current one. The range is checked before
    // the id is narrowed to an int.
    require(id >= 1 && id <= feature<Challenges>().occurrence().id, ChallengeRefusal::EventChanged);
    const auto occurrence = ChallengeOccurrence::numbered(data("challenge"), static_cast<int>(id));
    ChallengeLeaderboard board{
        .occurrenceId = id, .finalized = now() >= occurrence.finalAt, .endsAt = occurrence.endsAt};
    int rank = 0;
    for (const Standing& standing : ranking(occurrence)) {
        const ChallengeStanding entry{.userId = standing.user,
                                      .rank = ++rank,
                                      .username = nameOf(standing.user),
                                      .wins = standing.wins,
                                      .losses = standing.losses};
        // The loop runs on past the board's size, so that a player ranked below it still gets an
        // own entry with the true rank.
        if (rank <= CHALLENGE_BOARD_SIZE)
            board.entries.push_back(entry);
        if (standing.user == request.user)
            board.ownEntry = entry;
    }
    return Challenges::answerWith(challengeLeaderboardDocument(board));
}

std::vector<ChallengeAchievement> ChallengeBoard::honours(UserId user) {
    int bestRun = 0;
    int championships = 0;
    int podiums = 0;
    for (const int id : feature<Challenges>().occurrencesOf(user)) {
        const auto occurrence = ChallengeOccurrence::numbered(data("challenge"), id);
        const std::vector<Standing> standings = ranking(occurrence);
        // The user is sure to be found: the occurrences come from the user's own stored runs, and
        // the ranking keeps one standing for everyone who has such a run.
        const auto own = std::ranges::find(standings, user, &Standing::user);
        bestRun = std::max(bestRun, own->wins);
        // The best run counts at once, but places may still change until the occurrence is final.
        if (now() >= occurrence.finalAt) {
            championships += own == standings.begin();
            podiums += own - standings.begin() < PODIUM;
        }
    }
    std::vector<ChallengeAchievement> list;
    for (const auto& [honor, value] : {std::pair{ChallengeHonor::BestRun, bestRun},
                                       {ChallengeHonor::Champion, championships},
                                       {ChallengeHonor::Podium, podiums}}) {
        if (value > 0)
            list.push_back({std::string(wireName(honor)), static_cast<double>(value)});
    }
    return list;
}

std::vector<ChallengeBoard::Standing> ChallengeBoard::ranking(const ChallengeOccurrence& occurrence) {
    std::vector<Standing> standings;
    for (const UserId resident : feature<Residents>().all())
        standings.push_back(simulate(occurrence, resident));
    const Value& guests = data("challenge")["guests"];
    // Guests have the ids from -1 down to minus the number of name pairs: 10 first and 20 second
    // parts make -1 to -200.
    for (auto guest = static_cast<int>(guests["first"].size() * guests["second"].size()); guest > 0; --guest)
        standings.push_back(simulate(occurrence, -guest));
    // This must come before the stored runs are added. It drops simulated entrants who have not
    // played yet, while a player's run without results has to stay for honours() to find.
    std::erase_if(standings, [](const Standing& standing) { return standing.wins + standing.losses == 0; });
    for (const StoredRun& run : feature<Challenges>().runsIn(occurrence.id))
        standings.push_back({run.user, run.wins, run.losses, run.changedAt});

    std::ranges::stable_sort(standings, {}, [](const Standing& standing) {
        return std::tuple(-standing.wins, standing.losses, standing.reachedAt);
    });
    std::set<UserId> ranked;
    std::vector<Standing> best;
    // A player has one stored run for each attempt. As the list is sorted, the first standing met
    // for a user is the best one, and the later ones are skipped.
    for (const Standing& standing : standings) {
        if (ranked.insert(standing.user).second)
            best.push_back(standing);
    }
    return best;
}

ChallengeBoard::Standing ChallengeBoard::simulate(const ChallengeOccurrence& occurrence, UserId user) const {
    // The occurrence fills the upper half of the seed and the user the lower. The cast to 32 bits
    // keeps a negative guest id from overwriting the upper half: occurrence 3 and guest -1 give
    // 0x3FFFFFFFF.
    Random dice(static_cast<std::uint64_t>(occurrence.id) << 32 | static_cast<std::uint32_t>(user));
    const double winChance = dice.between(LEAST_WIN_CHANCE, MOST_WIN_CHANCE);
    Standing standing{.user = user, .reachedAt = occurrence.startsAt};
    while (standing.losses < CHALLENGE_MAX_LOSSES) {
        const Millis playedAt = standing.reachedAt + dice.integer(1, LONGEST_PAUSE_MINUTES) * MINUTE_MS;
        // Each call replays the games from the start and stops at the present or at the
        // occurrence's end. The dice must be drawn in the same order each time, or results already
        // shown would change.
        if (playedAt > std::min(now(), occurrence.endsAt))
            break;
        standing.reachedAt = playedAt;
        ++(dice.chance(winChance) ? standing.wins : standing.losses);
    }
    return standing;
}

std::string ChallengeBoard::nameOf(UserId user) {
    if (user > 0)
        return feature<Accounts>().get(user).name;
    const Value& guests = data("challenge")["guests"];
    // Guest -1 has index 0. With 10 first parts, guest -12 has index 11 and takes the second entry
    // of both lists.
    const std::size_t index = -user - 1;
    const std::size_t firsts = guests["first"].size();
    return guests["first"][index % firsts].asText() + guests["second"][index / firsts].asText();
}

}  // namespace brannoc::localserver
