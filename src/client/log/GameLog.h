#pragma once

// The developer's log. It is silent unless verbose; its lines go to the debug overlay and, in debugger builds, to the
// console. Start a line with the component's tag: `GameLog::print("STARTUP :::", "phase", phase)`.

#include "platform/core/Event.h"
#include "platform/core/Value.h"

namespace brannoc::GameLog {

enum class Level { Info, Warning, Error };

/// Raised by `lines()` for each line printed.
inline constexpr EventType<std::string> LINE_PRINTED{"linePrinted"};
EventDispatcher& lines();

bool verbose();
void setVerbose(bool verbose);

/// Texts as they are and anything else as JSON, each followed by a blank.
void printValues(std::initializer_list<Value> values);
template <class... Values>
void print(const Values&... values) {
    if (verbose())
        printValues({Value(values)...});
}

/// When verbose, `Level::Error` throws the message. The other levels print nothing.
void log(const std::string& message, Level level = Level::Info);

}  // namespace brannoc::GameLog
