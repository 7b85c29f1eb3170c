/*
 * Checks the history that is kept for error reports, the ids that tie repeated errors together,
 * and the JSON sent for them. Marks and commands fill the history, a capture turns an error into a
 * record with the latest mark as its point, and a report joins error, context and record.
 */
#include "client/util/ClientErrorDiagnostics.h"

#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace brannoc::ClientErrorDiagnostics {

TEST(ClientErrorDiagnostics, KeepsOnlyTheNewestHistory) {
    const TestRuntime game;
    for (int i = 1; i <= 25; ++i) {
        mark(concat("point", i));
        command(concat("cmd", i), std::vector(20, std::string(70, 'k')));
    }
    const Value state = snapshot();
    // Of 25 marks the newest 24 stay, so the first is point2. Of the commands six stay, cmd20 to
    // cmd25, with their 20 keys cut to 12 and the 70 characters of a key cut to 64.
    EXPECT_EQ(state["steps"].size(), 24u);
    EXPECT_EQ(state["steps"][0]["point"].asText(), "point2");
    EXPECT_EQ(state["commands"][0]["command"].asText(), "cmd20");
    EXPECT_EQ(state["commands"][0]["keys"].asTexts(), std::vector(12, std::string(64, 'k')));
    EXPECT_TRUE(state["initializationFailure"].isNull());
}

TEST(ClientErrorDiagnostics, AnErrorThrownOnKeepsItsRecord) {
    TestRuntime game;
    mark("Menu.init");
    // The first "Error #" has no digits behind it, so the search for the code must go on to 1009.
    const UncaughtError error{"runtime_error", "Error # or Error #1009: no texture"};
    ErrorRecord first;
    try {
        throw std::runtime_error(error.message);
    } catch (...) {
        first = captureCurrent("Root.scene.init", true);
    }
    EXPECT_EQ(first.errorId, concat(wallMs(), "-1"));
    EXPECT_EQ(first.code, 1009);
    EXPECT_EQ(first.point, "Menu.init");

    game.advance(400);
    // Within 400 ms the same error counts as the one already recorded and keeps its id.
    EXPECT_EQ(capture(error, "Main").errorId, first.errorId);
    game.advance(700);
    // At 1100 ms after the first capture it becomes a new record that names the earlier one; after
    // 5100 ms more that link is gone.
    EXPECT_EQ(capture(error, "Main").previousErrorId, first.errorId);
    game.advance(5100);
    EXPECT_FALSE(capture(error, "Main").previousErrorId);
    // The first capture was flagged as an initialization failure, and later captures do not
    // replace it.
    EXPECT_EQ(snapshot()["initializationFailure"]["errorId"].asText(), first.errorId);
}

// The server keeps a report as it comes: its members, and their order, are what it has always been sent. An error
// with a record gives its ids and code; the one that names no earlier error leaves that out.
TEST(ClientErrorDiagnostics, AReportHoldsTheRecordsIdsWhenThereIsOne) {
    const UncaughtError error{"std::out_of_range", "Error #2006: no row"};
    const Value context = Value::object({{"component", "BuddyPanel"}});
    // The code stays 0 although the message names 2006, because the code is taken from a record
    // and there is none here.
    EXPECT_EQ(toJson(errorReport(error, context)),
              R"({"type":"std::out_of_range","id":0,"code":0,"message":"Error #2006: no row","stack":null,)"
              R"("context":{"component":"BuddyPanel"}})");
    const ErrorRecord record{.errorId = "7-2", .previousErrorId = "7-1", .code = 2006};
    EXPECT_EQ(toJson(errorReport(error, context, &record)),
              R"({"errorId":"7-2","previousErrorId":"7-1","type":"std::out_of_range","id":0,"code":2006,)"
              R"("message":"Error #2006: no row","stack":null,"context":{"component":"BuddyPanel"}})");
    const ErrorRecord first{.errorId = "7-1"};
    EXPECT_FALSE(errorReport(error, context, &first).has("previousErrorId"));
}

}  // namespace brannoc::ClientErrorDiagnostics
