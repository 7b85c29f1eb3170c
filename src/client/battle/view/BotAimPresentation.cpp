/*
 * Turns a bot's true aim into the angle drawn for its barrel. A caller opens a window with begin,
 * then asks sample for the angle at each moment; sample plays feints, settles near the cutoff, and
 * returns the plain aim once the window is over. Movement goes through a single curve from the
 * shown angle to a target, and follow shifts that curve along with the aim until takeOver fixes a
 * final target.
 */
#include "client/battle/view/BotAimPresentation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/MathUtil.h"

namespace brannoc {
namespace {

// The xorshift in draw would stay at zero for ever if it began there, so a seed of 0 is replaced.
constexpr std::uint32_t FALLBACK_SEED = 2463534242U;
constexpr double SAME_ANGLE = 0.000001;

constexpr double FEINT_CHANCE = 0.3;
constexpr double SECOND_FEINT_CHANCE = 0.05;
constexpr double MIN_FEINT_MS = 180;
constexpr double MAX_FEINT_MS = 1100;
constexpr int MIN_TAKE_OVER_MS = 120;

/// A quantity that is `least` for a draw of 0, and `least + span` for one of 1.
struct Range {
    double least;
    double span;

    double at(double draw) const { return least + draw * span; }
};

constexpr Range PAUSE_MS{1500, 2000};
constexpr Range SETTLE_MS{180, 100};
// In radians: a feint reaches at most 0.14 to 0.41 from the aim, depending on the bot's
// restlessness.
constexpr Range FEINT_WIDTH{0.14, 0.27};
constexpr Range OVERSHOOT{0.025, 0.055};
constexpr Range DEGREES_PER_SECOND{70, 100};
/// An eased swing is fastest in its middle, at one and a half times its mean speed.
constexpr double PEAK_SPEED_MS = 1500;

double smootherStep(double p) {
    return p * p * p * (p * (6 * p - 15) + 10);
}

/// What is left of a smooth step once `done` of it has passed.
double restOfSmoothStep(double done, double p) {
    // Returns exactly 1 at the end, so the curve lands on its target even when `done` is 1 and the
    // quotient below would be 0.
    if (p >= 1)
        return 1;
    // With half done and p at 0.5, the step has gone from 0.5 to 0.84375, which is 0.6875 of what
    // was left.
    return (smoothStep(done + (1 - done) * p) - smoothStep(done)) / std::max(SAME_ANGLE, 1 - smoothStep(done));
}

}  // namespace

// Sine and cosine drop whole turns: from 3.0 to -3.0 gives about 0.283, not -6.
double shortestTurn(double from, double to) {
    return std::atan2(std::sin(to - from), std::cos(to - from));
}

double smoothStep(double ratio) {
    return ratio * ratio * (3 - 2 * ratio);
}

// _seed is declared before _restlessness, so it is ready when draw runs here. The restlessness
// then holds for the life of the object.
BotAimPresentation::BotAimPresentation(std::uint32_t seed)
    : _seed(seed != 0 ? seed : FALLBACK_SEED), _restlessness(draw()) {}

// Gives a value above 0 and below 1. Each call moves the seed on, so adding, dropping or
// reordering draws changes the whole motion that a seed gives.
double BotAimPresentation::draw() {
    _seed ^= _seed << 13;
    _seed ^= _seed >> 17;
    _seed ^= _seed << 5;
    return std::ldexp(_seed, -32);
}

void BotAimPresentation::pause(std::int64_t now) {
    _pauseUntil = now + toInt64(PAUSE_MS.at(draw()));
}

void BotAimPresentation::begin(const battle::BotAimWindow& window, std::int64_t now, double aim) {
    const bool isNewTurn = window.turn != _turn;
    const bool changed = isNewTurn || window.state != _state;
    if (isNewTurn) {
        _finalTarget.reset();
        _mayRestoreFinal = false;
        // No feint in 70% of turns, one in 28.5% and two in 1.5%. The second draw is made only if
        // the first allows a feint.
        _plannedFeints = draw() >= FEINT_CHANCE ? 0 : draw() < SECOND_FEINT_CHANCE ? 2 : 1;
        _startedFeints = 0;
    } else if (_finalTarget && (changed || !_enabled)) {
        // The final target outlives a stop or a change of state within the turn; this lets
        // takeOver accept that same angle once more.
        _mayRestoreFinal = true;
    }
    if (changed) {
        _turn = window.turn;
        _state = window.state;
        _settled = _finalTarget.has_value();
        // Must come before _enabled is worked out below, since stop clears it.
        stop(aim);
        pause(now);
    }
    _cutoff = changed ? window.cutoffMs : std::min(_cutoff, window.cutoffMs);
    _enabled = _cutoff > now;
    _curve.end = std::min(_curve.end, _cutoff);
    _settleTime = _cutoff - window.settleLeadMs;
}

double BotAimPresentation::sample(std::int64_t now, double aim) {
    if (_enabled && now >= _cutoff)
        stop(aim);
    if (!_enabled)
        return aim;

    // Once there is a final target, changes of the true aim no longer move the barrel.
    if (!_finalTarget)
        follow(aim);
    evaluateCurve(now);
    if (now >= _settleTime)
        settle(now, aim);
    if (_curve.running)
        return _presented;

    if (_settled && !_finalTarget)
        _presented = aim;
    if (mayFeint(now))
        feint(now, aim);
    return _presented;
}

bool BotAimPresentation::mayFeint(std::int64_t now) const {
    // A second feint happens only as the correction of the first, and waits for the pause that
    // evaluateCurve sets when the first ends. A feint also needs more than its shortest duration
    // left before settling.
    return !_settled && _startedFeints < _plannedFeints && now >= _pauseUntil && (_startedFeints == 0 || _correction) &&
           now + toInt64(MIN_FEINT_MS) < _settleTime;
}

void BotAimPresentation::feint(std::int64_t now, double aim) {
    double target = 0;
    if (_correction) {
        target = *std::exchange(_correction, std::nullopt);
    } else {
        // A draw of 0.75 with a restlessness of 0.5 gives half of 0.275, so 0.1375 radians to the
        // positive side.
        const double offset = (draw() * 2 - 1) * FEINT_WIDTH.at(_restlessness);
        target = aim + offset;
        if (_plannedFeints == 2) {
            // The first of two feints swings past its mark, and the mark is kept for the second to
            // return to.
            _correction = target;
            target += std::copysign(OVERSHOOT.at(draw()), offset);
        }
    }
    const double speed = MathUtil::degToRad(DEGREES_PER_SECOND.at(draw()));
    // A turn of 20 degrees with a peak of 100 degrees a second takes 300 ms.
    const double duration = std::abs(shortestTurn(_presented, target)) * PEAK_SPEED_MS / speed;
    ++_startedFeints;
    startCurve(now, target, std::min(toInt64(std::clamp(duration, MIN_FEINT_MS, MAX_FEINT_MS)), _settleTime - now));
}

void BotAimPresentation::settle(std::int64_t now, double aim) {
    if (!_enabled || _settled || _finalTarget)
        return;
    follow(aim);
    // Brings the shown angle up to now, so that the new curve starts where the barrel is and does
    // not jump.
    evaluateCurve(now);
    _settled = true;
    _correction.reset();
    startCurve(now, aim, toInt64(SETTLE_MS.at(draw())));
}

void BotAimPresentation::takeOver(std::int64_t now, const battle::AimRotation& decision) {
    if (!_enabled)
        return;
    evaluateCurve(now);
    if (_finalTarget && !(_mayRestoreFinal && std::abs(decision.targetAngle - *_finalTarget) <= SAME_ANGLE))
        return;

    _finalTarget = decision.targetAngle;
    _mayRestoreFinal = false;
    _settled = true;
    _correction.reset();
    // A decision of 40 ms with a margin of 90 is stretched to 90; with a margin of 300, to 120.
    // Longer ones keep their own length.
    const int duration = std::max(decision.durationMs, std::min(MIN_TAKE_OVER_MS, decision.deliveryMarginMs));
    startCurve(now, decision.targetAngle, duration);
    if (!decision.smooth)
        return;

    _curve.gentle = true;
    if (decision.motionDurationMs > 0)
        _curve.progressFrom = std::clamp(1.0 * decision.motionElapsedMs / decision.motionDurationMs, 0.0, 1.0);
    // Until the delayed start, progress is clamped to 0 and the barrel holds still.
    _curve.start = std::min(_cutoff, now + std::max(0, decision.startDelayMs));
    _curve.end = std::min(_cutoff, _curve.start + duration);
}

void BotAimPresentation::constrainCutoff(std::int64_t cutoff) {
    // A later cutoff gives 0 and changes nothing. An earlier one moves the settling time by the
    // same amount, which keeps its lead.
    const std::int64_t earlier = std::max<std::int64_t>(0, _cutoff - cutoff);
    _cutoff -= earlier;
    _settleTime -= earlier;
    _curve.end = std::min(_curve.end, _cutoff);
}

void BotAimPresentation::stop(double aim) {
    _enabled = false;
    _curve.running = false;
    _correction.reset();
    _presented = _centre = aim;
}

// Moves the shown angle, the curve and the pending correction together, so a feint keeps its
// offset while the true aim turns.
void BotAimPresentation::follow(double aim) {
    const double shift = shortestTurn(std::exchange(_centre, aim), aim);
    _presented += shift;
    _curve.from += shift;
    _curve.to += shift;
    if (_correction)
        *_correction += shift;
}

// The end angle is left unwrapped, so that the curve takes the short way: from 3.0 to -3.0 it runs
// to 3.283. With no time left before the cutoff it jumps to the target.
void BotAimPresentation::startCurve(std::int64_t now, double target, std::int64_t duration) {
    const std::int64_t end = std::min(_cutoff, now + duration);
    _curve = {.from = _presented,
              .to = _presented + shortestTurn(_presented, target),
              .start = now,
              .end = end,
              .gentle = draw() < 0.5,
              .running = end > now};
    if (!_curve.running)
        _presented = _curve.to;
}

void BotAimPresentation::evaluateCurve(std::int64_t now) {
    if (!_curve.running)
        return;
    // The floor of 1 avoids a division by zero when the cutoff has pulled the end back to the
    // start.
    const auto length = static_cast<double>(std::max<std::int64_t>(1, _curve.end - _curve.start));
    const double p = std::clamp(static_cast<double>(now - _curve.start) / length, 0.0, 1.0);
    const double progress = _curve.gentle ? restOfSmoothStep(_curve.progressFrom, p) : smootherStep(p);
    _presented = _curve.from + (_curve.to - _curve.from) * progress;
    if (p >= 1) {
        _curve.running = false;
        pause(now);
    }
}

}  // namespace brannoc
