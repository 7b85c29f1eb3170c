#include "protocol/Common.h"
#include "protocol/Telemetry.h"
#include "support/WireLayout.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

TEST(RecordedEventTest, AnEventKeepsItsWireAndReadsBackLoosely) {
    const RecordedEvent event{.property = "tut:1:step2", .version = "1.4.0", .valueJson = R"({"x":1})"};
    const TypedObject params = recordedEventParams(event);
    EXPECT_EQ(layoutOf(params), "key_event_sender:8 key_event_property:8 key_version:8 key_event_value:8");
    EXPECT_EQ(params.getString(KEY_EVENT_SENDER), "client");
    EXPECT_EQ(readRecordedEvent(params), event);
    // A value of another type is no text, and reads as an empty one.
    EXPECT_EQ(readRecordedEvent({{KEY_EVENT_PROPERTY, 4}, {KEY_VERSION, "1.4.0"}}), RecordedEvent{.version = "1.4.0"});
}

}  // namespace
}  // namespace brannoc
