/*
 * Drives a runtime by a clock that moves only in ticks, and turns the uncaught errors left at the
 * end into test failures.
 */
#include "support/TestRuntime.h"

#include "platform/core/Files.h"
#include "platform/core/Numbers.h"

#include <gtest/gtest.h>

namespace brannoc {

TestRuntime::TestRuntime(DeviceFacts facts) : _facts(std::move(facts)) {
    _facts.dataFolder = _folder.path();
    if (_facts.packageFolder.empty()) {
        _facts.packageFolder = defaultPackageFolder();
    }
    restart();
}

TestRuntime::~TestRuntime() {
    _runtime.reset();
    for (const std::string& error : _errors) {
        ADD_FAILURE() << "Uncaught error: " << error;
    }
}

void TestRuntime::tick(int turns) {
    for (int turn = 0; turn < turns; ++turn) {
        _clock.advance(TICK_MS);
        _runtime->loop().tick();
    }
}

void TestRuntime::advance(double milliseconds) {
    // Rounds up to whole ticks; the small allowance keeps a quotient such as 3.0000000001 at 3
    // ticks instead of 4.
    tick(ceilToInt(milliseconds / TICK_MS - 1e-6));
}

void TestRuntime::restart() {
    _runtime.emplace(_facts, _clock, 1);
    _subscriptions.listen(_runtime->loop(), UNCAUGHT_ERROR,
                          [this](const UncaughtError& error) { _errors.push_back(error.message); });
}

std::vector<std::string> TestRuntime::takeUncaughtErrors() {
    // Errors taken here no longer fail the test on destruction.
    return std::exchange(_errors, {});
}

}  // namespace brannoc
