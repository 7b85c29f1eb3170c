/*
 * Drives the telemetry manager through a fixture that plays analytics, the game server and the
 * clock. An emitted event is queued and leaves two ways: singly to the analytics sink, and in
 * batches to the sender once a user is attached. The fixture records what reaches both ends, and
 * two flags let a test make either end refuse. A batch holds up the next one until acknowledge()
 * gets a matching answer or the wait for it runs out.
 */
#include "client/telemetry/TelemetryManager.h"

#include "client/telemetry/TelemetryQueue.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "protocol/Telemetry.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace brannoc {

struct TelemetryTest : testing::Test, TestRuntime {
    TelemetryTest() { boot(); }

    static TelemetryManager& telemetry() { return TelemetryManager::instance(); }

    void boot() {
        telemetry().initialize({.sink =
                                    [this](const std::string& name, const Value& parameters) {
                                        // A refused event is not recorded here; the false returned
                                        // below leaves it in the queue for a later attempt.
                                        if (analyticsUp)
                                            analytics[name].push_back(Value(parameters).set("identity", identity));
                                        return analyticsUp;
                                    },
                                .identitySink =
                                    [this](const std::string& id) {
                                        identity = id;
                                        return true;
                                    }});
    }
    void attach(int user = 7) {
        telemetry().attach({.user = user,
                            .analyticsUser = concat("a", user),
                            .server = "server1",
                            .sender = [this](const std::string& body) {
                                // Recorded even when the sender then returns false, so batches
                                // counts attempts, not deliveries; sentAt lets the back-off test
                                // measure the gaps between them.
                                batches.push_back(parseJson(body).set("sentAt", uptimeMs()));
                                return serverUp;
                            }});
    }
    /// As the server words it.
    static void acknowledge(const Value& answer) { telemetry().acknowledge(readTelemetryBatchAnswer(answer)); }
    // Echoes the last batch with a verdict and its events' ids, so a batch must have been sent;
    // tests overwrite one member to make an answer that does not match.
    Value acknowledgement(bool success) const {
        Value answer = Value(batches.back()).set("success", success);
        for (const Value& event : batches.back()["events"].items())
            answer.edit("event_ids").push(event["event_id"]);
        return answer;
    }
    std::vector<std::string> lastBatch() const {
        std::vector<std::string> names;
        for (const Value& event : batches.back()["events"].items())
            names.push_back(event["property"].asText());
        return names;
    }
    /// One field of every event of this name that analytics took.
    std::string column(const std::string& event, std::string_view field) {
        // An event without the field still adds an empty text, so an expected "1 0" stands for
        // exactly two events, in order of delivery.
        std::vector<std::string> texts;
        for (const Value& parameters : analytics[event])
            texts.push_back(parameters[field].asText());
        return join(texts, " ");
    }

    std::map<std::string, std::vector<Value>> analytics;
    std::vector<Value> batches;
    std::string identity;
    bool analyticsUp = true;
    bool serverUp = true;
};

TEST_F(TelemetryTest, NamesAreCheckedAndDataIsCleaned) {
    // A name must start with a lowercase letter and have at most 40 characters: 41 is refused
    // here, 40 is taken below.
    for (const std::string& bad : {std::string("Upper"), std::string("1st"), std::string(41, 'a')})
        EXPECT_EQ(telemetry().emit(bad), "");
    EXPECT_EQ(telemetry().queue().health()["rejected_count"].asInt(), 3);

    Value data =
        parseJson(R"({"error_message":"x","payload_json":1,"Odd":1,"reason_code":"kept","a":{"b":{"c":{"d":1}}}})");
    EXPECT_EQ(telemetry()
                  .emit(std::string(40, 'a'), data.set("long", std::string(150, 'x')).set("list", std::vector(20, 1)))
                  .size(),
              36u);
    Value expected = parseJson(R"({"reason_code":"kept","a":{"b":{"c":{"d":null}}}})");
    EXPECT_EQ(telemetry().queue().records().back().data,
              expected.set("long", std::string(100, 'x')).set("list", std::vector(16, 1)));
}

