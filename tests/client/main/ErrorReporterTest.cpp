#include "client/main/ErrorReporter.h"

#include "client/server/HubFixture.h"
#include "client/telemetry/TelemetryManager.h"
#include "client/telemetry/TelemetryQueue.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "protocol/Telemetry.h"

namespace brannoc {
namespace {

class ErrorReporterTest : public HubFixture {
protected:
    void raise(std::string message) { service<ErrorReporter>().report({"std::runtime_error", std::move(message)}); }

    /// The messages of the reports sent since the last call.
    std::vector<std::string> reported() {
        std::vector<std::string> messages;
        for (const TypedObject& request : takeRequests(REQ_RECORD_EVENT)) {
            if (request.getString(KEY_EVENT_PROPERTY) == "error")
                messages.push_back(parseJson(request.getString(KEY_EVENT_VALUE))["message"].asText());
        }
        return messages;
    }
};

TEST_F(ErrorReporterTest, EachDistinctErrorIsSentOnceWhileConnected) {
    takeMessages();
    raise("lost a tank");
    raise("lost a tank");
    raise("lost a turret");
    const std::vector<TypedObject> sent = takeRequests(REQ_RECORD_EVENT);
    ASSERT_EQ(sent.size(), 2u);
    // The server keeps a report's members as they come, in this order; an error soon after another names it.
    const auto membersOf = [](const Value& report) {
        std::vector<std::string> names;
        for (const auto& [name, value] : report.members())
            names.push_back(name);
        return names;
    };
    const Value first = parseJson(sent[0].getString(KEY_EVENT_VALUE));
    const Value second = parseJson(sent[1].getString(KEY_EVENT_VALUE));
    EXPECT_EQ(membersOf(first),
              (std::vector<std::string>{"errorId", "type", "id", "code", "message", "stack", "context"}));
    EXPECT_EQ(membersOf(second), (std::vector<std::string>{"errorId", "previousErrorId", "type", "id", "code",
                                                           "message", "stack", "context"}));
    EXPECT_EQ(second["previousErrorId"], first["errorId"]);
    EXPECT_EQ(second["message"].asText(), "lost a turret");
    EXPECT_TRUE(second["stack"].isNull());
    EXPECT_TRUE(first["context"]["serverConnected"].asBool());

    // Met while the connection is down, an error is not remembered, and is sent once it is back.
    ServerManager::instance().forceResetConnection();
    tick();
    raise("a broken shell");
    EXPECT_TRUE(reported().empty());
    connect();
    logIn();
    takeMessages();
    raise("a broken shell");
    raise("a broken shell");
    EXPECT_EQ(reported(), std::vector<std::string>{"a broken shell"});
}

// Telemetry keeps what failed as it has always been told: the runtime, the message's error number as a text, and that
// nothing recovers from it.
TEST_F(ErrorReporterTest, TelemetryHearsOfEachErrorAsAClientError) {
    raise("Error #1009: no texture");
    const auto& records = TelemetryManager::instance().queue().records();
    const auto found = std::ranges::find(records.rbegin(), records.rend(), "client_error", &TelemetryRecord::property);
    ASSERT_NE(found, records.rend());
    EXPECT_EQ(toJson(found->data), R"({"subsystem":"runtime","error_code":"1009","recoverable":false})");
}

TEST_F(ErrorReporterTest, TheOldestOfSixtyFiveErrorsIsForgotten) {
    takeMessages();
    for (int error = 0; error <= 64; ++error)
        raise(concat("fault ", error));
    EXPECT_EQ(reported().size(), 65u);
    raise("fault 64");
    raise("fault 1");
    EXPECT_TRUE(reported().empty());
    raise("fault 0");
    EXPECT_EQ(reported(), std::vector<std::string>{"fault 0"});
}

}  // namespace
}  // namespace brannoc
