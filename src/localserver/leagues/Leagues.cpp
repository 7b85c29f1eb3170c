/*
 * Sorts players into weekly groups, adds up their medals in a database table and moves them
 * between leagues when the week is over. Residents have no rows there: their league and score are
 * worked out afresh whenever a board is drawn up. The end of a week is noticed lazily, by a timer
 * and before each change of score, and the standings are then drawn once more as they were at its
 * close. Best results are kept apart from the table, in one history document per player.
 */
#include "localserver/leagues/Leagues.h"

#include <algorithm>

#include "battle/config/GameConfig.h"
#include "localserver/accounts/Accounts.h"
#include "localserver/chests/Chests.h"
#include "localserver/player/Residents.h"
#include "localserver/profiles/Profiles.h"
#include "protocol/Chests.h"
#include "protocol/Leaderboards.h"
#include "protocol/Leagues.h"
#include "protocol/ProfileAchievements.h"
#include "protocol/RewardSlots.h"

namespace brannoc::localserver {
namespace {

constexpr Millis PERIOD_MS = 7 * DAY_MS;
// The Unix epoch fell on a Thursday, so the first Monday came four days later.
constexpr Millis FIRST_MONDAY = 4 * DAY_MS;
constexpr std::size_t TOP_PLAYERS = 100;
/// The part of their week's score that residents begin with, so that no board is empty.
constexpr double HEAD_START = 0.1;

std::int64_t periodAt(Millis moment) {
    // Day 10 still belongs to period 0 and day 11 begins period 1.
    return (moment - FIRST_MONDAY) / PERIOD_MS;
}

}  // namespace

Leagues::Leagues(Server& server) : Feature(server) {
    db().define(
        "CREATE TABLE IF NOT EXISTS league_members (user INTEGER PRIMARY KEY, league INTEGER NOT NULL, "
        "period INTEGER NOT NULL, score INTEGER NOT NULL)");
    answer(REQ_USER_LEADERBOARD, CMD_UPDATE_USER_LEADERBOARD, &Leagues::answerGroup);
    answer(REQ_TOP_PLAYERS_LEADERBOARD, CMD_UPDATE_TOP_PLAYERS_LEADERBOARD, &Leagues::answerTopPlayers);
    command("league USER [name=LEAGUE] [score=N]", "Sets a player's league, or their score of this week.",
            &Leagues::setStanding);

    // The minute timer is not enough by itself: the server may have been off, or its clock moved,
    // across the end of a week.
    on(hooks().started, &Leagues::endPeriodIfDue);
    on(hooks().clockAdvanced, &Leagues::endPeriodIfDue);
    every(MINUTE_MS, &Leagues::endPeriodIfDue);
    on(hooks().battleFinished, [this](const BattleReport& report) {
        for (const BattleParticipant& participant : report.participants) {
            if (!participant.isBot() && participant.medals > 0)
                addScore(participant.user, participant.medals);
        }
    });
    on(feature<Profiles>().honouring, &Leagues::describeHistory);
    on(feature<Profiles>().filling,
       [this](UserId viewer, UserId user, ProfileRecord& profile) { profile.league = leagueSeenBy(viewer, user); });
}

TypedObject Leagues::answerGroup(const Request& request) {
    // Adds nothing, but settles a week that has ended and gives a newcomer a row in league 0. The
    // league has to be read after this, as settling may change it.
    addScore(request.user, 0);
    const int league = leagueOf(request.user);
    const std::int64_t period = periodAt(now());
    const Millis start = FIRST_MONDAY + period * PERIOD_MS;
    LeagueBoard board{.league = std::string(LEAGUE_NAMES.at(league)),
                      .groupId = league + 1,
                      .remainingSeconds = secondsUntil(start + PERIOD_MS, now())};
    for (const Standing& standing : standings(league, period, static_cast<double>(now() - start) / PERIOD_MS))
        board.entries.push_back({.player = feature<Profiles>().card(standing.user), .score = standing.score});
    return leagueBoardDocument(board);
}

TypedObject Leagues::answerTopPlayers(const Request& request) {
    std::vector<UserId> users = feature<Profiles>().ranking();
    users.resize(std::min(users.size(), TOP_PLAYERS));
    std::vector<LeaderboardRow> rows;
    for (const UserId user : users) {
        rows.push_back({.player = feature<Profiles>().card(user),
                        .rank = static_cast<int>(rows.size()) + 1,
                        .league = std::string(leagueSeenBy(request.user, user))});
    }
    return topPlayersDocument(rows);
}

void Leagues::describeHistory(UserId user, ProfileAchievements& achievements) {
    const History& history = _histories.get(user);
    // Walks the names in order of league, where the map would give them alphabetically. Leagues
    // without a finished week are left out.
    for (const std::string_view league : LEAGUE_NAMES) {
        const auto found = history.leagues.find(std::string(league));
        if (found == history.leagues.end())
            continue;
        const Record& record = found->second;
        achievements.leagues.push_back({.league = std::string(league),
                                        .bestRank = record.bestRank,
                                        .bestScore = static_cast<double>(record.bestScore),
                                        .championships = static_cast<double>(record.championships),
                                        .topThreeFinishes = static_cast<double>(record.topThree),
                                        .topTenFinishes = static_cast<double>(record.topTen),
                                        .cyclesCompleted = static_cast<double>(record.cycles),
                                        .recordedSince = isoText(record.since)});
    }
}

std::string Leagues::setStanding(const Arguments& arguments) {
    const UserId user = feature<Accounts>().named(arguments.text(0));
    require(!feature<Residents>().contains(user), "A resident's league follows from their medals.");
    // Makes sure that there is a row, without which the UPDATE below would change nothing.
    addScore(user, 0);
    // An option that is left out keeps the present league or score; a negative score becomes 0.
    const auto league = std::ranges::find(LEAGUE_NAMES, arguments.option("name", LEAGUE_NAMES.at(leagueOf(user))));
    require(league != LEAGUE_NAMES.end(), "There is no such league.");
    const int held = static_cast<int>(db().number("SELECT score FROM league_members WHERE user = ?", user));
    const int score = std::max(0, arguments.numberOption("score", held));
    db().run("UPDATE league_members SET league = ?, score = ? WHERE user = ?", league - LEAGUE_NAMES.begin(), score,
             user);
    return concat(*league, " ", score);
}

void Leagues::addScore(UserId user, int score) {
    // Must come first: settling sets scores to 0, so points added to a row of the old week would
    // count there and then be wiped.
    endPeriodIfDue();
    // A first score enters league 0. For a known player the insert conflicts on the user, and just
    // the score grows; league and period stay.
    db().run(
        "INSERT INTO league_members VALUES (?, 0, ?, ?) ON CONFLICT (user) DO UPDATE SET score = score + "
        "excluded.score",
        user, periodAt(now()), score);
}

int Leagues::leagueOf(UserId person) {
    return static_cast<int>(db().number("SELECT league FROM league_members WHERE user = ?", person));
}

std::string_view Leagues::leagueSeenBy(UserId viewer, UserId user) {
    const std::vector<UserId>& residents = feature<Residents>().all();
    // A person who is not a resident gives an index equal to the size of the list, and has a
    // stored league.
    const int index = static_cast<int>(std::ranges::find(residents, user) - residents.begin());
    if (index == std::ssize(residents))
        return LEAGUE_NAMES.at(leagueOf(user));

    const int own = leagueOf(viewer);
    // Spreads the residents evenly over the leagues by their place in the list. The viewer's
    // rivals are then put in the viewer's league, and the others are kept out of it. With 100
    // residents, 10 rivals and a TOP_LEAGUE of 4, a viewer in league 2 has rivals 45 to 54;
    // resident 40 has home 2 but is shown in league 1, and resident 58 in league 3.
    const int home = index * (TOP_LEAGUE + 1) / static_cast<int>(residents.size());
    // Never true for league 0, whose first rival is 0, so own - 1 stays in range. In the top
    // league the rivals reach to the end of the list, which does the same for own + 1.
    if (index < firstRival(own))
        return LEAGUE_NAMES.at(std::min(home, own - 1));
    const bool isRival = index < firstRival(own) + data("community")["league"]["rivals"].asInt();
    return LEAGUE_NAMES.at(isRival ? own : std::max(home, own + 1));
}

int Leagues::firstRival(int league) const {
    const int spare =
        static_cast<int>(feature<Residents>().all().size()) - data("community")["league"]["rivals"].asInt();
    // Slides a window of rivals along the list, from its start for league 0 to its end for the top
    // league. With 90 to spare and a TOP_LEAGUE of 4 the windows start at 0, 22, 45, 67 and 90.
    // This needs at least as many residents as rivals.
    return league * spare / TOP_LEAGUE;
}

std::vector<Leagues::Standing> Leagues::standings(int league, std::int64_t period, double progress) {
    std::vector<Standing> group;
    for (const Row& row : db().query("SELECT user, score FROM league_members WHERE league = ? ORDER BY user", league))
        group.push_back({row.integer(0), row.integer(1)});

    const Value& rules = data("community")["league"];
    const double bestScore = rules["bestScore"].asNumber() + league * rules["bestScorePerLeague"].asNumber();
    // The seed depends on period and league alone, so each call within a week draws the same zeal
    // for a rival, and their score just grows with progress. Another draw in the loop would
    // reshuffle the boards in mid-week.
    Random dice(static_cast<std::uint64_t>(period) * LEAGUE_NAMES.size() + league);
    for (int rival = 0; rival < rules["rivals"].asInt(); ++rival) {
        // Squared, since few players are keen.
        const double zeal = dice.unit();
        // With a best score of 1000 and a zeal of 0.5, a rival begins the week at 25, has 137 at
        // half time and ends at 250.
        const double score = bestScore * zeal * zeal * (HEAD_START + (1 - HEAD_START) * progress);
        group.push_back({feature<Residents>().all().at(firstRival(league) + rival), static_cast<int>(score)});
    }
    // People were added first, and a stable sort leaves them ahead of residents with the same
    // score.
    std::ranges::stable_sort(group, std::greater(), &Standing::score);
    return group;
}

// Weeks that pass while the server is off count as one, so that a holiday costs one league at most.
void Leagues::endPeriodIfDue() {
    const std::int64_t current = periodAt(now());
    // All groups are drawn up before any is settled. Settling moves people into other leagues,
    // where they would otherwise be ranked a second time.
    std::map<int, std::vector<Standing>> groups;
    for (const Row& row :
         db().query("SELECT league, MIN(period) FROM league_members WHERE period < ? GROUP BY league", current))
        groups[row.integer(0)] = standings(row.integer(0), row.int64(1), 1);
    for (const auto& [league, group] : groups)
        settle(league, group);
}

void Leagues::settle(int league, const std::vector<Standing>& group) {
    const battle::LeaderboardConfig& rules = config().progress().leaderboardConfig;
    const LeagueGroup zones{league, static_cast<int>(group.size()), rules.promotionRatio, rules.demotionRatio};
    for (int place = 0; place < zones.size; ++place) {
        const auto [user, score] = group[place];
        if (feature<Residents>().contains(user))
            continue;
        // Done for those without a score too, since a row left in the old period would be found
        // due again at the next check.
        db().run("UPDATE league_members SET league = ?, period = ?, score = 0 WHERE user = ?",
                 zones.leagueAfter(place, score), periodAt(now()), user);
        // Whoever scored nothing gets neither a history entry nor a chest.
        if (score == 0)
            continue;

        const int rank = place + 1;
        // A new record starts with this rank, because the default of 0 would win every comparison
        // for the best rank.
        Record& record =
            _histories.edit(user)
                .leagues.try_emplace(std::string(LEAGUE_NAMES.at(league)), Record{.bestRank = rank, .since = now()})
                .first->second;
        // The comparisons add 0 or 1, so a first place counts as a championship, a top three and a
        // top ten finish at once.
        record = {std::min(record.bestRank, rank),
                  std::max(record.bestScore, score),
                  record.championships + (rank == 1),
                  record.topThree + (rank <= 3),
                  record.topTen + (rank <= 10),
                  record.cycles + 1,
                  record.since};
        // Places beyond the configured rewards earn nothing, and rewards other than chests are
        // passed over.
        if (zones.leads(place, score) && place < std::ssize(rules.leaderRewards) &&
            rules.leaderRewards[place].type == battle::GiftType::Chest) {
            feature<Chests>().give(user, CHEST_SLOT_LEADERBOARD, rules.leaderRewards[place].chestID);
            send(user, CMD_SET_USER_CHESTS, feature<Chests>().list(user));
        }
    }
}

}  // namespace brannoc::localserver