TEST_F(TelemetryTest, AFloodOfEqualErrorsIsSuppressedForAMinute) {
    const Value error = Value::object({{"subsystem", "runtime"}, {"error_code", 1}});
    // Three of the five pass. Code 2 is another kind and passes at once; code 1 passes again after
    // 60.1 seconds.
    for (int i = 0; i < 5; ++i)
        telemetry().emit("client_error", error);
    telemetry().emit("client_error", Value(error).set("error_code", 2));
    advance(60'100);
    telemetry().emit("client_error", error);
    EXPECT_EQ(column("client_error", "error_code"), "1 1 1 2 1");
}

TEST_F(TelemetryTest, BatchesLeaveOneAtATimeAndOnlyForTheirOwner) {
    // Queued with no user attached, so it belongs to nobody: the first batch starts with event0.
    telemetry().emit("before_login");
    attach();
    for (int i = 0; i < 11; ++i)
        telemetry().emit(concat("event", i));
    telemetry().flush();
    EXPECT_EQ(lastBatch().size(), 8u);
    EXPECT_EQ(lastBatch().front(), "event0");

    // Neither answer matches the batch in flight, one by id and one by owner, so the flush sends
    // nothing. The third answer clears it; user 8 gets none of user 7's events, and attaching 7
    // again sends the last three of eleven.
    acknowledge(acknowledgement(true).set("batch_id", "other"));
    acknowledge(acknowledgement(true).set("owner_user_id", 8));
    telemetry().flush();
    acknowledge(acknowledgement(true));
    attach(8);
    EXPECT_EQ(batches.size(), 1u);
    attach(7);
    EXPECT_EQ(lastBatch(), (std::vector<std::string>{"event8", "event9", "event10"}));

    acknowledge(acknowledgement(false).set("permanent", true));
    advance(20'000);
    EXPECT_EQ(batches.size(), 2u);
    EXPECT_TRUE(telemetry().queue().records().empty());
}

TEST_F(TelemetryTest, FailedAndUnansweredBatchesBackOff) {
    attach();
    serverUp = false;
    telemetry().emit("event");
    // Steps the clock by a second until another batch is attempted and returns the gap between the
    // last two, so one batch must have gone before.
    const auto secondsToNextBatch = [this] {
        const std::size_t sent = batches.size();
        while (batches.size() == sent) {
            clock().advance(1000);
            telemetry().flush();
        }
        return (batches.back()["sentAt"].asInt() - batches[sent - 1]["sentAt"].asInt()) / 1000;
    };
    telemetry().flush();
    EXPECT_EQ(secondsToNextBatch(), 10);
    // The second attempt was already refused, so the pause has doubled from 10 to 20. The third
    // batch is taken but not answered: 16 seconds of waiting and the next doubling, 40, make 56.
    serverUp = true;
    EXPECT_EQ(secondsToNextBatch(), 20);
    EXPECT_EQ(secondsToNextBatch(), 16 + 40);
}

TEST_F(TelemetryTest, WhatWasQueuedBeforeAKillIsDeliveredAfterIt) {
    analyticsUp = false;
    attach();
    telemetry().emit("last_words");
    telemetry().assetStart("menu");

    restart();
    analyticsUp = true;
    boot();
    EXPECT_EQ(column("flow_interrupted", "phase"), "assets_menu");
    // The event keeps the identity it was emitted under, though nobody is attached after the
    // restart; once it is delivered, the identity is empty again.
    EXPECT_EQ(column("last_words", "identity"), "a7");
    EXPECT_EQ(identity, "");
    attach();
    EXPECT_EQ(lastBatch(), std::vector<std::string>{"last_words"});
}

TEST_F(TelemetryTest, TheQueueIsBoundedInSizeAndAge) {
    analyticsUp = false;
    for (int i = 0; i < 130; ++i)
        telemetry().emit("event");
    EXPECT_EQ(telemetry().queue().health()["dropped_count"].asInt(), 2);
    clock().shiftWall(7 * 86'400'000 + 1);
    telemetry().flush();
    EXPECT_TRUE(telemetry().queue().records().empty());
}

TEST_F(TelemetryTest, AFlowTimesOutOnForegroundTimeAndReportsALateResultOnce) {
    const std::string id = telemetry().begin("quest", Value::object({{"kind", "long"}}));
    telemetry().foreground(false);
    // Time in the background does not count: after 40 seconds away and 28 in front the flow is
    // still open, and 8 more, 36 in all, time it out.
    advance(40'000);
    telemetry().foreground(true);
    advance(28'000);
    EXPECT_EQ(column("quest_result", "result"), "");
    advance(8000);
    EXPECT_EQ(column("quest_result", "result") + column("quest_result", "kind"), "timeoutlong");

    EXPECT_FALSE(telemetry().end(id, "success"));
    EXPECT_FALSE(telemetry().end(id, "success"));
    EXPECT_EQ(column("late_flow_result", "phase"), "quest");
}

TEST_F(TelemetryTest, BattleEntryIsOneFlowThroughItsStages) {
    const std::string first = telemetry().battleAttempt("normal", "1v1");
    // The third argument keeps the open flow of the same mode and records a bot_fallback_requested
    // stage; another mode cancels the flow and opens a new one.
    EXPECT_EQ(telemetry().battleAttempt("normal", "1v1", true), first);
    EXPECT_NE(telemetry().battleAttempt("normal", "2v2"), first);
    telemetry().battleStage("room_join", "failure", "room_join_failed");
    // The failed stage has closed the flow, so this opens a new one and records no fallback stage;
    // battleReady() then ends it as a success.
    telemetry().battleAttempt("normal", "2v2", true);
    telemetry().battleReady(5, "normal", "2v2");
    telemetry().battleReady(5, "normal", "2v2");
    EXPECT_EQ(column("battle_entry_stage_result", "phase"), "bot_fallback_requested room_join");
    EXPECT_EQ(column("battle_entry_result", "result"), "canceled failure success");
    EXPECT_EQ(column("battle_ready", "battle_id"), "5");
}

TEST_F(TelemetryTest, IssuesAreReportedOncePerEpisode) {
    telemetry().networkTimeout();
    telemetry().networkTimeout();
    telemetry().clientIssue(ClientIssue::WeaponAckTimeout, IssueStatus::Started, "late");
    // A change of scene interrupts the weapon issue but not the slow connection, which
    // networkTimeout() started; its recovery repeats the reason it started with, ping_timeout.
    telemetry().scene("SCENE_MENU");
    telemetry().clientIssue(ClientIssue::SlowConnection, IssueStatus::Recovered);
    EXPECT_EQ(column("client_issue", "status"), "started started interrupted recovered");
    EXPECT_EQ(column("client_issue", "reason_code"), "ping_timeout late late ping_timeout");

    analytics.clear();
    // Observed issues are thinned by time: b, 5 seconds after a, is left out, and c, 10 seconds
    // after a, is reported.
    for (const char* reason : {"a", "b", "c"}) {
        telemetry().clientIssue(ClientIssue::HandMismatch, IssueStatus::Observed, reason);
        advance(5000);
    }
    EXPECT_EQ(column("client_issue", "reason_code"), "a c");
}

TEST_F(TelemetryTest, SummariesFollowEachMinute) {
    telemetry().battleReady(5, "normal", "1v1");
    // A limit belongs to the bucket below it: 50 falls in the first and 50.5 in the second, 6400
    // in the eighth and 6401 in the ninth. The negative lag is counted nowhere.
    for (const double lag : {50.0, 50.5, 6400.0, 6401.0, -1.0})
        telemetry().lag(lag);
    telemetry().requestStart("answered", "stats");
    telemetry().requestStart("silent", "stats");
    telemetry().frame();
    advance(260);
    telemetry().frame();
    telemetry().requestEnd("answered", "success", {}, 12);
    // Two full minutes pass. Both yield a health summary, with 1 long frame for the 260 ms gap and
    // then 0, but requests and lag are summed up only for the minute that had some.
    advance(130'000);

    EXPECT_EQ(column("battle_network_summary", "lag_buckets"), "1,1,0,0,0,0,0,1,1");
    EXPECT_EQ(column("battle_network_summary", "lag_max_ms"), "");
    EXPECT_EQ(column("request_failure", "reason_code"), "deadline_exceeded");
    for (const char* count : {"success_count", "timeout_count", "server_count"})
        EXPECT_EQ(column("request_summary", count), "1");
    EXPECT_EQ(column("runtime_health_summary", "long_frame_count"), "1 0");
}

// The game server keeps a request's failure as telemetry has always told it: the members in this order, the reason
// left out where there is none.
TEST_F(TelemetryTest, ARequestsFailureKeepsItsMembersInTheirOrder) {
    attach();
    telemetry().requestStart("refused", "purchase_start", 30'000);
    telemetry().requestStart("silent", "stats", 1000);
    advance(50);
    telemetry().requestEnd("refused", "failure");
    advance(5000);
    std::vector<std::string> failures;
    for (const Value& batch : batches) {
        for (const Value& event : batch["events"].items()) {
            if (event["property"] == "request_failure")
                failures.push_back(toJson(event["data"]));
        }
    }
    // The silent request lasts 5000 ms against a deadline of 1000: its duration runs until the
    // overrun is noticed, not until the deadline.
    EXPECT_EQ(failures, (std::vector<std::string>{
                            R"({"request_id":"refused","operation":"purchase_start","result":"failure",)"
                            R"("duration_ms":50,"deadline_ms":30000})",
                            R"({"request_id":"silent","operation":"stats","result":"timeout",)"
                            R"("reason_code":"deadline_exceeded","duration_ms":5000,"deadline_ms":1000})"}));
}

}  // namespace brannoc
