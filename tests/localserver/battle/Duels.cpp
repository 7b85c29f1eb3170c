/*
 * Plays whole battles between bots on a simulated clock and averages what happened in them into a
 * Record. The plan makers draft or build the seats; play runs a Referee over each plan in steps of
 * 100 ms, while a Tally watches the match turn by turn and a lesson's dialogues are closed for the
 * pupil. The first fighter of the first team is the one measured, so a plan must seat it there.
 * Plans and battle seeds draw from one shared random source, so the results depend on the seed and
 * on the order of the calls.
 */
#include "localserver/battle/Duels.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "battle/config/ConfigCheck.h"
#include "localserver/battle/Draft.h"
#include "localserver/battle/Referee.h"
#include "localserver/tutorial/Lesson.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "support/CollectibleCards.h"

namespace brannoc::localserver {
namespace {

constexpr int ARENAS = 12;
// The clients' copy of the lessons' steps, seen from the data folder.
constexpr char TUTORIAL_DOCUMENT[] = "../asset/crucial/tutorial_steps";
// How long a newcomer takes over each of the mentor's dialogues.
constexpr Millis READING_TIME = 3 * SECOND_MS;

/// Counts the turns in which the measured player, the first one, and their rivals hurt anyone on another team, and
/// those in which the measured player played no card; and from how far the measured player shot.
class Tally {
public:
    // The totals start at zero, so the first turn to close is credited with all the damage dealt
    // until then.
    explicit Tally(Match& match) : _dealt(match.fighters().size(), 0.0) {}

    // Must be called after each update of the referee. It notices the end of a turn by the change
    // of the turn number, or by the end of the battle, which has no next turn to reveal it.
    void take(Match& match) {
        if (match.phase.state == battle::BattleState::Aiming)
            _range = rangeOf(match);
        _hasShot |= match.phase.state == battle::BattleState::Shooting;
        // Once the battle is over the last turn has been closed, and further calls must not count
        // it again.
        if (_isClosed || (match.phase.turn == _turn && !isOver(match)))
            return;
        _isClosed = isOver(match);
        // The turn is 0 until the first one has been seen, and there is nothing to close yet.
        if (_turn > 0)
            closeTurn(match);
        _turn = match.phase.turn;
    }
    double hitShare(bool measured) const { return _turns == 0 ? 0 : (measured ? _hits : _rivalHits) / _turns; }
    // Divides by all closed turns, also those that closeTurn does not judge for a lost shot.
    double lostShare() const { return _turns == 0 ? 0 : _lostTurns / _turns; }

    double heaviestBlow = 0;
    // One band more than there are bounds, for the distances beyond the last of them.
    std::array<double, Duels::RANGE_BOUNDS.size() + 1> turnsAtRange{};
    std::array<double, Duels::RANGE_BOUNDS.size() + 1> hitsAtRange{};

private:
    static bool isOver(const Match& match) { return match.phase.state == battle::BattleState::Finished; }

    /// The band of the distance to the nearest living enemy.
    static std::size_t rangeOf(Match& match) {
        Fighter& measured = match.fighters().front();
        // With no living enemy the distance stays at the maximum, which falls in the last band.
        double nearest = std::numeric_limits<double>::max();
        for (const Fighter* enemy : match.livingEnemies(measured))
            nearest = std::min(nearest, std::abs(match.tank(*enemy).x() - match.tank(measured).x()));
        // The count of bounds exceeded is the band: 700 is over 600 but not over 900, so it gives
        // 1, while exactly 600 gives 0.
        return static_cast<std::size_t>(
            std::ranges::count_if(Duels::RANGE_BOUNDS, [&](double bound) { return nearest > bound; }));
    }

