#pragma once

// Telemetry, and the events that the server records. The client sends its telemetry in batches, which both ends write
// and read with the functions below.

#include "platform/core/Value.h"
#include "platform/net/TypedObject.h"

#include <string>
#include <vector>

namespace brannoc {

// Requests
inline constexpr char REQ_RECORD_EVENT[] = "req_record_event";
inline constexpr char REQ_TELEMETRY_BATCH[] = "req_telemetry_batch";

// Answers
inline constexpr char CMD_TELEMETRY_BATCH[] = "cmd_telemetry_batch";

// A recorded event
inline constexpr char KEY_EVENT_SENDER[] = "key_event_sender";
inline constexpr char KEY_EVENT_PROPERTY[] = "key_event_property";
inline constexpr char KEY_EVENT_VALUE[] = "key_event_value";
/// What a player did with an interstitial ad, by which the server learns that the player is shown them.
inline constexpr char RECORDED_INTERSTITIAL_AD[] = "interstitial_ad";

/// A batch, as a JSON text.
inline constexpr char KEY_TELEMETRY_BATCH[] = "batch";
// The batch, whose id and owner its answer repeats
inline constexpr char TELEMETRY_BATCH_ID[] = "batch_id";
inline constexpr char TELEMETRY_BATCH_OWNER[] = "owner_user_id";
inline constexpr char TELEMETRY_BATCH_EVENTS[] = "events";
// What the server reads of an event, which it keeps whole
inline constexpr char TELEMETRY_EVENT_ID[] = "event_id";
inline constexpr char TELEMETRY_EVENT_PROPERTY[] = "property";
// The answer
inline constexpr char TELEMETRY_ANSWER_SUCCESS[] = "success";
inline constexpr char TELEMETRY_ANSWER_EVENT_IDS[] = "event_ids";
inline constexpr char TELEMETRY_ANSWER_PERMANENT[] = "permanent";

/// What a client reports for the server to record, which is never answered: what happened, and its details.
struct RecordedEvent {
    bool operator==(const RecordedEvent&) const = default;

    std::string property;
    /// The version of the client that reports it.
    std::string version;
    /// The details as a JSON text, which the server keeps as it came.
    std::string valueJson;
};

/// The request, which names the client as its sender.
TypedObject recordedEventParams(const RecordedEvent& event);
/// A field that is absent or of another type reads as empty.
RecordedEvent readRecordedEvent(const TypedObject& params);

struct TelemetryBatch {
    std::string id;
    int owner = 0;
    /// Each as the client keeps it.
    std::vector<Value> events;
};

struct TelemetryBatchAnswer {
    std::string batchId;
    int owner = 0;
    bool success = false;
    /// Of the events that the server has stored.
    std::vector<std::string> eventIds;
    /// The batch will never be taken.
    bool permanent = false;
};

// Each reads loosely, as a document's fields read.
TelemetryBatch readTelemetryBatch(const Value& batch);
TelemetryBatchAnswer readTelemetryBatchAnswer(const Value& answer);

Value telemetryBatchDocument(const TelemetryBatch& batch);
Value telemetryBatchAnswerDocument(const TelemetryBatchAnswer& answer);
/// The answer to a batch as the server sends it and the client reads it, on the wire's typed objects.
TypedObject telemetryBatchAnswerParams(const TelemetryBatchAnswer& answer);
TelemetryBatchAnswer readTelemetryBatchAnswerParams(const TypedObject& params);

/// The request that carries a batch, as the JSON text of its document, which the client keeps to send it again.
TypedObject telemetryBatchParams(const std::string& batchJson);
/// The batch that a request carries; an empty one where its text is no document.
TelemetryBatch readTelemetryBatchParams(const TypedObject& params);

}  // namespace brannoc
