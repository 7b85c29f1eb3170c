/*
 * Sends one-way records over the zone and copies the tutorial's milestones to telemetry. A
 * tutorial failure is built as an ordinary record, so it takes the same path as other events:
 * mirror first, then send.
 */
#include "client/server/hub/RecordTraffic.h"

#include "client/telemetry/TelemetryManager.h"
#include "client/util/PlatformUtil.h"
#include "platform/core/Json.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "protocol/Telemetry.h"
#include "protocol/Tutorial.h"
#include "protocol/TutorialRecords.h"

namespace brannoc {
namespace {

void mirrorTutorialCheckpoint(std::string_view property, const Value& value) {
    TelemetryManager& telemetry = TelemetryManager::instance();
    // The end event is known by its whole name and its outcome is read from the value. Other
    // properties are parsed, and a checkpoint that does not start a step is not mirrored.
    if (property == TUTORIAL_END_EVENT) {
        const TutorialEnd end = readTutorialEnd(value);
        telemetry.emit("tutorial_exit", Value::object({{"outcome", end.outcome}, {"section", end.section}}));
    } else if (const std::optional<TutorialCheckpoint> checkpoint = readTutorialCheckpointEvent(property);
               checkpoint && checkpoint->startsStep()) {
        telemetry.emit("tutorial_step_start",
                       Value::object({{"section", checkpoint->section}, {"step_id", checkpoint->checkpoint}}));
    }
}

}  // namespace

RecordTraffic& RecordTraffic::instance() {
    return service<RecordTraffic>();
}

void RecordTraffic::requestRecordEvent(std::string_view property, const Value& value) {
    // Mirrored before sending, so telemetry gets the step even when sendToZone drops the record
    // for want of a connection.
    mirrorTutorialCheckpoint(property, value);
    sendToZone(REQ_RECORD_EVENT, recordedEventParams({.property = std::string(property),
                                                      .version = PlatformUtil::appVersion(),
                                                      .valueJson = toJson(value)}));
}

void RecordTraffic::requestTutorialFailure(std::string_view section, const TutorialFailure& failure) {
    requestRecordEvent(tutorialCheckpointEvent(section, TUTORIAL_FAILURE_CHECKPOINT), tutorialFailureDocument(failure));
}

void RecordTraffic::requestTutorialSetFinished() {
    sendRequest(REQ_SET_TUTORIAL_FINISHED);
}

}  // namespace brannoc
