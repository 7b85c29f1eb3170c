#include "client/telemetry/ClientErrorEvent.h"

#include "platform/core/Json.h"

#include <gtest/gtest.h>

namespace brannoc {

// Telemetry keeps each part's errors as it has always been told of them: the members that are set, in this order.
TEST(ClientErrorEvent, KeepsTheMembersThatAreSetInTheirOrder) {
    const struct {
        ClientErrorEvent event;
        const char* json;
    } cases[] = {
        {{.subsystem = "asset_loader", .errorCode = "battle_asset_error"},
         R"({"subsystem":"asset_loader","error_code":"battle_asset_error"})"},
        {{.subsystem = "runtime", .errorCode = "1009", .recoverable = false},
         R"({"subsystem":"runtime","error_code":"1009","recoverable":false})"},
        {{.subsystem = "protocol",
          .operation = "cmd_chest",
          .errorCode = "missing_response_fields",
          .severity = "error"},
         R"({"subsystem":"protocol","operation":"cmd_chest","error_code":"missing_response_fields","severity":"error"})"},
    };
    for (const auto& [event, json] : cases)
        EXPECT_EQ(toJson(event.document()), json);
}

// A code may come as a number from elsewhere; what an event lacks counts as one kind of its own.
TEST(ClientErrorEvent, EqualErrorsShareAKind) {
    EXPECT_EQ(clientErrorKind(
                  ClientErrorEvent{.subsystem = "protocol", .operation = "cmd_chest", .errorCode = "x"}.document()),
              "protocol:x:cmd_chest");
    EXPECT_EQ(clientErrorKind(parseJson(R"({"subsystem":"runtime","error_code":7})")), "runtime:7:-");
    EXPECT_EQ(clientErrorKind(Value::object()), "-:-:-");
}

}  // namespace brannoc
