/*
 * Pins the JSON that support requests and answers become, and checks that the readers accept that
 * JSON again. Most tests run a loop: build a struct, write it for one action, compare the text
 * character by character, then parse that text and write the result once more. The action decides
 * which fields go out, so one well-filled struct can serve several actions and still give a
 * different document for each. The later tests leave the exact round trip for refusals, loosely
 * worded answers, the payload wrapper and documents that must not read as a request.
 */
#include "platform/core/Json.h"
#include "platform/net/TypedObject.h"
#include "protocol/Support.h"
#include "support/WireNameChecks.h"

#include <gtest/gtest.h>

#include <tuple>

namespace brannoc {
namespace {

using enum SupportAction;

// Only id and status vary, so the expected texts can share the rest. canReopen follows the status:
// a Resolved ticket gives true, a WaitingPlayer one gives false.
SupportTicket ticketOf(std::int64_t id, SupportTicketStatus status) {
    return {.id = id,
            .reference = "BR-1007",
            .status = status,
            .preview = "Hello",
            .unread = true,
            .version = 3,
            .readSequence = 1,
            .canReopen = status == SupportTicketStatus::Resolved};
}

}  // namespace

// The desk and stored tickets speak these names.
TEST(SupportDocumentTest, EachValueReadsBackFromItsName) {
    expectWireNames<SupportAction>({{Sync, "sync"},
                                    {List, "list"},
                                    {Thread, "thread"},
                                    {Read, "read"},
                                    {Create, "create"},
                                    {Reply, "reply"},
                                    {Resolve, "resolve"},
                                    {Reopen, "reopen"}});
    expectWireNames<SupportTicketStatus>({{SupportTicketStatus::WaitingStaff, "waiting_staff"},
                                          {SupportTicketStatus::WaitingPlayer, "waiting_player"},
                                          {SupportTicketStatus::Resolved, "resolved"}});
    expectWireNames<SupportSender>({{SupportSender::Player, "player"}, {SupportSender::Staff, "staff"}});
}

// Each action sends its own fields alone, in this order, and the desk reads back what was sent.
TEST(SupportDocumentTest, EachActionSendsItsOwnFieldsAndReadsBackAsSent) {
    // Nearly every field is filled, so a field that slips into the wrong action's document shows
    // up as a text mismatch. beforeSequence is missing here because the lambda below sets it for
    // each case.
    const SupportRequest every{.requestId = "r",
                               .ticketId = 7,
                               .beforeId = 30,
                               .preserveHistory = true,
                               .afterSequence = 4,
                               .sequence = 5,
                               .version = 2,
                               .category = "bug",
                               .body = "Hello",
                               .purchaseCode = "P-1"};
    // Works on a copy, so no case changes the next one. beforeSequence decides what a Thread
    // request sends: at 0 it sends afterSequence 4, at 9 it sends beforeSequence 9 and leaves
    // afterSequence out.
    const auto as = [&every](SupportAction action, int beforeSequence = 0) {
        SupportRequest request = every;
        request.action = action;
        request.beforeSequence = beforeSequence;
        return request;
    };
    // These three members close each request, after the action's own fields. The %s is a plain
    // marker that the loop replaces by hand, not a format string.
    const std::string tail = R"("action":"%s","schema":1,"requestId":"r"})";
    // The list takes its element type from the first entry, which is why that one spells out
    // std::pair and the others can be bare braces. Sync has no fields of its own, so its text
    // starts with the brace alone.
    for (const auto& [request, fields] : {
             std::pair{as(Sync), std::string("{")},
             {as(List), R"({"beforeId":30,"preserveHistory":true,)"},
             {as(Thread), R"({"ticketId":7,"afterSequence":4,)"},
             {as(Thread, 9), R"({"ticketId":7,"beforeSequence":9,)"},
             {as(Read), R"({"ticketId":7,"sequence":5,)"},
             {as(Create), R"({"category":"bug","body":"Hello","purchaseCode":"P-1",)"},
             {as(Reply), R"({"ticketId":7,"version":2,"body":"Hello",)"},
             {as(Resolve), R"({"ticketId":7,"version":2,)"},
             {as(Reopen), R"({"ticketId":7,"version":2,)"},
         }) {
        const std::string name(wireName(request.action));
        const Value document = supportDocument(request);
        std::string expected = fields + tail;
        // For Read this gives
        // {"ticketId":7,"sequence":5,"action":"read","schema":1,"requestId":"r"}.
        expected.replace(expected.find("%s"), 2, name);
        EXPECT_EQ(toJson(document), expected);

        const std::optional<SupportRequest> read = readSupportRequest(parseJson(toJson(document)));
        ASSERT_TRUE(read) << name;
        // Compares the texts and not the structs: the request still holds fields that its action
        // never sent, so the one read back cannot equal it.
        EXPECT_EQ(toJson(supportDocument(*read)), expected);
    }
}

// Each action's answer brings its own fields alone, in this order, and reads back as it was written.
TEST(SupportDocumentTest, EachAnswerWritesItsActionsFieldsAndReadsBackAsWritten) {
    // Must match ticketOf(7, WaitingPlayer) member for member, since the List, Thread, Read and
    // Reply cases all embed it.
    const std::string ticket =
        R"({"id":7,"reference":"BR-1007","status":"waiting_player","preview":"Hello","unread":true,"version":3,)"
        R"("readSequence":1,"canReopen":false})";
    const std::string tail = R"("success":true,"requestId":"r"})";
    const SupportAnswer sync{.requestId = "r", .success = true, .unreadCount = 2};
    const SupportAnswer list{
        .requestId = "r",
        .success = true,
        .tickets = {ticketOf(7, SupportTicketStatus::WaitingPlayer), ticketOf(5, SupportTicketStatus::Resolved)},
        .nextBeforeId = 5};
    const SupportAnswer thread{
        .requestId = "r",
        .success = true,
        .ticket = ticketOf(7, SupportTicketStatus::WaitingPlayer),
        .messages = {{1, SupportSender::Player, "Hi", 1000}, {2, SupportSender::Staff, "Yes", 2000}},
        .hasMore = true,
        .nextBeforeSequence = 4,
        .hasMoreNew = true};
    // Read and Reply answer with the ticket alone, so one answer serves both.
    const SupportAnswer written{.requestId = "r", .success = true, .ticket = thread.ticket};
    for (const auto& [action, answer, expected] : {
             std::tuple{Sync, sync, R"({"unreadTicketCount":2,)" + tail},
             {List, list,
              R"({"tickets":[)" + ticket +
                  R"(,{"id":5,"reference":"BR-1007","status":"resolved","preview":"Hello","unread":true,"version":3,)"
                  R"("readSequence":1,"canReopen":true}],"nextBeforeId":5,)" +
                  tail},
             {Thread, thread,
              R"({"ticket":)" + ticket +
                  R"(,"messages":[{"sequence":1,"sender":"player","body":"Hi","createdAt":1000},)"
                  R"({"sequence":2,"sender":"staff","body":"Yes","createdAt":2000}],"hasMore":true,)"
                  R"("nextBeforeSequence":4,"hasMoreNew":true,)" +
                  tail},
             {Read, written, R"({"ticket":)" + ticket + "," + tail},
             {Reply, written, R"({"ticket":)" + ticket + "," + tail},
         }) {
        const std::string name(wireName(action));
        EXPECT_EQ(toJson(supportAnswerDocument(answer, action)), expected) << name;
        // Reads the pinned text, not the writer's output, so a mistake shared by writer and reader
        // cannot cancel itself out.
        const SupportAnswer read = readSupportAnswer(parseJson(expected));
        EXPECT_EQ(toJson(supportAnswerDocument(read, action)), expected) << name;
        // The text shows these lists only for the actions that write them. Comparing the members
        // also catches a reader that invents entries, as for Sync, where both sides must be empty.
        EXPECT_EQ(read.tickets, answer.tickets) << name;
        EXPECT_EQ(read.messages, answer.messages) << name;
    }
}

// A refusal says why and that nothing was written, whatever the action, and brings none of the action's fields.
TEST(SupportDocumentTest, ARefusalBringsItsReasonAlone) {
    // success keeps its default, which the expected text shows to be false. unreadCount is set so
    // that the Sync case proves a refusal drops even a field that its action would otherwise
    // write.
    const SupportAnswer refused{
        .requestId = "r", .reasonCode = "support_stale_ticket", .notApplied = true, .unreadCount = 3};
    const std::string expected =
        R"({"success":false,"reasonCode":"support_stale_ticket","operationNotApplied":true,"requestId":"r"})";
    for (const SupportAction action : {Sync, Thread, Create})
        EXPECT_EQ(toJson(supportAnswerDocument(refused, action)), expected);
    const SupportAnswer read = readSupportAnswer(parseJson(expected));
    EXPECT_FALSE(read.success);
    EXPECT_EQ(read.reasonCode, "support_stale_ticket");
    EXPECT_TRUE(read.notApplied);
}

// What other desks word otherwise still reads: a subject for a missing preview, a time as a date, a status that this
// build does not know, and a sender that is not the staff.
TEST(SupportDocumentTest, ALooseAnswerStillReads) {
    // The first ticket's id is text and reads as the number 9. The second ticket has no id and the
    // second message no sequence or sender, yet both entries are kept.
    const SupportAnswer read = readSupportAnswer(parseJson(
        R"({"tickets":[{"id":"9","subject":"Lost gems","status":"escalated"},{"preview":"","subject":"Other"}],)"
        R"("messages":[{"sequence":1,"sender":"bot","createdAt":"1970-01-01T00:00:02.5Z"},{"createdAt":"soon"}]})"));
    ASSERT_EQ(read.tickets.size(), 2u);
    EXPECT_EQ(read.tickets[0].id, 9);
    EXPECT_EQ(read.tickets[0].preview, "Lost gems");
    EXPECT_EQ(read.tickets[0].status.word(), "escalated");
    EXPECT_FALSE(read.tickets[0].isResolved());
    // An empty preview counts as missing, so the subject replaces it here too.
    EXPECT_EQ(read.tickets[1].preview, "Other");
    ASSERT_EQ(read.messages.size(), 2u);
    EXPECT_EQ(read.messages[0].sender, SupportSender::Player);
    // Times are milliseconds since 1970, and the fraction of a second is dropped: 2.5 seconds
    // reads as 2000, not 2500. A text that is no date, such as "soon", reads as 0.
    EXPECT_EQ(read.messages[0].createdAt, 2000);
    EXPECT_EQ(read.messages[1].createdAt, 0);
}

// Both travel as JSON text under the payload's key; a payload that does not parse carries nothing.
TEST(SupportDocumentTest, TheRequestAndTheAnswerTravelAsJsonUnderThePayload) {
    const SupportRequest request{.action = Read, .requestId = "r", .ticketId = 7, .sequence = 2};
    const TypedObject sent = supportRequestFields(request);
    EXPECT_EQ(sent, (TypedObject{{KEY_SUPPORT_PAYLOAD, toJson(supportDocument(request))}}));
    EXPECT_EQ(readSupportRequest(readSupportPayload(sent))->ticketId, 7);

    const SupportAnswer answer{.requestId = "r", .success = true, .unreadCount = 4};
    EXPECT_EQ(readSupportAnswerFields(supportAnswerFields(answer, Sync))->unreadCount, 4);
    // One payload is cut off in the middle of its JSON, the other object lacks the key. Both must
    // give an absent value and no answer at all, so that a caller can tell this from an answer
    // with default fields.
    for (const TypedObject& broken : {TypedObject{{KEY_SUPPORT_PAYLOAD, "{\"unreadTicketCount\":"}}, TypedObject{}}) {
        EXPECT_TRUE(readSupportPayload(broken).isAbsent());
        EXPECT_FALSE(readSupportAnswerFields(broken));
    }
}

// The accepted document comes first as the yardstick. The refused ones show that the schema must
// be present and equal to 1, that action names are case-sensitive ("Sync" fails), and that a
// number, a missing action or an array gives an empty result.
TEST(SupportDocumentTest, AnotherSchemaOrAnUnknownActionIsNoRequest) {
    EXPECT_TRUE(readSupportRequest(parseJson(R"({"action":"sync","schema":1,"requestId":"r"})")));
    for (const char* document :
         {R"({"action":"sync","schema":2,"requestId":"r"})", R"({"action":"sync","requestId":"r"})",
          R"({"action":"Sync","schema":1,"requestId":"r"})", R"({"action":3,"schema":1,"requestId":"r"})",
          R"({"schema":1})", "[]"})
        EXPECT_FALSE(readSupportRequest(parseJson(document))) << document;
}

}  // namespace brannoc
