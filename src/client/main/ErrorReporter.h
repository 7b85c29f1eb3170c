#pragma once

#include "platform/core/Loop.h"

#include <deque>

namespace brannoc {

/// Counts every uncaught error, and sends the server one report for each distinct one.
class ErrorReporter final : private Owner {
public:
    ErrorReporter();

    /// Counts an error that was caught where it did no harm as if it had not been.
    void report(const UncaughtError& error);

private:
    /// The fingerprints of the last reports.
    std::deque<std::string> _sent;
};

}  // namespace brannoc
