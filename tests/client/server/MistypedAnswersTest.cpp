/*
 * Sends each registered response route answers whose fields all hold the same unfitting value,
 * then one ordinary answer to show that the hub still announces events and stays connected.
 */
#include "client/server/HubFixture.h"
#include "client/server/hub/ResponseRouter.h"
#include "client/server/traffic/EmoteTraffic.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "protocol/AnswerKeys.h"
#include "protocol/Player.h"
#include "protocol/PlayerStats.h"
#include "support/ProtocolNames.h"

#include <algorithm>
#include <limits>

namespace brannoc {
namespace {

using MistypedAnswers = HubFixture;

// Every field of every answer at once in one wrong form: no route throws, and the hub goes on.
TEST_F(MistypedAnswers, EndNothingButThemselves) {
    const StringArray keys = protocolNames("KEY_");
    // Without this guard an empty key list would let the test pass on answers that hold nothing
    // but success.
    ASSERT_NE(std::ranges::count(keys, KEY_GEM), 0);

    const TypedArray values{nullptr,
                            -1,
                            std::numeric_limits<int>::max(),
                            std::numeric_limits<std::int64_t>::min(),
                            1e300,
                            std::numeric_limits<double>::quiet_NaN(),
                            "\xff{",
                            "[[],{},-1]",
                            TypedArray{1, TypedObject{}, TypedArray{}},
                            TypedObject{{"-1", 1e300}, {"x", TypedObject{}}}};
    for (const TypedValue& value : values) {
        TypedObject params;
        for (const std::string& key : keys)
            params.put(key, value);
        // Put in after the loop, because the loop may have stored the wrong value under this key
        // too.
        params.put(KEY_SUCCESS, true);
        for (const std::string& response : ResponseRouter::instance().responses())
            respond(response, params);
        EXPECT_EQ(takeUncaughtErrors(), std::vector<std::string>()) << toJson(value.toValue());
    }

    // Traced only now, so the emote events that the mistyped answers may have raised are not in
    // heard.
    trace(UPDATE_USER_EMOTES);
    respond(CMD_UPDATE_USER_EMOTES, {{KEY_SUCCESS, true}});
    EXPECT_EQ(heard, StringArray{"UPDATE_USER_EMOTES"});
    EXPECT_TRUE(Hub::isConnected());
}

}  // namespace
}  // namespace brannoc
