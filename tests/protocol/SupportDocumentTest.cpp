#include "platform/core/Json.h"
#include "protocol/Support.h"
#include "support/WireNameChecks.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

using enum SupportAction;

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
    const auto as = [&every](SupportAction action, int beforeSequence = 0) {
        SupportRequest request = every;
        request.action = action;
        request.beforeSequence = beforeSequence;
        return request;
    };
    const std::string tail = R"("action":"%s","schema":1,"requestId":"r"})";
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
        expected.replace(expected.find("%s"), 2, name);
        EXPECT_EQ(toJson(document), expected);

        const std::optional<SupportRequest> read = readSupportRequest(parseJson(toJson(document)));
        ASSERT_TRUE(read) << name;
        EXPECT_EQ(toJson(supportDocument(*read)), expected);
    }
}

TEST(SupportDocumentTest, AnotherSchemaOrAnUnknownActionIsNoRequest) {
    EXPECT_TRUE(readSupportRequest(parseJson(R"({"action":"sync","schema":1,"requestId":"r"})")));
    for (const char* document :
         {R"({"action":"sync","schema":2,"requestId":"r"})", R"({"action":"sync","requestId":"r"})",
          R"({"action":"Sync","schema":1,"requestId":"r"})", R"({"action":3,"schema":1,"requestId":"r"})",
          R"({"schema":1})", "[]"})
        EXPECT_FALSE(readSupportRequest(parseJson(document))) << document;
}

}  // namespace brannoc
