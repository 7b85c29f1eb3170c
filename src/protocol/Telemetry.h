#pragma once

// Telemetry, and the events that the server records.

namespace brannoc {

// Requests
inline constexpr char REQ_RECORD_EVENT[] = "req_record_event";
inline constexpr char REQ_TELEMETRY_BATCH[] = "req_telemetry_batch";

// Answers
inline constexpr char CMD_TELEMETRY_BATCH[] = "cmd_telemetry_batch";

// Recorded events
inline constexpr char KEY_EVENT_SENDER[] = "key_event_sender";
inline constexpr char KEY_EVENT_PROPERTY[] = "key_event_property";
inline constexpr char KEY_EVENT_VALUE[] = "key_event_value";

}  // namespace brannoc
