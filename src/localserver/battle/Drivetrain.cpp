/*
 * Keeps one tank's fuel and judges its driver's samples. A sample's claimed driving time is cut by
 * the clock, the aiming travel and the fuel in turn, and what remains bounds how far the tank may
 * have moved. A new epoch resets all of these but the fuel.
 */
#include "localserver/battle/Drivetrain.h"

#include <algorithm>
#include <cmath>

#include "protocol/Battle.h"
#include "protocol/BattleState.h"

namespace brannoc::localserver {
namespace {

// What rounding may add to an epoch's driving. It is used up, so that many small samples gain nothing.
constexpr double POSITION_SLACK = 2;
// How far a driver's samples may run ahead of the server's clock.
constexpr double CLOCK_SLACK_MS = 400;
// Less than this counts as empty; otherwise a rounding remainder would show as one whole unit,
// since `wholeFuel` rounds up.
constexpr double LEAST_FUEL = 1e-6;

}  // namespace

Drivetrain::Drivetrain(int maxFuel, double fuelPerSecond)
    : _maxFuel(maxFuel), _fuelPerSecond(fuelPerSecond), _fuel(maxFuel) {}

void Drivetrain::beginEpoch(Millis now, double travel) {
    _generation = _sequence = 0;
    _drivingMs = 0;
    _travel = _travelLeft = travel;
    _slack = POSITION_SLACK;
    _drivenUntil = static_cast<double>(now);
}

Drivetrain::Verdict Drivetrain::check(const MovementSample& sample, const DrivingLimits& limits, Millis now) {
    _sequence = sample.sequence;
    // It was sent before its driver heard of the last correction.
    if (sample.generation != _generation)
        return {limits.x, "recovery"};

    const double claimed = std::max(0.0, sample.drivingMs - _drivingMs) / SECOND_MS;
    // `_drivenUntil` moves on only by granted time, so a pause can be made up later. With an epoch
    // begun at 10000, one second granted and the clock at 13000, 2.4 seconds are open.
    const double byClock = std::max(0.0, static_cast<double>(now) + CLOCK_SLACK_MS - _drivenUntil) / SECOND_MS;
    double seconds = limits.speed > 0 ? std::min(claimed, byClock) : 0;
    if (limits.usesTravel && limits.speed > 0) {
        seconds = std::min(seconds, _travelLeft / limits.speed);
        _travelLeft = std::max(0.0, _travelLeft - seconds * limits.speed);
    }
    seconds = burn(seconds);
    _drivenUntil += seconds * SECOND_MS;

    const double reach = seconds * limits.speed * limits.slopeBonus;
    // Half a second at speed 40 with a slope bonus of 1.5 reaches 30 pixels; a move of 31 takes 1
    // from the slack.
    const double excess = std::max(0.0, std::abs(sample.x - limits.x) - reach);
    if (excess <= _slack) {
        _slack -= excess;
        _drivingMs = std::max(_drivingMs, sample.drivingMs);
        return {sample.x, {}};
    }
    // The driver's count restarts with the generation, but fuel and travel already burnt stay
    // spent.
    ++_generation;
    _drivingMs = 0;
    const char* reason = seconds == claimed  ? MOVEMENT_CORRECTION_SPEED
                         : claimed > byClock ? MOVEMENT_CORRECTION_TIME
                                             : MOVEMENT_CORRECTION_PHYSICAL_LIMIT;
    return {std::clamp(sample.x, limits.x - reach, limits.x + reach), reason};
}

double Drivetrain::burn(double seconds) {
    seconds = std::min(seconds, secondsLeft());
    setFuel(_fuel - seconds * _fuelPerSecond);
    return seconds;
}

void Drivetrain::setFuel(double fuel) {
    _fuel = fuel < LEAST_FUEL ? 0 : std::min<double>(fuel, _maxFuel);
}

int Drivetrain::wholeFuel() const {
    return static_cast<int>(std::ceil(_fuel));
}

FuelBaseline Drivetrain::baseline() const {
    return {.generation = _generation,
            .acceptedSequence = _sequence,
            .drivingMs = _drivingMs,
            .remainder = wholeFuel() - _fuel,
            .drainPerSecond = _fuelPerSecond,
            .aimingMoveAmount = _travel,
            .aimingMoveRemaining = _travelLeft};
}

}  // namespace brannoc::localserver
