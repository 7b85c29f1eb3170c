/*
 * Sends each printed line to the listeners of one shared dispatcher, and to stderr too when a
 * debugger is present, unless the log is switched off.
 */
#include "client/log/GameLog.h"

#include "platform/core/Json.h"
#include "platform/core/Runtime.h"

#include <cstdio>

namespace brannoc::GameLog {
namespace {

struct LoggerState {
    EventDispatcher lines;
    bool verbose = true;
};

}  // namespace

EventDispatcher& lines() {
    return service<LoggerState>().lines;
}

bool verbose() {
    return service<LoggerState>().verbose;
}

void setVerbose(bool verbose) {
    service<LoggerState>().verbose = verbose;
}

void printValues(std::initializer_list<Value> values) {
    // `print` tests this before it converts its arguments; the test here covers direct callers.
    if (!verbose())
        return;
    std::string line;
    // The blank follows the last value too, so "phase" and "menu" give "phase menu ".
    for (const Value& value : values)
        line += (value.isText() ? value.asText() : toJson(value)) + ' ';
    if (device().debugger)
        std::fprintf(stderr, "%s\n", line.c_str());
    lines().dispatch(LINE_PRINTED, line);
}

void log(const std::string& message, Level level) {
    if (verbose() && level == Level::Error)
        throw std::runtime_error(message);
}

}  // namespace brannoc::GameLog
