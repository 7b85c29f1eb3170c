#pragma once

// The weekly leagues. The people of a league form one group with the residents of about that strength, and score the
// medals that they win. When the week ends the leaders rise and earn chests, and the last fall.

#include "localserver/Feature.h"
#include "protocol/Leagues.h"
#include "protocol/ProfileAchievements.h"

namespace brannoc::localserver {

class Leagues final : public Feature {
public:
    explicit Leagues(Server& server);

    /// The name of the league that a person plays in this week.
    std::string_view leagueName(UserId person) { return LEAGUE_NAMES.at(leagueOf(person)); }

private:
    struct Standing {
        UserId user = 0;
        int score = 0;
    };
    struct Record {
        int bestRank = 0;
        int bestScore = 0;
        int championships = 0;
        int topThree = 0;
        int topTen = 0;
        int cycles = 0;
        Millis since = 0;
        STORED_FIELDS(bestRank, bestScore, championships, topThree, topTen, cycles, since)
    };
    struct History {
        std::map<std::string, Record> leagues;
        STORED_FIELDS(leagues)
    };

    TypedObject answerGroup(const Request& request);
    TypedObject answerTopPlayers(const Request& request);
    void describeHistory(UserId user, ProfileAchievements& achievements);
    std::string setStanding(const Arguments& arguments);

    void addScore(UserId user, int score);
    int leagueOf(UserId person);
    /// A resident fills the groups of several leagues, and so is in the viewer's own whenever they are its rival.
    std::string_view leagueSeenBy(UserId viewer, UserId user);
    int firstRival(int league) const;
    /// In the order of rank, when `progress` of the period has passed.
    std::vector<Standing> standings(int league, std::int64_t period, double progress);

    void endPeriodIfDue();
    void settle(int league, const std::vector<Standing>& group);

    Documents<History> _histories{db(), "league_history"};
};

}  // namespace brannoc::localserver
