/*
 * Keeps a short trail of what the client did and turns it into values for error reports. Steps and
 * commands are added to bounded lists in one shared history; capturing an error ties it to the
 * latest step and, if close enough in time, to the error before it. The snapshot copies the whole
 * trail out, oldest entries first, while an error report is built from its arguments alone.
 */
#include "client/util/ClientErrorDiagnostics.h"

#include "platform/core/CurrentException.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"

namespace brannoc::ClientErrorDiagnostics {
namespace {

constexpr std::size_t MAX_STEPS = 24;
constexpr std::size_t MAX_COMMANDS = 6;
constexpr std::size_t MAX_ERRORS = 3;
constexpr std::size_t MAX_KEYS = 12;

constexpr std::size_t POINT_LENGTH = 96;
constexpr std::size_t COMMAND_LENGTH = 80;
constexpr std::size_t COMMAND_KEY_LENGTH = 64;
constexpr std::size_t MESSAGE_LENGTH = 512;

/// Errors are told apart by their type and message; none has a number of its own.
constexpr int NO_ERROR_ID = 0;

// Within the first span an equal error counts as the same one; within the second, a new error is
// linked to the one before.
constexpr std::int64_t SAME_ERROR_MS = 1000;
constexpr std::int64_t RELATED_ERROR_MS = 5000;

struct Step {
    std::string point;
    std::int64_t timestampMs = 0;
};

struct Command {
    std::string name;
    std::vector<std::string> keys;
    std::int64_t timestampMs = 0;
};

struct History {
    std::vector<Step> steps;
    std::vector<Command> commands;
    std::vector<ErrorRecord> errors;
    // Held apart from `errors`, which keeps only three, so later errors cannot push it out.
    std::optional<ErrorRecord> initializationFailure;
    std::optional<ErrorRecord> lastRecord;
    // Kept whole, while the record's message is cut to 512, so long messages that differ only
    // after the cut still count as different. It is always set together with `lastRecord`.
    UncaughtError lastError;
    int sequence = 0;
};

template <class Entry>
void keep(std::vector<Entry>& list, Entry entry, std::size_t limit) {
    // One entry is added per call, so dropping the single oldest is enough to hold the limit.
    list.push_back(std::move(entry));
    if (list.size() > limit)
        list.erase(list.begin());
}

// Finds the first number that follows "Error #", or 0 if there is none: "Error #42: x" gives 42.
// The first part is the text before any mark and is skipped; a mark without digits is passed over
// for the next.
int codeIn(std::string_view message) {
    const std::vector<std::string> parts = split(message, "Error #");
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string digits = parts[i].substr(0, parts[i].find_first_not_of("0123456789"));
        if (!digits.empty())
            return toInt32(parseNumber(digits));
    }
    return 0;
}

// Absent optionals become null here, so each record has the same keys.
Value toValue(const ErrorRecord& record) {
    const auto orNull = [](const std::optional<std::string>& text) { return text ? Value(*text) : Value(nullptr); };
    return Value::object({{"errorId", record.errorId},
                          {"previousErrorId", orNull(record.previousErrorId)},
                          {"timestampMs", record.timestampMs},
                          {"scope", record.scope},
                          {"type", record.type},
                          {"code", record.code},
                          {"message", record.message},
                          {"stack", nullptr},  // exceptions carry none
                          {"point", orNull(record.point)}});
}

bool lastErrorIsWithin(const History& history, std::int64_t milliseconds) {
    return history.lastRecord && wallMs() - history.lastRecord->timestampMs < milliseconds;
}

// Must run before `lastRecord` is replaced, as it still reads the previous error there. The
// running number keeps ids apart within one millisecond: the third record, made at 5000, is
// "5000-3".
ErrorRecord makeRecord(History& history, const UncaughtError& error, std::string_view scope) {
    const std::int64_t now = wallMs();
    ErrorRecord record{.errorId = concat(now, "-", ++history.sequence),
                       .timestampMs = now,
                       .scope = cutToLength(scope, POINT_LENGTH),
                       .type = error.type,
                       .code = codeIn(error.message),
                       .message = cutToLength(error.message, MESSAGE_LENGTH)};
    if (lastErrorIsWithin(history, RELATED_ERROR_MS))
        record.previousErrorId = history.lastRecord->errorId;
    if (!history.steps.empty())
        record.point = history.steps.back().point;
    return record;
}

}  // namespace

void mark(std::string_view point) {
    keep(service<History>().steps, Step{cutToLength(point, POINT_LENGTH), wallMs()}, MAX_STEPS);
}

// Keeps the first 12 keys, each cut to 64, and drops the rest.
void command(std::string_view name, const std::vector<std::string>& keys) {
    std::vector<std::string> kept;
    for (std::size_t i = 0; i < std::min(keys.size(), MAX_KEYS); ++i)
        kept.push_back(cutToLength(keys[i], COMMAND_KEY_LENGTH));
    keep(service<History>().commands, Command{cutToLength(name, COMMAND_LENGTH), std::move(kept), wallMs()},
         MAX_COMMANDS);
}

ErrorRecord capture(const UncaughtError& error, std::string_view scope, bool initialization) {
    History& history = service<History>();
    // A repeat does not renew the time, so the span runs from the recorded one. The same error at
    // 0, 300 and 900 gives one record; at 1200 it gets a second, linked to the first.
    const bool repeated = lastErrorIsWithin(history, SAME_ERROR_MS) && error.type == history.lastError.type &&
                          error.message == history.lastError.message;
    if (!repeated) {
        history.lastRecord = makeRecord(history, error, scope);
        history.lastError = error;
        keep(history.errors, *history.lastRecord, MAX_ERRORS);
    }
    // Done for a repeat as well, so an error already recorded elsewhere is still noted as the
    // failure of the start.
    if (initialization)
        history.initializationFailure = history.lastRecord;
    // Filled by now: without a last record nothing counts as repeated, and one has just been made.
    return *history.lastRecord;
}

// For use inside a catch block, while the exception is still current.
ErrorRecord captureCurrent(std::string_view scope, bool initialization) {
    return capture(describeCurrentException(), scope, initialization);
}

Value snapshot() {
    const History& history = service<History>();
    Value steps = Value::array();
    for (const Step& step : history.steps)
        steps.push(Value::object({{"point", step.point}, {"timestampMs", step.timestampMs}}));
    Value commands = Value::array();
    for (const Command& command : history.commands) {
        commands.push(
            Value::object({{"command", command.name}, {"keys", command.keys}, {"timestampMs", command.timestampMs}}));
    }
    Value errors = Value::array();
    for (const ErrorRecord& record : history.errors)
        errors.push(toValue(record));
    return Value::object(
        {{"schema", 1},
         {"steps", std::move(steps)},
         {"commands", std::move(commands)},
         {"recentErrors", std::move(errors)},
         {"initializationFailure", history.initializationFailure ? toValue(*history.initializationFailure) : nullptr}});
}

// The record may be null: the ids are then left out and the code is 0. It should belong to
// `error`, since type and message come from the one and code and ids from the other. The message
// is not cut here.
Value errorReport(const UncaughtError& error, Value context, const ErrorRecord* record) {
    Value report = Value::object();
    if (record) {
        // An empty optional is left out.
        report.set("errorId", record->errorId).set("previousErrorId", record->previousErrorId);
    }
    return report.set("type", error.type)
        .set("id", NO_ERROR_ID)
        .set("code", record ? record->code : 0)
        .set("message", error.message)
        .set("stack", nullptr)  // exceptions carry none
        .set("context", std::move(context));
}

}  // namespace brannoc::ClientErrorDiagnostics
