#pragma once

/// The player's fuel between two of the server's baselines, so that the tank stops where the server will stop it.

namespace brannoc {

class MovementFuelPrediction {
public:
    struct Baseline {
        int generation = 0;
        /// The driving that the server has counted in that generation.
        double processedMs = 0;
        double rawFuel = 0;
        /// Burnt, but not yet taken off the whole-number fuel.
        double remainder = 0;
        /// Fuel for each second of driving; at 0 the tank never runs dry.
        double rate = 0;
        int revision = 0;
    };

    /// Forgets everything if the epoch is another one, or when told to.
    void resetEpoch(int epoch, bool discardPending = false);
    /// False for one that is stale or malformed.
    bool applyBaseline(const Baseline& baseline);
    /// True once for each generation: its starting position is to be taken now.
    bool acceptPosition(int generation);
    /// Gives as much of the time as the fuel allows, and counts it as driven.
    double consumeSeconds(double seconds);

    double remainingFuel() const;
    bool hasAvailableFuel() const { return _known && (_baseline.rate == 0 || remainingFuel() > 0); }
    bool known() const { return _known; }
    /// The tank stands where the server's count begins.
    bool ready() const { return _known && _hasPosition; }
    int generation() const { return _baseline.generation; }
    double drivingMs() const { return _drivingMs; }

private:
    int _epoch = -1;
    Baseline _baseline{.revision = -1};
    double _drivingMs = 0;
    bool _known = false;
    bool _hasPosition = false;
};

}  // namespace brannoc
