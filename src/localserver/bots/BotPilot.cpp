#include "localserver/bots/BotPilot.h"

#include <cmath>

namespace brannoc::localserver {
namespace {

constexpr int SHORTEST_THOUGHT_MS = 300;
constexpr int LONGEST_THOUGHT_MS = 1100;
constexpr Millis DRIVE_STEP = 200;
// A wall can hold a tank up for good.
constexpr Millis LONGEST_DRIVE = 3500;
// Clients show each step after it has been taken, and turn a barrel gradually.
constexpr Millis ARRIVAL_TIME = 400;
constexpr Millis BARREL_TIME = 600;

constexpr double EMOTE_CHANCE = 0.14;
constexpr double BADLY_HURT = 0.35;

}  // namespace

bool BotPilot::update() {
    if (_state != _match.phase.serial)
        beginState();
    if (_match.now() < _dueAt)
        return false;
    switch (_step) {
        case Step::Choose: chooseDestination(); break;
        case Step::Drive: drive(); break;
        case Step::Aim: aim(); break;
        case Step::Rest: return isDone();
    }
    return false;
}

/// A bot is done once it rests. A person's client never ends the moving state, which then runs out, and ends the
/// aiming state only by firing; without deadlines, resting is enough.
bool BotPilot::isDone() const {
    if (!_fighter.seat.bot.value().hand || !_match.plan().hasDeadlines)
        return true;
    return _match.phase.state == battle::BattleState::Aiming && _fighter.hasFired;
}

void BotPilot::beginState() {
    _state = _match.phase.serial;
    _fighter.destination.reset();
    const bool isMoving = _match.phase.state == battle::BattleState::Moving;
    if (isMoving) {
        _tactics.lookAround();
        react();
    }
    // A lesson's mentor tells the pupil what to play, and waits for it.
    const std::optional<Hand>& hand = _fighter.seat.bot.value().hand;
    const bool mayLoseTurn = hand && _match.plan().hasDeadlines && _match.plan().tutorial.empty();
    if (!isMoving && mayLoseTurn && _match.random().chance(hand->lostTurns))
        return schedule(Step::Rest, 0);
    schedule(isMoving ? Step::Choose : Step::Aim, thinkingTime());
}

/// A person takes from half as long as usual to half as long again.
Millis BotPilot::thinkingTime() {
    Random& random = _match.random();
    const std::optional<Hand>& hand = _fighter.seat.bot.value().hand;
    if (hand && hand->thinking > 0)
        return static_cast<Millis>(static_cast<double>(hand->thinking) * random.between(0.5, 1.5));
    return random.integer(SHORTEST_THOUGHT_MS, LONGEST_THOUGHT_MS);
}

/// Now and then it shows what it thought of the last turn.
void BotPilot::react() {
    const int turn = _match.phase.turn;
    const bool hasHit = std::exchange(_knownDamage, _fighter.damage) < _fighter.damage;
    if (!_fighter.seat.isBot() || !_match.plan().tutorial.empty() || !_match.random().chance(EMOTE_CHANCE))
        return;
    const battle::TankController& tank = _match.tank(_fighter);
    if (turn == 1) {
        _match.emote(_fighter, "emote_like");
    } else if (_fighter.lastHurtTurn == turn - 1) {
        _match.emote(_fighter, tank.health() < tank.maxHealth() * BADLY_HURT ? "emote_cry" : "emote_angry");
    } else if (hasHit) {
        _match.emote(_fighter, "emote_grin");
    }
}

void BotPilot::chooseDestination() {
    const battle::TankController& tank = _match.tank(_fighter);
    const std::optional<double> ordered = _match.script().botDestination(_match, _fighter);
    _destination = ordered ? *ordered : _fighter.seat.bot.value().drives ? _tactics.chooseDestination() : tank.x();
    _fighter.destination = _destination;
    _driveEndsAt = _match.now() + LONGEST_DRIVE;
    schedule(_destination == tank.x() || tank.model().isFrozen ? Step::Rest : Step::Drive, 0);
}

void BotPilot::drive() {
    const double seconds = _fighter.drivetrain.burn(static_cast<double>(DRIVE_STEP) / SECOND_MS);
    _match.field().drive(_fighter.id(), _destination, seconds);
    _match.announcePosition(_fighter);
    const bool hasArrived = std::abs(_match.tank(_fighter).x() - _destination) < 1;
    if (hasArrived || seconds == 0 || _match.now() >= _driveEndsAt) {
        // Where it stopped, short of its destination or not, is where it stands.
        _fighter.destination.reset();
        return schedule(Step::Rest, ARRIVAL_TIME);
    }
    // From when this step was due, so that late ticks do not make the tank stutter.
    _dueAt += DRIVE_STEP;
}

void BotPilot::aim() {
    std::optional<battle::Shot> shot = _match.script().botShot(_match, _fighter);
    if (!shot && _fighter.seat.bot.value().shoots)
        shot = _tactics.chooseShot();
    if (shot) {
        _match.select(_fighter, shot->weapon);
        // A person's own client numbers their controls.
        _match.aim(_fighter, shot->aim, _fighter.controlRevision + (_fighter.isPlaying() ? 0 : 1), BARREL_TIME);
    }
    _fighter.hasFired = true;
    schedule(Step::Rest, shot ? BARREL_TIME : 0);
}

void BotPilot::schedule(Step step, Millis delay) {
    _step = step;
    _dueAt = _match.now() + delay;
}

}  // namespace brannoc::localserver
