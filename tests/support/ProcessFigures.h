#pragma once

// A way to measure in a fresh process.

#include <string>
#include <vector>

#include "support/ProcessCounts.h"

namespace brannoc {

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
/// A line of its standard output that `runProbe` will find among the libraries' messages.
void printFigures(const std::string& json);

}  // namespace brannoc
