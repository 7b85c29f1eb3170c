#include "platform/core/Json.h"
#include "platform/net/TypedObject.h"
#include "protocol/Telemetry.h"

#include <gtest/gtest.h>

#include <tuple>

namespace brannoc {

// The server's answer to a batch keeps the fields, their order and their wire types that the client has always read,
// and reads back whole; one that says nothing is no success.
TEST(TelemetryBatchTest, AnAnswerGoesAsTheWireHoldsItAndReadsBack) {
    const TelemetryBatchAnswer answer{
        .batchId = "b1", .owner = 7, .success = true, .eventIds = {"e1", "e2"}, .permanent = false};
    const TypedObject params = telemetryBatchAnswerParams(answer);
    EXPECT_EQ(toJson(params.toValue()),
              R"({"batch_id":"b1","owner_user_id":7,"success":true,"event_ids":["e1","e2"],"permanent":false})");
    ASSERT_NE(params.find(TELEMETRY_BATCH_OWNER), nullptr);
    EXPECT_EQ(params.find(TELEMETRY_BATCH_OWNER)->type(), WireType::Int);

    const auto fields = [](const TelemetryBatchAnswer& read) {
        return std::tuple(read.batchId, read.owner, read.success, read.eventIds, read.permanent);
    };
    EXPECT_EQ(fields(readTelemetryBatchAnswerParams(params)), fields(answer));
    EXPECT_EQ(fields(readTelemetryBatchAnswerParams(TypedObject{})), fields(TelemetryBatchAnswer{}));
}

}  // namespace brannoc
