#pragma once

#include "platform/core/Loop.h"

#include <deque>

namespace brannoc {

/// Counts every uncaught error, and sends the server one report for each distinct one.
class ErrorReporter final : private Owner {
public:
    ErrorReporter();

private:
    void uncaughtErrorHandler(const UncaughtError& error);

    /// The fingerprints of the last reports.
    std::deque<std::string> _sent;
};

}  // namespace brannoc
