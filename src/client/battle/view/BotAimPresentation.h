#pragma once

#include <cstdint>
#include <optional>

#include "battle/model/BattleRecords.h"

namespace brannoc {

/// The signed shortest turn from one angle to another.
double shortestTurn(double from, double to);
/// From 0 to 1 with a gentle start and end.
double smoothStep(double ratio);

/// Makes a bot's barrel move like a person's, with feints, pauses and a final settling. It changes only what is drawn.
/// Times are milliseconds of uptime, and `aim` is always the tank's true angle. One seed gives one motion.
class BotAimPresentation {
public:
    explicit BotAimPresentation(std::uint32_t seed);

    bool enabled() const { return _enabled; }

    /// Within one turn and state, the cutoff only ever comes earlier.
    void begin(const battle::BotAimWindow& window, std::int64_t now, double aim);
    /// Moves on, and gives the angle to show.
    double sample(std::int64_t now, double aim);
    /// Ends the feints with a curve onto the aim.
    void settle(std::int64_t now, double aim);
    /// Moves to the server's final angle, and stays there.
    void takeOver(std::int64_t now, const battle::AimRotation& decision);
    void constrainCutoff(std::int64_t cutoff);
    void stop(double aim);

private:
    struct Curve {
        double from = 0;
        double to = 0;
        std::int64_t start = 0;
        std::int64_t end = 0;
        bool gentle = false;
        double progressFrom = 0;  ///< the share of a motion that was done before it was taken over
        bool running = false;
    };

    double draw();
    void pause(std::int64_t now);
    void follow(double aim);
    void startCurve(std::int64_t now, double target, std::int64_t duration);
    void evaluateCurve(std::int64_t now);
    bool mayFeint(std::int64_t now) const;
    void feint(std::int64_t now, double aim);

    std::uint32_t _seed;
    double _restlessness;

    bool _enabled = false;
    int _turn = -1;
    battle::BattleState _state = battle::BattleState::None;
    std::int64_t _cutoff = 0;
    std::int64_t _settleTime = 0;
    bool _settled = false;
    std::optional<double> _finalTarget;
    bool _mayRestoreFinal = false;

    double _presented = 0;
    double _centre = 0;
    Curve _curve;
    std::int64_t _pauseUntil = 0;
    int _plannedFeints = 0;
    int _startedFeints = 0;
    std::optional<double> _correction;  ///< where the second of two feints swings back to
};

}  // namespace brannoc
