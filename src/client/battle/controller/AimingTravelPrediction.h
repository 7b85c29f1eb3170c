#pragma once

/// How far a driver hero's tank may still go while aiming: the server's figure, less the steps that it has yet to
/// count.

#include <vector>

namespace brannoc {

class AimingTravelPrediction {
public:
    struct Baseline {
        /// The turn's whole budget, as a distance on flat ground.
        double amount = 0;
        double remaining = 0;
        int generation = 0;
        double processedMs = 0;
        int revision = 0;

        bool hasSoundBudget() const;
    };

    /// Forgets everything if the epoch is another one, or when told to.
    void resetEpoch(int epoch, bool discardPending = false);
    /// False for one that is stale or malformed.
    bool applyBaseline(const Baseline& baseline);
    /// The times are on the fuel prediction's driving clock.
    void recordStep(double fromMs, double toMs, double usedBudget);
    double limitSeconds(double seconds, double speedPerSecond) const;

    double remaining() const;
    double amount() const { return _baseline.amount; }
    bool known() const { return _known; }

private:
    struct Step {
        double fromMs = 0;
        double toMs = 0;
        double amount = 0;
    };

    void dropStepsBefore(double processedMs);

    int _epoch = -1;
    Baseline _baseline{.revision = -1};
    bool _known = false;
    std::vector<Step> _pending;
};

}  // namespace brannoc
