#pragma once

// The ladder's seasons: it seats clans in groups, plays the residents' moves, and at a season's end pays out and lets
// each group's winner change places with the last of the group above (data/ladder.json).

#include "localserver/clans/Clans.h"
#include "localserver/ladder/WarBoard.h"
#include "localserver/ladder/WarSchedule.h"

namespace brannoc::localserver {

struct LadderSeason {
    /// The group's position, counted from 0; -1 for a clan that has none.
    int groupOf(ClanId clan) const;

    int number = 0;
    Millis startsAt = 0;
    Millis endsAt = 0;
    Millis residentsMovedAt = 0;
    std::vector<WarBoard> groups;
    /// The first group's ranking in the season before.
    std::vector<SeatedClan> champions;
    STORED_FIELDS(number, startsAt, endsAt, residentsMovedAt, groups, champions)
};

struct SeasonPrize {
    int season = 0;
    int chestId = 0;
    STORED_FIELDS(season, chestId)
};

/// A player's part in the war.
struct Warrior {
    /// `sector::NONE` leaves the choice to the board.
    int target() const { return aimsByHand ? manualTarget : sector::NONE; }

    // What they have done for this clan in this season.
    ClanId clan = 0;
    int season = 0;
    int score = 0;
    int battles = 0;
    bool aimsByHand = false;
    int manualTarget = sector::NONE;
    std::vector<SeasonPrize> prizes;
    STORED_FIELDS(clan, season, score, battles, aimsByHand, manualTarget, prizes)
};

class Ladder final : public Feature {
public:
    explicit Ladder(Server& server);

    const Value& rules() const { return data("ladder"); }
    /// Brought up to date: every clan that may play has a seat, and whatever was due has happened.
    const LadderSeason& season();
    /// The operator's, or else the one of the rules.
    WarSchedule schedule();
    SeasonClock clock();
    SeasonPhase phase() { return clock().phase(now()); }
    /// The clan's group as its members see it: -1 in training, and for a clan that waits for the next season.
    int shownGroup(ClanId clan);
    /// Refuses a player without a clan, or whose clan has no seat yet.
    const WarBoard& boardOf(UserId user);
    /// The same to change. Everybody on it is told.
    WarBoard& editBoardOf(UserId user);
    /// Its tally and target start afresh in another season or clan.
    Warrior& warrior(UserId user);

    /// Before a season ends, while it is still the current one.
    Hook<> seasonEnding;

private:
    struct Placing {
        int seasonNumber = 0;
        int group = 0;
        int position = 0;
        STORED_FIELDS(seasonNumber, group, position)
    };
    struct History {
        std::vector<Placing> placings;
        STORED_FIELDS(placings)
    };

    std::string setSchedule(const Arguments& arguments);
    /// Tells every player when the phase or the window changes.
    void watchSchedule();
    void seat(LadderSeason& season, const Clan& clan);
    void startNext(LadderSeason& season);
    void payOut(const LadderSeason& season, int group);
    void moveResidents(LadderSeason& season);
    void move(WarBoard& board, ClanId clan);
    bool isResident(ClanId clan);
    void announce(const WarBoard& board);
    void announceToAll();
    void addIdentity(ClanId clan, ClanRecord& record);

    Clans& _clans = feature<Clans>();
    /// While the season's end is being settled, it stays the current one.
    bool _ending = false;
    std::string _announcedSchedule;
    Documents<LadderSeason> _season{db(), "ladder_season"};
    Documents<WarSchedule> _schedules{db(), "ladder_schedule"};
    Documents<Warrior> _warriors{db(), "ladder_warrior"};
    Documents<History> _histories{db(), "ladder_history"};
};

}  // namespace brannoc::localserver
