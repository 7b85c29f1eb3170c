#include "platform/net/TypedObject.h"
#include "protocol/AnswerKeys.h"
#include "protocol/Matchmaking.h"
#include "protocol/Rooms.h"
#include "protocol/Routing.h"
#include "support/WireLayout.h"
#include "support/WireNameChecks.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

// The id goes back as it came, whatever its type; an answer that says nothing of its end succeeded, untimed.
TEST(RoutingTest, AnAnswersTimingRepeatsTheIdAsItCame) {
    TypedObject answer{{KEY_SUCCESS, false}};
    putAnswerTiming(answer, TypedValue("t1"), 12);
    EXPECT_EQ(layoutOf(answer), "key_success:1 telemetryRequestId:8 telemetryServerMs:5");
    EXPECT_EQ(readAnswerEnd(answer), (AnswerEnd{false, "t1", 12}));
    EXPECT_EQ(readAnswerEnd({}), AnswerEnd{});

    TypedObject numbered;
    EXPECT_EQ(layoutOf(putAnswerTiming(numbered, TypedValue(7), 0)), "telemetryRequestId:4 telemetryServerMs:5");

    // A timed request carries the id after its own fields, which the server finds to repeat.
    TypedObject request{{KEY_ROOM_NAME, "Lobby"}};
    EXPECT_EQ(findRequestTiming(request), nullptr);
    putRequestTiming(request, "t2");
    EXPECT_EQ(layoutOf(request), "key_room_name:8 telemetryRequestId:8");
    ASSERT_NE(findRequestTiming(request), nullptr);
    TypedObject timed;
    EXPECT_EQ(readAnswerEnd(putAnswerTiming(timed, *findRequestTiming(request), 3)).telemetryRequestId, "t2");
}

// A refusal keeps the room that its own fields name, and names the request's only where it had one.
TEST(RoutingTest, ARefusalNamesItsRequestAndOnlyARoomThatItLacks) {
    TypedObject inBattle{{KEY_ROOM_NAME, "battle_9"}};
    putRequestRefusal(inBattle, {.request = "req_join", .reason = "busy", .roomName = "Lobby"});
    EXPECT_EQ(layoutOf(inBattle), "key_room_name:8 key_request:8 key_reason:8");
    EXPECT_EQ(readRequestRefusal(inBattle), (RequestRefusal{"req_join", "busy", "battle_9"}));

    TypedObject bare;
    EXPECT_EQ(layoutOf(putRequestRefusal(bare, {.request = "req_x", .reason = "why"})), "key_request:8 key_reason:8");
    const RequestRefusal clash{
        .request = "req_search", .reason = "busy", .roomName = "Lobby", .matchmakingConflict = true};
    TypedObject clashed;
    EXPECT_EQ(readRequestRefusal(putRequestRefusal(clashed, clash)), clash);
}

// Why the router refuses a request, as the other end reads it.
TEST(RoutingTest, EachRefusalOfTheRouterReadsBackFromItsName) {
    expectWireNames<RouteRefusal>({{RouteRefusal::UnknownRequest, "unknown_request"},
                                   {RouteRefusal::AuthRequired, "auth_required"},
                                   {RouteRefusal::ServerError, "server_error"},
                                   {RouteRefusal::InvalidRequestId, "invalid_request_id"},
                                   {RouteRefusal::RequestIdConflict, "request_id_conflict"},
                                   {RouteRefusal::AlreadySignedIn, "already_signed_in"}});
}

}  // namespace
}  // namespace brannoc
