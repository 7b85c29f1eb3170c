#include "localserver/battle/Referee.h"

#include <algorithm>
#include <numeric>

#include "battle/model/SyncedRandoms.h"
#include "localserver/battle/BattleMessages.h"
#include "localserver/battle/DamageCredit.h"
#include "localserver/battle/HeroRules.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Numbers.h"
#include "protocol/Battle.h"
#include "protocol/BattleOpening.h"
#include "protocol/BattleRewards.h"
#include "protocol/Matchmaking.h"
#include "protocol/ReplayFormat.h"
#include "protocol/Rooms.h"
#include "protocol/TurnActions.h"
#include "protocol/WorldState.h"

namespace brannoc::localserver {
namespace {

using battle::BattleState;

// Lets the curtain open before the first turn.
constexpr Millis OPENING_PAUSE = 700;
// For what was sent just before a deadline.
constexpr Millis DELIVERY_GRACE = 500;
// Long enough to read, when everybody fired while moving.
constexpr Millis SHORTEST_STATE = 600;
// A slow device shows the shots at half the speed, and then has this long to say so.
constexpr int SLOWEST_PLAYBACK = 2;
constexpr Millis PLAYBACK_GRACE = 3 * SECOND_MS;
// Clients stop taking input when their count runs out, so they are given one that does not.
constexpr Millis NO_DEADLINE = DAY_MS;
// The clock appears for the last stretch only.
constexpr Millis TIME_LIMIT_WARNING = 90 * SECOND_MS;
constexpr std::size_t RANDOMS_PER_TURN = 67;

std::vector<double> drawRandoms(Random& random) {
    std::vector<double> numbers(RANDOMS_PER_TURN);
    for (double& number : numbers)
        number = MathUtil::round(random.unit(), battle::SyncedRandoms::DECIMALS);
    return numbers;
}

/// Each team's sum of what its tanks count of something.
template <std::invocable<const Fighter&> Count>
std::vector<int> teamTotals(Match& match, Count count) {
    std::vector<int> totals(match.plan().teams.size());
    for (const Fighter& fighter : match.fighters())
        totals[static_cast<std::size_t>(fighter.team)] += count(fighter);
    return totals;
}

/// The teams that have the most of `totals` among `teams`.
std::vector<int> topOf(std::vector<int> teams, const std::vector<int>& totals) {
    const auto totalOf = [&](int team) { return totals[static_cast<std::size_t>(team)]; };
    const int most = totalOf(std::ranges::max(teams, {}, totalOf));
    std::erase_if(teams, [&](int team) { return totalOf(team) < most; });
    return teams;
}

}  // namespace

Referee::Referee(int id, BattlePlan plan, Venue venue, std::uint64_t seed, Settle settle)
    : _match(id, std::move(plan), std::move(venue), seed),
      _settle(std::move(settle)),
      _standing(_match.field().livingTeams()) {
    _frames.push_back({0, INIT_FRAME, battleData(_match)});
}

void Referee::update() {
    if (isFinished())
        return;
    // A surrender, the operator or the clock can decide a battle at any time, but shots in the air land first, and
    // the hits they made are shown for a moment.
    const bool mayDecide = _match.phase.state == BattleState::Scoring
                               ? _match.now() >= _match.phase.began + SHORTEST_STATE
                               : _match.phase.state != BattleState::Shooting;
    if (mayDecide) {
        if (const auto decided = verdict())
            return finish(*decided);
    }
    switch (_match.phase.state) {
        case BattleState::Moving: return isOver(updateBots()) ? beginAiming() : void();
        case BattleState::Aiming: return isOver(updateBots()) ? beginShooting() : void();
        case BattleState::Shooting: return haveAllSeenTheShots() ? beginScoring() : void();
        case BattleState::Scoring: break;
        default: return awaitPlayers();
    }
    if (!_isHurried && (_match.now() < _match.phase.deadline + DELIVERY_GRACE || _match.script().holdsState(_match)))
        return;
    const std::optional<Verdict> decided = verdict();
    return decided ? finish(*decided) : beginMoving();
}

TypedObject Referee::entryData(Fighter& fighter, bool resuming) {
    fighter.loadingState = _match.phase.serial;
    TypedObject data = battleData(_match);
    if (resuming) {
        data.merge(resumptionData(_match, fighter));
    } else if (std::ranges::count_if(_match.fighters(), &Fighter::isPlaying) > 1) {
        data.merge(startCountdown(_match));
    }
    if (!fighter.seat.attemptId.empty())
        data.merge(searchedEntryFields({fighter.seat.attemptId, _match.room()}));
    _match.script().describe(_match, data);
    return data;
}

void Referee::notePresence(Fighter& fighter) {
    const std::optional<int> loadedState = std::exchange(fighter.loadingState, std::nullopt);
    if (!loadedState)
        return;
    fighter.hasEntered = true;
    if (*loadedState != _match.phase.serial && _match.phase.state != BattleState::Shooting)
        _match.send(fighter, CMD_BATTLE_CHANGE_STATE,
                    isFinished() ? toldTo(fighter, _frames.back().payload) : announcement({}));
    _match.script().onArrived(_match, fighter);
}

void Referee::depart(Fighter& fighter, Departure how) {
    fighter.departure = how;
    if (how == Departure::Surrendered)
        _match.setHealth(fighter, 0);
    if (how == Departure::Withdrawn)
        fighter.seat.bot = BotStyle();
}

void Referee::awaitPlayers() {
    const Millis now = _match.now();
    const auto isAwaited = [](const Fighter& fighter) { return fighter.isPlaying() && !fighter.hasEntered; };
    if (!_allEnteredAt && std::ranges::none_of(_match.fighters(), isAwaited))
        _allEnteredAt = now;

    const bool isLate = _match.plan().hasDeadlines && now >= _match.phase.deadline;
    if (_isHurried || isLate || (_allEnteredAt && now >= *_allEnteredAt + OPENING_PAUSE)) {
        _startedAt = now;
        return beginMoving();
    }
    if (_allEnteredAt || now < _countdownDueAt)
        return;
    _countdownDueAt = now + SECOND_MS;
    for (const Fighter& fighter : _match.fighters()) {
        if (fighter.hasEntered)
            _match.send(fighter, CMD_BATTLE_START_COUNTDOWN, startCountdown(_match));
    }
}

/// True when no bot has anything left to do in this state.
bool Referee::updateBots() {
    bool areDone = true;
    for (Fighter& fighter : _match.fighters()) {
        if (fighter.seat.bot && _match.isAlive(fighter))
            areDone &= _pilots.try_emplace(fighter.id(), _match, fighter).first->second.update();
    }
    return areDone;
}

bool Referee::isOver(bool areBotsDone) {
    if (_isHurried)
        return true;
    const Millis now = _match.now();
    if (now < _match.phase.began + SHORTEST_STATE || _match.script().holdsState(_match))
        return false;
    if (areBotsDone && (haveAllFired() || _match.script().endsState(_match)))
        return true;
    return _match.plan().hasDeadlines && now >= _match.phase.deadline + DELIVERY_GRACE;
}

bool Referee::haveAllFired() {
    return std::ranges::all_of(_match.fighters(), [this](const Fighter& fighter) {
        return fighter.seat.bot || fighter.hasFired || !_match.isAlive(fighter);
    });
}

bool Referee::haveAllSeenTheShots() {
    const bool hadWatchers = !_watchers.empty();
    std::erase_if(_watchers, [this](UserId user) { return !_match.isPresent(*_match.find(user)); });
    if (hadWatchers && _watchers.empty())
        _hasAudience = false;

    const Phase& phase = _match.phase;
    if (_isHurried || (_hasAudience && _watchers.empty()))
        return true;
    const Millis flight = phase.deadline - phase.began;
    return _match.now() >= phase.began + (_hasAudience ? flight * SLOWEST_PLAYBACK + PLAYBACK_GRACE : flight);
}

void Referee::enter(BattleState state, Millis duration) {
    Phase& phase = _match.phase;
    phase.state = state;
    phase.began = _match.now();
    phase.deadline = phase.began + (_match.isOpenToShots() && !_match.plan().hasDeadlines ? NO_DEADLINE : duration);
    ++phase.serial;
    _isHurried = false;
}

void Referee::beginEpoch() {
    ++_match.phase.movementEpoch;
    for (Fighter& fighter : _match.fighters()) {
        const battle::TankSchemeHero& hero = _match.tank(fighter).hero();
        const bool mayTravel = hero.isDriverAbilityActiveTurn(_match.phase.turn);
        fighter.drivetrain.beginEpoch(_match.now(), mayTravel ? hero.aimingMoveAmount : 0);
    }
}

void Referee::beginMoving() {
    const BattleSettings& settings = _match.settings();
    const int turn = ++_match.phase.turn;
    enter(BattleState::Moving, settings.movingTime);
    const std::vector<IceDamage> ice = dealIceDamage(_match);
    _match.field().beginMoving(turn);
    for (Fighter& fighter : _match.fighters()) {
        fighter.weapon = {battle::NO_WEAPON_ID};
        fighter.hasFired = false;
        if (turn == 1)
            continue;
        fighter.energy =
            std::min(fighter.energy + fighter.seat.energyPerTurn.value_or(settings.energyPerTurn), settings.maxEnergy);
        fighter.drivetrain.setFuel(fighter.drivetrain.fuel() + settings.fuelPerTurn);
    }
    beginEpoch();
    announce(iceDamagesDocument(ice));
}

void Referee::beginAiming() {
    enter(BattleState::Aiming, _match.settings().aimingTime);
    _match.field().beginAiming();
    chooseScrambles(_match);
    announce();
}

/// Whoever has not fired fires now, with their last aim and pick.
void Referee::beginShooting() {
    enter(BattleState::Shooting, 0);
    _match.script().beforeState(_match);
    applyScrambles(_match);
    _watchers.clear();
    for (Fighter& fighter : _match.fighters()) {
        if (_match.isAlive(fighter))
            playCard(fighter);
        if (_match.isPresent(fighter) && !fighter.loadingState)
            _watchers.insert(fighter.id());
    }
    _hasAudience = !_watchers.empty();

    const std::vector<double> randoms = drawRandoms(_match.random());
    const battle::ShotPlan plan = _match.field().planShots();
    // Clients start from the world as it is now, but only the outcome tells how long they will need.
    StateChange change = announcementOf(shootingActions(_match, randoms, plan));
    std::map<int, double> healthsBefore = healths();
    const battle::ShootingOutcome outcome = _match.field().resolveShooting(randoms, plan);
    tally(outcome, std::move(healthsBefore));
    const Millis flight = outcome.ticks * SECOND_MS / battle::REFERENCE_FRAME_RATE;
    _match.phase.deadline += flight;
    change.heading.duration += secondsUntil(flight, 0);
    publish(stateChangeDocument(change));
}

void Referee::playCard(Fighter& fighter) {
    _match.field().setWeapon(fighter.id(), fighter.weapon);
    if (fighter.weapon.id == battle::NO_WEAPON_ID)
        return;
    ++fighter.shots;
    fighter.energy = std::max(0, fighter.energy - _match.costOf(fighter.weapon.id));
    // The card that waits first takes the played card's slot, and the played card waits last: the rest of the hand
    // stays where the player last saw it.
    auto& deck = fighter.seat.deck;
    const auto card = std::ranges::find(deck, fighter.weapon);
    if (card == deck.end())
        return;
    const auto firstWaiting = deck.begin() + std::ssize(_match.hand(fighter));
    if (firstWaiting == deck.end())
        return;
    auto played = card;
    if (played < firstWaiting) {
        std::iter_swap(played, firstWaiting);
        played = firstWaiting;
    }
    std::rotate(played, played + 1, deck.end());
}

std::map<int, double> Referee::healths() {
    std::map<int, double> healths;
    for (Fighter& fighter : _match.fighters())
        healths[fighter.id()] = _match.tank(fighter).health();
    return healths;
}

void Referee::tally(const battle::ShootingOutcome& outcome, std::map<int, double> healthsBefore) {
    const std::vector<double> credits = creditedDamage(outcome.damages, std::move(healthsBefore));
    for (std::size_t i = 0; i < outcome.damages.size(); ++i) {
        const auto& hit = outcome.damages[i];
        Fighter* attacker = _match.find(hit.playerID);
        if (!attacker || !hit.isTank || credits[i] <= 0 || attacker->team == hit.targetTeamID)
            continue;
        Fighter& target = *_match.find(hit.targetID);
        attacker->damage += credits[i];
        target.lastAttacker = attacker->id();
        target.lastHurtTurn = _match.phase.turn;
    }
    for (const int id : outcome.collidedIds) {
        if (Fighter* owner = _match.find(id))
            ++owner->collisions;
    }
}

void Referee::beginScoring() {
    enter(BattleState::Scoring, _match.plan().scoringTime.value_or(_match.settings().scoringTime));
    std::map<int, double> healthsBefore = healths();
    tally(_match.field().explodeMinesUnderTanks(), std::move(healthsBefore));
    const battle::ScoringOutcome outcome = _match.field().beginScoring();
    for (const int id : outcome.killedIds) {
        const Fighter& victim = *_match.find(id);
        if (victim.lastHurtTurn == _match.phase.turn)
            ++_match.find(victim.lastAttacker)->kills;
    }
    _match.scrambles.clear();
    beginEpoch();
    announce(heroScoresDocument(heroScoreActions(_match, outcome.revivedIds)));
}

void Referee::finish(const Verdict& verdict) {
    enter(BattleState::Finished, 0);
    _verdict = verdict;
    announce(_settle(verdict).merge(winnerDocument(verdict.winner)));
}

void Referee::announce(TypedObject actions) {
    _match.script().beforeState(_match);
    publish(announcement(std::move(actions)));
}

TypedObject Referee::announcement(TypedObject actions) {
    return stateChangeDocument(announcementOf(std::move(actions)));
}

StateChange Referee::announcementOf(TypedObject actions) {
    std::optional<int> remaining;
    if (!isFinished() && timeLeft() <= TIME_LIMIT_WARNING)
        remaining = secondsUntil(timeLeft(), 0);
    return stateChange(_match, std::move(actions), remaining);
}

void Referee::publish(TypedObject change) {
    const bool asFields = _usesFieldForm && _match.phase.state != BattleState::Shooting;
    const auto wire = [asFields](const TypedObject& each) { return asFields ? inFieldForm(each) : each; };
    if (_verdict) {
        for (const Fighter& fighter : _match.fighters())
            _match.send(fighter, CMD_BATTLE_CHANGE_STATE, wire(toldTo(fighter, change)));
    } else {
        _match.broadcast(CMD_BATTLE_CHANGE_STATE, wire(change));
    }
    _frames.push_back({_match.phase.turn, std::string(wireName(_match.phase.state)), std::move(change), _match.now()});
    _match.script().afterState(_match);
}

/// The battle's end as `fighter` is told it, with the winner as its side is told it.
TypedObject Referee::toldTo(const Fighter& fighter, const TypedObject& change) const {
    return withActions(
        change, winnerDocument(_verdict->winnerToldTo(fighter.team, static_cast<int>(_match.plan().teams.size()))));
}

Millis Referee::timeLeft() const {
    const Millis limit = _match.plan().timeLimit;
    // The clock starts with the first turn.
    return limit > 0 && _startedAt ? *_startedAt + limit - _match.now() : std::numeric_limits<Millis>::max();
}

/// Once there is nothing left to fight for, or the time is up.
std::optional<Verdict> Referee::verdict() {
    const std::vector<int> living = _match.field().livingTeams();
    if (living.size() < 2)
        return living.empty() ? sharedBy(_standing) : Verdict::wonBy(living.front());
    _standing = living;

    if (isMoot(living) || timeLeft() <= 0)
        return strongestTeams();
    return std::nullopt;
}

/// Nobody is made to watch bots settle a battle that no person can win any more. But where each tank is a side of its
/// own, who outlasts whom is what the battle is about, and a person whose tank is destroyed may stay to see it.
bool Referee::isMoot(const std::vector<int>& livingTeams) {
    const bool isEachAlone =
        std::ranges::all_of(_match.plan().teams, [](const std::vector<Seat>& team) { return team.size() == 1; });
    const auto isPerson = [](const Fighter& fighter) { return !fighter.seat.isBot(); };
    const auto caresHowItEnds = [&](const Fighter& fighter) {
        if (isEachAlone && fighter.isPlaying())
            return true;
        const bool isOut = fighter.departure == Departure::Surrendered || fighter.departure == Departure::Withdrawn;
        return isPerson(fighter) && !isOut && std::ranges::count(livingTeams, fighter.team) > 0;
    };
    return std::ranges::any_of(_match.fighters(), isPerson) && std::ranges::none_of(_match.fighters(), caresHowItEnds);
}

/// The team with the most health left, in the points that its tanks show: what players compare when the time is up.
/// A giant, with its multiplied health, has to be brought lower than its hunters.
Verdict Referee::strongestTeams() {
    std::vector<int> teams(_match.plan().teams.size());
    std::iota(teams.begin(), teams.end(), 0);
    const auto health = [&](const Fighter& fighter) { return ceilToInt(_match.tank(fighter).health()); };
    return sharedBy(topOf(std::move(teams), teamTotals(_match, health)));
}

/// The end reached together by `teams`, those that fell together last or were level when the time was up. Where they
/// outlasted others, the battle still has a winner among them: the team that dealt the most damage, as the result
/// shows it. Teams level in that too draw, as do teams of which none was outlasted.
Verdict Referee::sharedBy(std::vector<int> teams) {
    if (teams.size() > 1 && teams.size() < _match.plan().teams.size()) {
        const auto damage = [](const Fighter& fighter) { return roundToInt(fighter.damage); };
        teams = topOf(std::move(teams), teamTotals(_match, damage));
    }
    return teams.size() == 1 ? Verdict::wonBy(teams.front()) : Verdict::drawnBy(std::move(teams));
}

}  // namespace brannoc::localserver
