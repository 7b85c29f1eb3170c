#pragma once

// One tank's fuel, and the check of where its driver says that it is.

#include <string_view>

#include "localserver/frame/Types.h"

namespace brannoc {
struct FuelBaseline;
}

namespace brannoc::localserver {

struct MovementSample {
    int generation = 0;
    int sequence = 0;
    double x = 0;
    double drivingMs = 0;  // since the generation began
};

/// What a tank can do at the moment of a sample.
struct DrivingLimits {
    double x = 0;
    double speed = 0;         // pixels a second on flat ground; 0 when it may not drive
    double slopeBonus = 1;    // the most by which a slope multiplies that
    bool usesTravel = false;  // in the aiming state
};

class Drivetrain {
public:
    struct Verdict {
        double x = 0;
        std::string_view correction;  // the reason; empty when the sample stands
    };

    Drivetrain(int maxFuel, double fuelPerSecond);

    /// Samples count from 1 again. `travel` is the distance that may be driven while aiming.
    void beginEpoch(Millis now, double travel);
    bool isNew(const MovementSample& sample) const { return sample.sequence > _sequence; }
    /// Burns the sample's fuel. A correction begins a new generation.
    Verdict check(const MovementSample& sample, const DrivingLimits& limits, Millis now);
    /// For the server's own driving. Gives the seconds that the fuel allowed.
    double burn(double seconds);

    double fuel() const { return _fuel; }
    void setFuel(double fuel);
    double secondsLeft() const { return _fuel / _fuelPerSecond; }
    /// Rounded up; the baseline's remainder says by how much.
    int wholeFuel() const;
    int sequence() const { return _sequence; }
    /// What a client predicts its driving from.
    FuelBaseline baseline() const;

private:
    int _maxFuel;
    double _fuelPerSecond;
    double _fuel;
    int _generation = 0;
    int _sequence = 0;
    double _drivingMs = 0;
    double _travel = 0;
    double _travelLeft = 0;
    double _slack = 0;
    double _drivenUntil = 0;  // the moment that the epoch's driving would reach if it had never paused
};

}  // namespace brannoc::localserver
