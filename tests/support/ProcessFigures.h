#pragma once

// What the system counts of this process, and a way to measure in a fresh one.

#include <string>
#include <vector>

namespace brannoc {

/// User and system time of all the threads, the ended ones included.
double processCpuMs();
/// Resident memory, in megabytes of 2^20 bytes.
double residentMegabytes();
/// A clock that every process shares.
double monotonicMs();
/// The machine's load over the last minute.
double machineLoad();

/// Runs `program` (this program again if empty) as `program --probe NAME --spawned MS EXTRA...`, and gives the figures
/// that it printed with `printFigures`. MS is `monotonicMs()` just before the start. Throws if it fails.
std::string runProbe(const std::string& name, const std::vector<std::string>& extra = {},
                     const std::string& program = {});
/// The path of a program in the same folder as this one.
std::string besideThisProgram(const std::string& name);
/// The fresh process's side, defined with the benchmark that asks for it. Gives the exit status.
int answerProbe(const std::string& name, double spawnedMs, const std::vector<std::string>& extra);
/// What a line of figures starts with, for a probe that is a program of its own.
inline constexpr char FIGURES_MARK[] = "figures: ";
/// A line of its standard output that `runProbe` will find among the libraries' messages.
void printFigures(const std::string& json);

}  // namespace brannoc