    // The fighters' damage and shots are running totals, so what happened in a turn is the
    // difference from the totals kept at the last close.
    void closeTurn(Match& match) {
        const std::vector<Fighter>& fighters = match.fighters();
        double rivals = 0;
        bool hasHit = false;
        for (std::size_t i = 0; i < fighters.size(); ++i) {
            // Stores the new total and yields the old one in a single step, for teammates too,
            // though their damage is counted on neither side.
            const double dealt = std::exchange(_dealt[i], fighters[i].damage);
            if (i == 0)
                hasHit = fighters[i].damage > dealt;
            else if (fighters[i].team != fighters[0].team)
                rivals += fighters[i].damage - dealt;
        }
        _hits += hasHit;
        _rivalHits += rivals > 0;
        // The blow is the sum of what all the rivals dealt in the turn, not the largest single
        // hit.
        heaviestBlow = std::max(heaviestBlow, rivals);
        ++_turns;
        // A turn that the measured player did not live through, or that the clock cut short, is not theirs to lose.
        const int shots = std::exchange(_shots, fighters[0].shots);
        // _hadDied still tells of the end of the turn before, as it is updated only below. The
        // shooting flag is cleared here for the next turn, and an unchanged count of shots means
        // that no card was played.
        if (!_hadDied && std::exchange(_hasShot, false))
            _lostTurns += fighters[0].shots == shots;
        _hadDied = !match.isAlive(fighters[0]);
        turnsAtRange.at(_range) += 1;
        hitsAtRange.at(_range) += hasHit;
    }

