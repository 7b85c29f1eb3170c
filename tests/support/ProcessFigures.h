#pragma once

// A way to measure in a fresh process.

#include <string>
#include <vector>

#include "support/ProcessCounts.h"

namespace brannoc {

/// The machine's load over the last minute.
double machineLoad();

/// What a probe printed, and what the system showed of it from outside while it ran.
struct ProbeRun {
    /// How much CPU all its threads had used at a moment of `monotonicMs()`, and how much memory it held, as /proc
    /// showed it.
    struct Sample {
        double atMs = 0;
        double cpuMs = 0;
        double residentMb = 0;
    };

    /// What it held resident at a moment, in megabytes of 2^20 bytes, by kind: its own memory (heap, stacks, the
    /// driver's textures and compiled shaders) and the files that it maps (its code, the libraries', fonts).
    struct Resident {
        double anonymousMb = 0;
        double filesMb = 0;
        double sharedMb = 0;
    };

    /// The figures that it printed with `printFigures`.
    std::string figures;
    /// The most memory that it ever held resident (VmHWM), in megabytes of 2^20 bytes.
    double peakMb = 0;
    /// What it held when it was seen to hold the most.
    Resident atMostSeen;
    std::vector<Sample> samples;

    /// The CPU that all its threads used between two moments of `monotonicMs()`.
    double cpuMsBetween(double fromMs, double toMs) const;
    /// When it first held the most memory that it was seen to hold.
    double mostResidentAtMs() const;
};

/// Runs `program` (this program again if empty) as `program --probe NAME --spawned MS EXTRA...`, watching its CPU and
/// memory from outside as it runs. MS is `monotonicMs()` just before the start. Throws if it fails. Where
/// BRANNOC_PROBE_DISPLAY names an X display, the probe draws in a real window there.
ProbeRun runProbe(const std::string& name, const std::vector<std::string>& extra = {}, const std::string& program = {});
/// The path of a program in the same folder as this one.
std::string besideThisProgram(const std::string& name);
/// The fresh process's side, defined with the benchmark that asks for it. Gives the exit status.
int answerProbe(const std::string& name, double spawnedMs, const std::vector<std::string>& extra);
/// A line of its standard output that `runProbe` will find among the libraries' messages.
void printFigures(const std::string& json);

}  // namespace brannoc
