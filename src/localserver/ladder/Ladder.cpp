/*
 * Moves the war's season forward on demand: `season` settles whatever has fallen due since the
 * last call, and a timer calls it as well, so that time passes without players. Nearly all access
 * goes through it before a board or phase is read, because `clock` and `phase` work on the stored
 * season as it stands. When a season is over, listeners hear of it first, then prizes and placings
 * are recorded, and then the groups are rebuilt from the rankings. Clients are not sent the new
 * state but a push that asks them to refresh.
 */
#include "localserver/ladder/Ladder.h"

#include <algorithm>

#include "protocol/ClanRecords.h"
#include "protocol/Clans.h"
#include "protocol/Ladder.h"

namespace brannoc::localserver {
namespace {

constexpr char CURRENT[] = "current";
constexpr Millis SCHEDULE_WATCH_INTERVAL = MINUTE_MS;

/// Raises a flag for as long as it lives.
class Raised {
public:
    // The destructor lowers the flag even when a listener throws, so a failed season's end can be
    // tried again.
    explicit Raised(bool& flag) : _flag(flag) { _flag = true; }
    Raised(const Raised&) = delete;
    Raised& operator=(const Raised&) = delete;
    ~Raised() { _flag = false; }

private:
    bool& _flag;
};

}  // namespace

// Takes the first board that knows the clan, so a clan must be seated on one board at most.
// Disbanded clans are still found, since they keep their entry.
int LadderSeason::groupOf(ClanId clan) const {
    const auto found = std::ranges::find_if(groups, [clan](const WarBoard& board) { return board.find(clan); });
    return found != groups.end() ? static_cast<int>(found - groups.begin()) : -1;
}

Ladder::Ladder(Server& server) : Feature(server) {
    on(_clans.describing, &Ladder::addIdentity);
    on(_clans.disbanded, [this](ClanId clan) {
        if (const int group = _season.get(CURRENT).groupOf(clan); group >= 0) {
            WarBoard& board = _season.edit(CURRENT).groups[group];
            // The clan stays on the board as inactive, and payouts and the next season's seating
            // pass over it. They rely on this mark, since they use the clan of an active contender
            // without checking that it exists.
            board.find(clan)->active = false;
            ++board.revision;
        }
    });
    command("end-season", "Ends the territory map's season now.", [this](const Arguments&) {
        // Twice on purpose: the first call settles what is due in the running season, and the one
        // below finds the end reached and starts the next. Ending season 4 thus answers "season
        // 5".
        season();
        _season.edit(CURRENT).endsAt = now();
        return concat("season ", season().number);
    });
    command("ladder-schedule [war=FROM-UNTIL] [training=HOURS] [settling=HOURS] [late=seat|wait]",
            "Sets the war's daily hours (UTC), the first and last hours of each season, and whether clans founded "
            "after training wait for the next season.",
            &Ladder::setSchedule);
    command("map-evict USER", "Takes all land from a player's clan, which must then win back its home.",
            [this](const Arguments& arguments) {
                const UserId user = feature<Accounts>().named(arguments.text(0));
                const ClanId clan = _clans.membership(user).clan;
                editBoardOf(user).evict(clan);
                return concat(_clans.find(clan)->name, " holds no land");
            });
    // The timer alone would notice a moved clock up to a minute late.
    on(hooks().clockAdvanced, &Ladder::watchSchedule);
    every(SCHEDULE_WATCH_INTERVAL, [this] { watchSchedule(); });
}

const LadderSeason& Ladder::season() {
    const LadderSeason& current = _season.get(CURRENT);
    // Listeners of `seasonEnding` may ask for the season themselves. Without this they would start
    // its end again, without end.
    if (_ending)
        return current;
    // A season of default values ends at 0, so it counts as over at once and season 1 follows.
    if (now() >= current.endsAt) {
        {
            const Raised ending(_ending);
            seasonEnding();
        }
        startNext(_season.edit(CURRENT));
    }
    // Clans founded later get a seat right away, or, if the rules make them wait, during training
    // alone. The others are seated by `startNext`.
    if (!schedule().lateClansWait || phase() == SeasonPhase::Training) {
        for (const ClanId clan : _clans.all()) {
            if (current.groupOf(clan) < 0)
                seat(_season.edit(CURRENT), *_clans.find(clan));
        }
    }
    const Millis movesUntil = std::min(now(), clock().settlingStartsAt());
    // The same test as in the loop of `moveResidents`, made here so that the season is opened for
    // change only when a move is due.
    if (movesUntil >= current.residentsMovedAt + rules()["residentMoveHours"].asInt() * HOUR_MS)
        moveResidents(_season.edit(CURRENT));
    return current;
}

WarSchedule Ladder::schedule() {
    if (const WarSchedule* set = _schedules.find(CURRENT))
        return *set;
    const Value& rules = this->rules();
    return {.warFromHour = rules["warHours"][0].asInt(),
            .warUntilHour = rules["warHours"][1].asInt(),
            .trainingHours = rules["trainingHours"].asInt(),
            .settlingHours = rules["settlingHours"].asInt(),
            .lateClansWait = rules["lateClansWait"].asBool()};
}

SeasonClock Ladder::clock() {
    const LadderSeason& current = _season.get(CURRENT);
    // A season stored without a start gets one by counting back its length from its end.
    const Millis startsAt =
        current.startsAt > 0 ? current.startsAt : current.endsAt - rules()["seasonDays"].asInt() * DAY_MS;
    return {schedule(), startsAt, current.endsAt};
}

int Ladder::shownGroup(ClanId clan) {
    // Must come before `phase`, which would otherwise judge a season that may already be over.
    const int group = season().groupOf(clan);
    return phase() == SeasonPhase::Training ? -1 : group;
}

const WarBoard& Ladder::boardOf(UserId user) {
    const Clan* clan = _clans.clanOf(user);
    require(clan != nullptr, LadderRefusal::NoBattalion);
    const LadderSeason& current = season();
    const int group = current.groupOf(clan->id);
    // A clan without a seat is refused here, so the index below is never -1.
    require(group >= 0, LadderRefusal::Waiting);
    return current.groups[group];
}

WarBoard& Ladder::editBoardOf(UserId user) {
    // `boardOf` refuses those without a seat and brings the season up to date, which makes the
    // lookup below sure to find a group.
    announce(boardOf(user));
    LadderSeason& current = _season.edit(CURRENT);
    return current.groups.at(current.groupOf(_clans.membership(user).clan));
}

Warrior& Ladder::warrior(UserId user) {
    const int number = season().number;
    const ClanId clan = _clans.membership(user).clan;
    Warrior& warrior = _warriors.edit(user);
    // A change of clan or season resets score, battles and target, but prizes stay: a player who
    // changes clans in season 4 starts at 0 and keeps the chests from season 3.
    if (warrior.season != number || warrior.clan != clan)
        warrior = {.clan = clan, .season = number, .prizes = warrior.prizes};
    return warrior;
}

std::string Ladder::setSchedule(const Arguments& arguments) {
    // Starts from the schedule in force, so options that are not given keep their values. Nothing
    // is stored until all options have passed, so one bad option changes nothing.
    WarSchedule changed = schedule();
    for (const auto& [name, value] : arguments.options()) {
        if (name == "war") {
            // "18-22" splits at the first dash into 18 and 22. An hour of 24 is allowed as the
            // end, for a war that lasts until midnight.
            const std::size_t dash = value.find('-');
            require(dash != std::string::npos, "war=FROM-UNTIL, such as war=18-22");
            changed.warFromHour = Arguments::toNumber(value.substr(0, dash));
            changed.warUntilHour = Arguments::toNumber(value.substr(dash + 1));
            require(
                changed.warFromHour >= 0 && changed.warFromHour < changed.warUntilHour && changed.warUntilHour <= 24,
                "The war's hours run from 0 to 24, and it must open before it closes.");
        } else if (name == "training" || name == "settling") {
            const int hours = Arguments::toNumber(value);
            require(hours >= 0, "Hours cannot be negative.");
            (name == "training" ? changed.trainingHours : changed.settlingHours) = hours;
        } else {
            require(name == "late" && (value == "seat" || value == "wait"), "No such setting: " + name);
            changed.lateClansWait = value == "wait";
        }
    }
    _schedules.edit(CURRENT) = changed;
    // Tells players at once instead of at the next tick.
    watchSchedule();
    const WarWindow window = clock().window(now());
    // Counts to the end of an open window or to the start of the coming one, in whole minutes: 90
    // seconds show as 1 min.
    const Millis until = (window.open ? window.endsAt : window.startsAt) - now();
    return concat("season ", season().number, ": ", wireName(phase()), ", the war ",
                  window.open ? "closes in " : "opens in ", until / MINUTE_MS, " min");
}

void Ladder::watchSchedule() {
    // Calling `season` here is what lets it advance while nobody plays.
    const int number = season().number;
    const WarWindow window = clock().window(now());
    // Everything whose change players must hear of, in one string. When the war closes, `open`
    // turns from 1 to 0, the strings differ, and the push goes out once.
    std::string watched = concat(number, "|", wireName(phase()), "|", window.open, "|", window.startsAt);
    if (watched == _announcedSchedule)
        return;
    // The first look after a start has nothing to compare with, so it is remembered silently.
    const bool first = _announcedSchedule.empty();
    _announcedSchedule = std::move(watched);
    if (!first)
        announceToAll();
}

/// Residents leave seats free, so that a player's new clan finds rivals.
void Ladder::seat(LadderSeason& season, const Clan& clan) {
    const bool resident = isResident(clan.id);
    // With a limit of 3 for residents, a resident clan passes over a group that already has 3
    // contenders, while a player's clan may still take a seat there, up to `SEATS`. Inactive
    // contenders count as well.
    const std::size_t seats =
        resident ? static_cast<std::size_t>(rules()["residentClansPerGroup"].asInt()) : WarBoard::SEATS;
    const auto free =
        std::ranges::find_if(season.groups, [seats](const WarBoard& board) { return board.contenders.size() < seats; });
    // Adding a group can move the others in memory, so references to boards from before this call
    // must not be used after it.
    WarBoard& board = free != season.groups.end() ? *free : season.groups.emplace_back();
    board.seat(clan.id, clan.name);
    for (int moves = resident ? rules()["residentOpeningMoves"].asInt() : 0; moves > 0; --moves)
        move(board, clan.id);
}

void Ladder::startNext(LadderSeason& season) {
    std::vector<std::vector<SeatedClan>> rankings;
    for (int group = 0; group < std::ssize(season.groups); ++group) {
        // Payouts read the old boards and their members' tallies, so they come before the season
        // is replaced below.
        payOut(season, group);
        announce(season.groups[group]);
        std::vector<SeatedClan> ranking = season.groups[group].ranking();
        // A group left without active clans drops out, and those below it move up.
        std::erase_if(ranking, [](const SeatedClan& each) { return !each.active; });
        if (!ranking.empty())
            rankings.push_back(std::move(ranking));
    }
    // In the order of the fields: number, start, end, last residents' move, no groups yet,
    // champions. The champions are copied before the swaps below, so they keep the final order.
    season = {season.number + 1,
              now(),
              now() + rules()["seasonDays"].asInt() * DAY_MS,
              now(),
              {},
              rankings.empty() ? std::vector<SeatedClan>() : rankings.front()};

    // Groups A B C, D E F and G H become A B D, C E G and F H. A group of one is not swapped with
    // the one below, since its sole clan may just have come down and would fall two groups at
    // once.
    for (std::size_t group = 1; group < rankings.size(); ++group) {
        if (rankings[group - 1].size() > 1)
            std::swap(rankings[group - 1].back(), rankings[group].front());
    }
    for (const std::vector<SeatedClan>& ranking : rankings) {
        WarBoard& board = season.groups.emplace_back();
        for (const SeatedClan& contender : ranking)
            board.seat(contender.clan, _clans.find(contender.clan)->name);
    }
    // Those who waited for this season.
    for (const ClanId clan : _clans.all()) {
        if (season.groupOf(clan) < 0)
            seat(season, *_clans.find(clan));
    }
}

/// A chest by the clan's rank, to each member who has fought for it.
void Ladder::payOut(const LadderSeason& season, int group) {
    int rank = 0;
    for (const SeatedClan& contender : season.groups[group].ranking()) {
        if (!contender.active)
            continue;
        // `rank` indexes from 0 and then counts from 1: the winner of group 0 gets the first chest
        // and is recorded as group 1, position 1. Inactive clans take up no rank.
        const int chestId = rules()["chestsByRank"][static_cast<std::size_t>(rank++)].asInt();
        _histories.edit(contender.clan).placings.push_back({season.number, group + 1, rank});
        for (const UserId member : _clans.find(contender.clan)->members) {
            const Warrior& warrior = _warriors.get(member);
            // Read first and opened for change only for those who qualify. The tally must be of
            // this season and clan, so a member who fought for another clan gets nothing here. The
            // prize is noted, not handed out.
            if (warrior.season == season.number && warrior.clan == contender.clan && warrior.battles > 0)
                _warriors.edit(member).prizes.push_back({season.number, chestId});
        }
    }
}

/// Only while the war is on: not in training, nor once the scores are being settled.
void Ladder::moveResidents(LadderSeason& season) {
    const Millis interval = rules()["residentMoveHours"].asInt() * HOUR_MS;
    const SeasonClock clock = this->clock();
    const Millis until = std::min(now(), clock.settlingStartsAt());
    // Catches up on all steps missed and keeps the remainder: at an interval of 6 hours, 20 hours
    // after the last move bring three rounds, and the last 2 hours count towards the next.
    for (; season.residentsMovedAt + interval <= until; season.residentsMovedAt += interval) {
        // Steps in training are skipped but still move `residentsMovedAt` on, so they are not made
        // up for later. One that falls exactly on the end of training is skipped too.
        if (season.residentsMovedAt + interval <= clock.trainingEndsAt())
            continue;
        for (WarBoard& board : season.groups) {
            for (const SeatedClan& contender : board.contenders) {
                if (isResident(contender.clan))
                    move(board, contender.clan);
            }
        }
    }
}

/// Residents win two battles of three.
void Ladder::move(WarBoard& board, ClanId clan) {
    const bool wins = random().next() % 3 != 0;
    // A lost battle strikes the same target, with the points for a loss.
    board.strike(clan, board.autoTarget(clan), rules()[wins ? std::string_view("winPoints") : "lossPoints"].asInt());
}

bool Ladder::isResident(ClanId id) {
    const Clan* clan = _clans.find(id);
    // Judged by the first member alone. An empty or unknown clan is no resident.
    return clan && !clan->members.empty() && feature<Accounts>().get(clan->members.front()).resident;
}

void Ladder::announce(const WarBoard& board) {
    const TypedObject push = ladderPayloadFields(ladderUpdateDocument({.refreshRequired = true}));
    for (const UserId user : sessions().onlineUsers()) {
        // The push is built once and goes to online members of the clans on this board.
        if (board.find(_clans.membership(user).clan))
            send(user, CMD_KESH_MAP_UPDATE, push);
    }
}

void Ladder::announceToAll() {
    const TypedObject push = ladderPayloadFields(ladderUpdateDocument({.refreshRequired = true}));
    for (const UserId user : sessions().onlineUsers()) {
        // Includes clans that wait for a seat, and leaves out players without a clan.
        if (_clans.membership(user).clan != 0)
            send(user, CMD_KESH_MAP_UPDATE, push);
    }
}

void Ladder::addIdentity(ClanId clan, ClanRecord& record) {
    // Counted from 1 for display, so 0 stands for a clan without a seat.
    const int group = season().groupOf(clan) + 1;
    const std::vector<Placing>& placings = _histories.get(clan).placings;
    ClanLadderIdentity& identity = record.ladderIdentity.emplace();
    identity.currentGroup = group;
    int highest = group;
    for (const Placing& placing : placings) {
        highest = std::min(highest, placing.group);
        // Adds 1 for a first place in the first group, and 0 for any other placing.
        identity.championships += placing.group == 1 && placing.position == 1;
    }
    identity.highestGroup = highest;
    // Placings are stored oldest first, and the record lists the newest first.
    for (auto placing = placings.rbegin(); placing != placings.rend(); ++placing)
        identity.history.push_back({placing->seasonNumber, placing->group, placing->position});
}

}  // namespace brannoc::localserver
