/*
 * Converts recorded events, batches of them and the answers to those batches between structs and
 * wire fields. A batch and its answer each have a document form, on which their message form is
 * built, but they travel differently: the batch as JSON text under one key, the answer with its
 * fields spread directly over the message. The answer repeats the batch's id and owner under the
 * same keys, which ties the two together.
 */
#include "protocol/Telemetry.h"

#include "protocol/Common.h"

namespace brannoc {
namespace {

constexpr char RECORDED_BY_CLIENT[] = "client";

}  // namespace

TypedObject recordedEventParams(const RecordedEvent& event) {
    return {{KEY_EVENT_SENDER, RECORDED_BY_CLIENT},
            {KEY_EVENT_PROPERTY, event.property},
            {KEY_VERSION, event.version},
            {KEY_EVENT_VALUE, event.valueJson}};
}

// The sender is written by `recordedEventParams` but not read back, and `valueJson` stays text,
// unparsed.
RecordedEvent readRecordedEvent(const TypedObject& params) {
    return {.property = params.getString(KEY_EVENT_PROPERTY),
            .version = params.getString(KEY_VERSION),
            .valueJson = params.getString(KEY_EVENT_VALUE)};
}

TelemetryBatch readTelemetryBatch(const Value& batch) {
    // Events are taken as raw items, so their contents are not examined here.
    return {.id = batch[TELEMETRY_BATCH_ID].asText(),
            .owner = batch[TELEMETRY_BATCH_OWNER].asInt(),
            .events = batch[TELEMETRY_BATCH_EVENTS].items()};
}

TelemetryBatchAnswer readTelemetryBatchAnswer(const Value& answer) {
    return {.batchId = answer[TELEMETRY_BATCH_ID].asText(),
            .owner = answer[TELEMETRY_BATCH_OWNER].asInt(),
            .success = answer[TELEMETRY_ANSWER_SUCCESS].isTrue(),
            .eventIds = answer[TELEMETRY_ANSWER_EVENT_IDS].asTexts(),
            .permanent = answer[TELEMETRY_ANSWER_PERMANENT].isTrue()};
}

Value telemetryBatchDocument(const TelemetryBatch& batch) {
    return Value::object(
        {{TELEMETRY_BATCH_ID, batch.id}, {TELEMETRY_BATCH_OWNER, batch.owner}, {TELEMETRY_BATCH_EVENTS, batch.events}});
}

Value telemetryBatchAnswerDocument(const TelemetryBatchAnswer& answer) {
    return Value::object({{TELEMETRY_BATCH_ID, answer.batchId},
                          {TELEMETRY_BATCH_OWNER, answer.owner},
                          {TELEMETRY_ANSWER_SUCCESS, answer.success},
                          {TELEMETRY_ANSWER_EVENT_IDS, answer.eventIds},
                          {TELEMETRY_ANSWER_PERMANENT, answer.permanent}});
}

TypedObject telemetryBatchAnswerParams(const TelemetryBatchAnswer& answer) {
    return TypedObject::fromValue(telemetryBatchAnswerDocument(answer));
}

TelemetryBatchAnswer readTelemetryBatchAnswerParams(const TypedObject& params) {
    return readTelemetryBatchAnswer(params.toValue());
}

// Takes text that is already serialised; it has to be the JSON of a `telemetryBatchDocument` for
// the reader below to find its fields.
TypedObject telemetryBatchParams(const std::string& batchJson) {
    return {{KEY_TELEMETRY_BATCH, batchJson}};
}

// An absent document still gives a `TelemetryBatch`, so a caller has to look at its id and events
// to tell.
TelemetryBatch readTelemetryBatchParams(const TypedObject& params) {
    return readTelemetryBatch(params.getJson(KEY_TELEMETRY_BATCH));
}

}  // namespace brannoc
