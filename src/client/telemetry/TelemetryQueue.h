#pragma once

// The bounded queue of telemetry records, which survives restarts. Each record goes once to analytics, and those meant
// for the game server go there in small batches until it acknowledges them.

#include "client/telemetry/TelemetryRecord.h"
#include "client/telemetry/TelemetrySetup.h"

#include <deque>
#include <map>

namespace brannoc {

class NamedStore;
struct TelemetryBatchAnswer;

class TelemetryQueue {
public:
    TelemetryQueue();

    /// Takes the sinks and the records of earlier runs, and reports a checkpoint that the last run left open.
    void open(TelemetrySetup setup);
    bool isOpen() const { return _store != nullptr; }
    /// Stamped on each new record.
    TelemetryContext& context() { return _context; }

    /// The event's id, or "" when it is refused.
    std::string emit(std::string_view name, const Value& data, bool mirror = true);
    void countSuppressed() { ++_suppressed; }
    /// Notes on disk the phase that the process is in; "" clears it.
    void checkpoint(std::string_view phase);

    /// Replaces the way to the game server, or takes it away, and forgets the batch in flight with it.
    void setSender(std::function<bool(const std::string&)> sender);
    bool hasSender() const { return _sender != nullptr; }
    /// Gives analytics the context's identity.
    void applyIdentity() const { setIdentity(_context.identity); }

    void flush();
    void acknowledge(const TelemetryBatchAnswer& answer);

    const std::deque<TelemetryRecord>& records() const { return _records; }
    /// The fields of the "telemetry_health" event.
    Value health() const;

private:
    struct Batch {
        std::string id;
        std::vector<std::string> eventIds;
        std::int64_t sentAt = 0;
    };

    bool exceedsErrorRate(const Value& data);
    void trim();
    bool setIdentity(const std::string& identity) const;
    void submitToAnalytics(TelemetryRecord& record) const;
    bool isOfThisSession(const TelemetryRecord& record) const;
    void sendBatch();
    int markAcknowledged(const std::vector<std::string>& eventIds);
    void backOff();
    void persist();

    TelemetrySetup _setup;
    TelemetryContext _context;
    NamedStore* _store = nullptr;
    std::deque<TelemetryRecord> _records;
    std::string _checkpoint;

    std::function<bool(const std::string&)> _sender;
    std::optional<Batch> _inFlight;
    std::int64_t _retryAt = 0;
    int _failures = 0;

    int _dropped = 0;
    int _rejected = 0;
    int _suppressed = 0;
    std::map<std::string, int> _errorCounts;
    std::int64_t _errorWindowStart = 0;
};

}  // namespace brannoc
