#include "platform/net/TypedObject.h"
#include "protocol/AnswerKeys.h"
#include "protocol/Outcome.h"
#include "support/WireLayout.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

// A refusal's outcome is written as the server's router has always sent it, its empty texts left out, and reads back
// whole; an answer that says nothing of its success failed, but for the features that take silence for success.
TEST(OutcomeTest, AnOutcomeReadsBackAsItWasWritten) {
    const Outcome refused{.success = false, .messageId = "server_resp_error", .reasonCode = "server_error"};
    const TypedObject written = outcomeFields(refused);
    EXPECT_EQ(layoutOf(written), "key_success:1 key_message_id:8 key_reason_code:8");
    EXPECT_EQ(Outcome::read(written), refused);
    const Outcome worded{.success = true, .message = "Saved", .messageId = "saved", .reasonCode = "ok"};
    EXPECT_EQ(Outcome::read(outcomeFields(worded)), worded);

    EXPECT_FALSE(Outcome::read({}).success);
    EXPECT_TRUE(Outcome::readPresumingSuccess({}).success);
    EXPECT_FALSE(Outcome::readPresumingSuccess(written).success);
}

// An answer that says nothing of its success succeeded, said after its own fields; one that says keeps its word.
TEST(OutcomeTest, OnlyAnAnswerThatDoesNotSayIsMarkedAsASuccess) {
    TypedObject silent{{KEY_MESSAGE_ID, "account_code_sent"}};
    EXPECT_EQ(layoutOf(putSuccessUnlessSaid(silent)), "key_message_id:8 key_success:1");

    const TypedObject refused = outcomeFields({.success = false, .reasonCode = "challenge_closed"});
    TypedObject answered = refused;
    EXPECT_EQ(putSuccessUnlessSaid(answered), refused);
}

}  // namespace
}  // namespace brannoc
