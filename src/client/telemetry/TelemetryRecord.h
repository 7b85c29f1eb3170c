#pragma once

// One telemetry event, with the rules for what it may hold and the forms in which it is stored and delivered.

#include "platform/core/Value.h"

namespace brannoc {

/// Who emitted an event, and where. Texts that are not known are "unknown".
struct TelemetryContext {
    std::string bootId;
    std::string appVersion = "unknown";
    int owner = 0;         // the account's id; 0 for nobody
    std::string identity;  // its analytics id; "" for none
    std::string serverId = "unknown";
    std::string environment = "unknown";
    std::string audience = "public";
    std::string market = "unknown";
    std::string language = "unknown";
    std::string scene = "bootstrap";
};

struct TelemetryRecord {
    /// Nothing for an entry without an id or data.
    static std::optional<TelemetryRecord> fromStored(const Value& stored);
    Value toStored() const;
    /// A row of a batch for the game server.
    Value toRow() const;
    /// The flat form that the analytics service takes.
    Value toAnalyticsParameters() const;

    std::string eventId;
    std::string property;
    std::int64_t occurredMs = 0;
    TelemetryContext context;
    /// The event's own fields, which each event names for itself.
    Value data;
    bool analyticsSubmitted = false;
    /// Also true for a record that is never to go to the game server.
    bool databaseAcked = false;
};

/// 32 random hexadecimal digits, grouped like a UUID.
std::string newTelemetryId();
/// Lower snake case, of at most 40 characters.
bool isTelemetryName(std::string_view name);
/// Bounds the data's size and depth, and drops the fields whose names suggest something private.
Value cleanTelemetryData(const Value& data);
/// A text field that is left out when empty.
Value unlessEmpty(std::string_view text);

}  // namespace brannoc
