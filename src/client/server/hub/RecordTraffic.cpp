#include "client/server/hub/RecordTraffic.h"

#include "client/telemetry/TelemetryManager.h"
#include "client/util/PlatformUtil.h"
#include "platform/core/Json.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "protocol/Common.h"
#include "protocol/Telemetry.h"
#include "protocol/Tutorial.h"

namespace brannoc {
namespace {

void mirrorTutorialCheckpoint(std::string_view property, const Value& value) {
    TelemetryManager& telemetry = TelemetryManager::instance();
    if (property == "tut:tutorialEnd") {
        const auto field = [&](std::string_view name) {
            return value[name].asBool() ? value[name].asText() : "unknown";
        };
        telemetry.emit("tutorial_exit", Value::object({{"outcome", field("outcome")}, {"section", field("section")}}));
    } else if (const auto parts = split(property, ":");
               parts.size() >= 3 && parts[0] == "tut" && parts[2].starts_with("step")) {
        telemetry.emit("tutorial_step_start", Value::object({{"section", parts[1]}, {"step_id", parts[2]}}));
    }
}

}  // namespace

RecordTraffic& RecordTraffic::instance() {
    return service<RecordTraffic>();
}

void RecordTraffic::requestRecordEvent(std::string_view property, const Value& value) {
    mirrorTutorialCheckpoint(property, value);
    sendToZone(REQ_RECORD_EVENT, TypedObject{{KEY_EVENT_SENDER, "client"},
                                             {KEY_EVENT_PROPERTY, property},
                                             {KEY_VERSION, PlatformUtil::appVersion()},
                                             {KEY_EVENT_VALUE, toJson(value)}});
}

void RecordTraffic::requestTutorialSetFinished() {
    sendRequest(REQ_SET_TUTORIAL_FINISHED);
}

}  // namespace brannoc
