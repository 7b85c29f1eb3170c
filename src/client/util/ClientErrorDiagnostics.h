#pragma once

// The little history that makes an error report useful: the last progress marks, server responses and errors.

#include "platform/core/Value.h"

namespace brannoc {

struct UncaughtError;

namespace ClientErrorDiagnostics {

struct ErrorRecord {
    std::string errorId;
    /// The error before this one, when it came less than five seconds earlier.
    std::optional<std::string> previousErrorId;
    std::int64_t timestampMs = 0;
    std::string scope;
    std::string type;
    /// The number after "Error #" in the message, or 0.
    int code = 0;
    std::string message;
    /// The newest mark at the time.
    std::optional<std::string> point;
};

void mark(std::string_view point);
void command(std::string_view name, const std::vector<std::string>& keys = {});

/// An error that is captured and thrown on arrives here again within the second, and then keeps its record.
/// With `initialization`, the record also becomes the snapshot's "initializationFailure".
ErrorRecord capture(const UncaughtError& error, std::string_view scope, bool initialization = false);
/// The same for the exception being handled; call it inside a catch block.
ErrorRecord captureCurrent(std::string_view scope, bool initialization = false);

Value snapshot();

/// The server's "error" event for an error that nothing caught: its record's ids, when it was captured, then the error
/// and what the reporter knew of the moment. The context stays a document: each reporter tells what it has, which only
/// people read and the server keeps as it comes.
Value errorReport(const UncaughtError& error, Value context, const ErrorRecord* record = nullptr);

}  // namespace ClientErrorDiagnostics
}  // namespace brannoc
