/*
 * Fixes the JSON text of a loyalty answer on the writing side, then hands the same fields to the
 * reader and checks the record that comes out. One shared receipt serves both this round trip and
 * the stored document's, so a change to it also needs a change to the expected text. The other
 * cases start from hand-made input and settle how a null, a fraction or a quoted number reads.
 */
#include "platform/core/Json.h"
#include "platform/net/TypedObject.h"
#include "protocol/AnswerKeys.h"
#include "protocol/Loyalty.h"
#include "protocol/LoyaltyAnswer.h"
#include "support/WireNameChecks.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

const LoyaltyReceipt RECEIPT{.claimId = "4:2027-01", .rewardMonth = "2027-01", .rewardGems = 12};

// The router puts the request's id and the success around what the loyalty writes.
TEST(LoyaltyAnswerTest, TheAnswerThatTheServerWritesReadsBackWhole) {
    // The stated flag is set here but has no key in the text below, and the unset server time is
    // left out, not written as null.
    const TypedObject fields = loyaltyAnswerFields(
        {.definitive = true,
         .state = {.stated = true, .isEnable = true, .phase = LoyaltyPhase::Claimed, .rewardMonth = "2027-01"},
         .receipt = RECEIPT});
    EXPECT_EQ(toJson(fields.toValue()),
              R"({"receipt":{"claimId":"4:2027-01","rewardMonth":"2027-01","rewardGems":12},"definitive":true,)"
              R"("loyaltyState":{"isEnable":true,"state":"claimed","rewardMonth":"2027-01"}})");
    // The text shows 12 alike for an Int and a Long, so the wire type needs a check of its own.
    EXPECT_EQ(fields.getObject(LOYALTY_RECEIPT)[LOYALTY_REWARD_GEMS].type(), WireType::Int);

    const LoyaltyAnswer read =
        readLoyaltyAnswer(TypedObject(fields).put(KEY_LOYALTY_REQUEST_ID, "r1").put(KEY_SUCCESS, true));
    EXPECT_EQ(read.clientRequestId, "r1");
    EXPECT_TRUE(read.success && read.definitive);
    EXPECT_EQ(read.receipt, RECEIPT);
    EXPECT_EQ(read.state.phase, LoyaltyPhase::Claimed);
    EXPECT_EQ(read.serverTime, std::nullopt);
}

TEST(LoyaltyAnswerTest, ARefusalSaysWhyAndWhenAndANullReceiptIsNone) {
    // The receipt's key is present but null, which is not the same input as a missing key. The
    // time is beyond 32 bits, hence the 64-bit value.
    const LoyaltyAnswer read = readLoyaltyAnswer(TypedObject{{KEY_SUCCESS, false},
                                                             {KEY_REASON_CODE, "loyalty_disabled"},
                                                             {LOYALTY_SERVER_TIME, std::int64_t{1'800'000'000'000}},
                                                             {LOYALTY_RECEIPT, nullptr}});
    EXPECT_FALSE(read.success);
    EXPECT_EQ(read.reasonCode, "loyalty_disabled");
    EXPECT_EQ(read.serverTime, std::int64_t{1'800'000'000'000});
    EXPECT_EQ(read.receipt, std::nullopt);
}

TEST(LoyaltyAnswerTest, EachRefusalReadsBackFromItsName) {
    expectWireNames<LoyaltyRefusal>({{LoyaltyRefusal::Disabled, "loyalty_disabled"},
                                     {LoyaltyRefusal::Expired, "loyalty_expired"},
                                     {LoyaltyRefusal::NotEligible, "loyalty_not_eligible"},
                                     {LoyaltyRefusal::StateChanged, "loyalty_state_changed"},
                                     {LoyaltyRefusal::EvidenceIncomplete, "loyalty_evidence_incomplete"}});
}

// The account keeps each receipt as this document, and reads its gems back from it.
TEST(LoyaltyAnswerTest, AStoredReceiptReadsBackAndGemsThatAreNoWholeNumberAreNone) {
    EXPECT_EQ(readLoyaltyReceipt(loyaltyReceiptDocument(RECEIPT)), RECEIPT);
    // The pieces are spliced in as raw JSON, so the documents hold 12.5, the text "12" and null;
    // none is rounded or converted.
    for (const char* gems : {"12.5", "\"12\"", "null"})
        EXPECT_EQ(readLoyaltyReceipt(parseJson(std::string(R"({"claimId":"c","rewardGems":)") + gems + "}")).rewardGems,
                  std::nullopt)
            << gems;
}

}  // namespace
}  // namespace brannoc