    // Damage totals at the last close, indexed like match.fighters(), whose order must therefore
    // hold through the battle.
    std::vector<double> _dealt;
    int _turn = 0;
    bool _isClosed = false;
    double _turns = 0;
    double _hits = 0;
    double _rivalHits = 0;
    double _lostTurns = 0;
    int _shots = 0;
    bool _hadDied = false;
    bool _hasShot = false;
    std::size_t _range = 0;
};

/// The share of its health that a team has left.
double healthShare(Match& match, int team) {
    double health = 0;
    double most = 0;
    for (const Fighter& fighter : match.fighters()) {
        if (fighter.team != team)
            continue;
        // Health below zero counts as zero, or a wrecked tank would eat into its teammates' share.
        // Tanks at 50 and -20 of 100 each give 50 / 200, a quarter.
        health += std::max(0.0, match.tank(fighter).health());
        most += match.tank(fighter).maxHealth();
    }
    return most == 0 ? 0 : health / most;
}

/// How far the winning team ended ahead of the best of the others, in shares of full health.
double marginOf(Match& match, int winner) {
    double nextBest = 0;
    for (const Fighter& fighter : match.fighters()) {
        if (fighter.team != winner)
            nextBest = std::max(nextBest, healthShare(match, fighter.team));
    }
    // A team can win with less health than another, for instance 0.3 against 0.5; the margin is
    // then 0, not negative.
    return std::max(0.0, healthShare(match, winner) - nextBest);
}

/// Closes the mentor's dialogues of a lesson, a while after each comes up, as the pupil's client would.
void readDialogues(Match& match, BattleScript* script, Millis now, std::optional<Millis>& readUntil) {
    // The cast gives null for a battle without a script and for a script that is no lesson, and
    // both end up clearing the deadline.
    auto* const lesson = dynamic_cast<Lesson*>(script);
    const std::optional<TypedObject> dialogue = lesson ? lesson->unreadDialogue() : std::nullopt;
    if (!dialogue) {
        readUntil.reset();
    } else if (!readUntil) {
        readUntil = now + READING_TIME;
    } else if (now >= *readUntil) {
        // The first call that sees a dialogue only sets the deadline: one seen at 500 is closed at
        // 3500. Clearing the deadline afterwards gives the next dialogue its full reading time.
        lesson->takeCompletion(match, match.fighters().front(), *dialogue);
        readUntil.reset();
    }
}

}  // namespace

// Adds field by field, so that several records can be summed and then scaled by one over their
// number to get the mean. A new field must be added here, in operator* and in play.
Duels::Record& Duels::Record::operator+=(const Record& other) {
    winShare += other.winShare;
    turns += other.turns;
    minutes += other.minutes;
    hits += other.hits;
    rivalHits += other.rivalHits;
    heaviestBlow += other.heaviestBlow;
    unsettled += other.unsettled;
    lostTurns += other.lostTurns;
    collisions += other.collisions;
    const auto add = [](auto& to, const auto& from) { std::ranges::transform(to, from, to.begin(), std::plus()); };
    add(turnsAtRange, other.turnsAtRange);
    add(hitsAtRange, other.hitsAtRange);
    add(lossesByMargin, other.lossesByMargin);
    add(winsByMargin, other.winsByMargin);
    return *this;
}

Duels::Record Duels::Record::operator*(double share) const {
    Record scaled = *this;
    for (double* each : {&scaled.winShare, &scaled.turns, &scaled.minutes, &scaled.hits, &scaled.rivalHits,
                         &scaled.heaviestBlow, &scaled.unsettled, &scaled.lostTurns, &scaled.collisions})
        *each *= share;
    // The arrays by range and by margin differ in length, hence in type, and cannot share one list
    // of pointers.
    for (auto* each : {&scaled.turnsAtRange, &scaled.hitsAtRange})
        std::ranges::for_each(*each, [&](double& value) { value *= share; });
    for (auto* each : {&scaled.lossesByMargin, &scaled.winsByMargin})
        std::ranges::for_each(*each, [&](double& value) { value *= share; });
    return scaled;
}

Duels::Duels(std::uint64_t seed)
    : _config(battle::loadGameConfig(defaultPackageFolder() + "/data")),
      _settings(data("battles"), data("bots")),
      _arenas(data("arenas")),
      _bots(data("bots")),
      _random(seed) {}

// Reads and parses the file anew on each call. The name is joined to the data folder as a path,
// which is how the tutorial document outside that folder is reached.
Value Duels::data(std::string_view name) {
    return parseJson(readFile(concat(defaultPackageFolder(), "/data/", name, ".json")));
}

// Each figure is divided by the number of battles as it is added, so the record holds means from
// the start.
Duels::Record Duels::play(int battles, const std::function<BattlePlan()>& arrange) {
    Record record;
    for (int id = 0; id < battles; ++id) {
        Millis now = 0;
        // The venue's clock reads `now` by reference, so the loop below moves the referee's time
        // just by adding to it.
        const Venue venue = this->venue([&] { return now; });
        BattlePlan plan = arrange();
        // Both this and the script must be taken before the plan is moved into the referee. The
        // shared pointer also keeps the script alive for readDialogues.
        const bool hasHand = std::ranges::any_of(plan.teams, [](const std::vector<Seat>& team) {
            return std::ranges::any_of(team, [](const Seat& seat) { return seat.bot && seat.bot->hand; });
        });
        const std::shared_ptr<BattleScript> script = plan.script;
        int winner = Verdict::DRAW;
        Referee referee(id, std::move(plan), venue, _random.next(), [&](const Verdict& verdict) {
            winner = verdict.winner;
            // The verdict comes through this callback, and the winner is kept for the margin
            // worked out after the battle.
            record.winShare += (winner == 0 ? 1 : winner == Verdict::DRAW ? 0.5 : 0) / battles;
            return TypedObject();
        });
        Tally tally(referee.match());
        std::optional<Millis> readUntil;
        for (; !referee.isFinished(); now += 100) {
            // The referee goes first, so that the tally sees the state of this step before a
            // dialogue is closed.
            referee.update();
            tally.take(referee.match());
            readDialogues(referee.match(), script.get(), now, readUntil);
        }
        const int turns = referee.match().phase.turn;
        record.turns += static_cast<double>(turns) / battles;
        // A seat with a hand spends its thinking time on the battle's own clock, so nothing is
        // added. Otherwise 10 turns add 70 seconds.
        const Millis thinking = hasHand ? 0 : turns * THINKING_PER_TURN;
        record.minutes += static_cast<double>(now + thinking) / MINUTE_MS / battles;
        record.hits += tally.hitShare(true) / battles;
        record.rivalHits += tally.hitShare(false) / battles;
        record.heaviestBlow += tally.heaviestBlow / battles;
        // More than one team still alive at the end marks the battle as unsettled, whoever was
        // named the winner.
        record.unsettled += referee.match().field().livingTeams().size() > 1 ? 1.0 / battles : 0;
        record.lostTurns += tally.lostShare() / battles;
        record.collisions += referee.match().fighters().front().collisions / static_cast<double>(battles);
        for (std::size_t range = 0; range < tally.turnsAtRange.size(); ++range) {
            record.turnsAtRange.at(range) += tally.turnsAtRange.at(range) / battles;
            record.hitsAtRange.at(range) += tally.hitsAtRange.at(range) / battles;
        }
        if (winner != Verdict::DRAW) {
            const double margin = marginOf(referee.match(), winner);
            // A margin of 0.6 gives 2.4 and so quarter 2; a full margin of 1 would give 4 and is
            // held to the last index, 3. Draws enter neither array.
            const auto quarter = static_cast<std::size_t>(std::min(MARGIN_QUARTERS - 1.0, margin * MARGIN_QUARTERS));
            (winner == 0 ? record.winsByMargin : record.lossesByMargin).at(quarter) += 1.0 / battles;
        }
    }
    return record;
}

Venue Duels::venue(std::function<Millis()> now) const {
    return {_config, _settings, _arenas, std::move(now), [](UserId) { return false; }, {}};
}

BattlePlan Duels::against(Seat seat, std::string_view modeId) {
    BotRoster bots = roster();
    // The mode must be one that the settings know, as the result of findMode is dereferenced
    // unchecked.
    BattlePlan plan = draftBattle(*_config, *_settings.findMode(modeId), {{seat}}, bots);
    // Bots alone spend about half of a person's time, so they are given half of the limit.
    if (!seat.bot || !seat.bot->hand)
        plan.timeLimit /= 2;
    return plan;
}

BattlePlan Duels::newcomerDuel(int medals) {
    Seat seat = newcomer();
    seat.medals = medals;
    return against(seat);
}

BattlePlan Duels::lesson(std::string_view name) {
    const TutorialSectionRecord section = readTutorialSection(data(TUTORIAL_DOCUMENT), name);
    BattlePlan plan = against(newcomer(), section.gameMode);
    // Works on the drafted plan in place, so the draft must come first. The same name picks the
    // section in both tutorial documents.
    arrangeLesson(plan, std::string(name), data("tutorial")[name], section, data("arenas")["terrains"]);
    return plan;
}

Seat Duels::starter(BotStyle style) {
    const Value starter = data("starter");
    const Value& tank = starter["tank"];
    // A veteran gets this user id too; evenDuel gives its copied rival another, to tell the two
    // apart.
    Seat seat{.user = -100,
              .tank = {{tank["base"].asText()}, {tank["cannon"].asText()}, {tank["hero"].asText()}},
              .bot = style};
    for (const std::string& id : starter["deck"].asTexts())
        seat.deck.push_back({id});
    return seat;
}

Seat Duels::veteran(int medals) {
    Seat seat = roster().recruit(medals, 5);
    seat.user = -100;
    return seat;
}

/// Two bots alike but for what `differ` changes in them, at one level on any arena. The one to measure comes first.
BattlePlan Duels::evenDuel(int level, double skill, const std::function<void(Seat&, Seat&)>& differ) {
    Seat seat = starter({.skill = skill});
    Seat rival = seat;
    rival.user = -1;
    differ(seat, rival);
    // Levels are set after `differ` has run, so that the cards and heroes it put in get the same
    // level as the rest.
    for (Seat* each : {&seat, &rival}) {
        for (battle::PartChoice* part : {&each->tank.base, &each->tank.cannon, &each->tank.hero})
            part->level = level;
        for (battle::WeaponChoice& card : each->deck)
            card.level = level;
    }
    return {.arena = _random.integer(1, ARENAS), .teams = {{seat}, {rival}}, .timeLimit = 4 * MINUTE_MS};
}

BattlePlan Duels::weaponDuel(const std::string& weapon, int level, double skill) {
    return evenDuel(level, skill, [&](Seat& seat, Seat& rival) {
        std::vector<std::string> others = collectibleIds(*_config, battle::CardKind::Weapon);
        // The measured weapon is taken out first, so that the rival cannot draw it. At least three
        // others must remain for the deck below.
        std::erase(others, weapon);
        _random.shuffle(others);
        // The starter's three cards hold the same places in both decks, so the duels differ only
        // in the cards between them.
        seat.deck = {{weapon}, {"shell"}, {weapon}, {"triple_shot"}, {weapon}, {"heavy_shell"}};
        rival.deck = {{others[0]}, {"shell"}, {others[1]}, {"triple_shot"}, {others[2]}, {"heavy_shell"}};
    });
}

BattlePlan Duels::heroDuel(const std::string& hero, int level, double skill) {
    return evenDuel(level, skill, [&](Seat& seat, Seat& rival) {
        std::vector<std::string> others = collectibleIds(*_config, battle::CardKind::Hero);
        std::erase(others, hero);
        // Having no hero is one of the choices for the rival, added after the measured hero has
        // been removed.
        others.push_back(battle::NO_HERO_ID);
        seat.tank.hero = {hero};
        rival.tank.hero = {_random.pick(others)};
    });
}

}  // namespace brannoc::localserver
