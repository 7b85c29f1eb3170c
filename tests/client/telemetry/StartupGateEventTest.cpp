#include "client/telemetry/StartupGateEvent.h"

#include "platform/core/Json.h"

#include <gtest/gtest.h>

namespace brannoc {

// Telemetry keeps each gate's result as it has always been told of it: the members that are set, in this order.
TEST(StartupGateEvent, KeepsTheMembersThatAreSetInTheirOrder) {
    const struct {
        StartupGateEvent event;
        const char* json;
    } cases[] = {
        {{.gate = "maintenance", .result = GateResult::Blocked}, R"({"gate":"maintenance","result":"blocked"})"},
        {{.gate = "version", .result = GateResult::Allowed, .reasonCode = "compatible"},
         R"({"gate":"version","result":"allowed","reason_code":"compatible"})"},
        {{.gate = "startup_watchdog", .phase = "login", .result = GateResult::Timeout},
         R"({"gate":"startup_watchdog","phase":"login","result":"timeout"})"},
        {{.gate = "zone_login", .result = GateResult::Failure, .errorCode = "login_error"},
         R"({"gate":"zone_login","result":"failure","error_code":"login_error"})"},
    };
    for (const auto& [event, json] : cases)
        EXPECT_EQ(toJson(event.document()), json);
}

}  // namespace brannoc
