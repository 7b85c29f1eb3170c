#include "platform/core/Json.h"
#include "protocol/Review.h"
#include "support/WireNameChecks.h"

#include <gtest/gtest.h>

#include <tuple>

namespace brannoc {
namespace {

// The record as the server words it, each field under its own key; the writer writes the same text.
TEST(ReviewDocumentTest, EachFieldReadsFromItsKeyAndIsWrittenUnderIt) {
    const std::string text =
        R"({"supported":true,"enabled":true,"userId":10000000042,"revision":3,"choice":"later","promptId":"p2",)"
        R"("promptCount":2,"lastBattleCount":14,"totalBattles":20,"minBattles":10,"tutorialFinished":true,)"
        R"("serverNowMs":1767000000000,"nextPromptAtMs":1769592000000,"firstFollowupDays":7,"laterFollowupDays":30})";
    const ReviewDocument review = readReviewDocument(parseJson(text));
    EXPECT_TRUE(review.supported && review.enabled && review.tutorialFinished);
    EXPECT_EQ(review.userId, 10'000'000'042);
    EXPECT_EQ(std::tie(review.revision, review.promptCount, review.lastBattleCount, review.totalBattles,
                       review.minBattles, review.firstFollowupDays, review.laterFollowupDays),
              std::make_tuple(3, 2, 14, 20, 10, 7, 30));
    EXPECT_EQ(review.choice, ReviewChoice::Later);
    EXPECT_EQ(review.promptId, "p2");
    EXPECT_EQ(review.serverNowMs, 1'767'000'000'000);
    EXPECT_EQ(review.nextPromptAtMs, 1'769'592'000'000);
    EXPECT_EQ(toJson(reviewDocument(review)), text);
}

// Only a record that says so in a flag supports reviews: not a text, a number or an empty record.
TEST(ReviewDocumentTest, ReviewsAreSupportedOnlyWhenTheFlagIsTrue) {
    for (const char* text : {R"({"supported":"true"})", R"({"supported":1})", "{}", "null"})
        EXPECT_FALSE(readReviewDocument(parseJson(text)).supported) << text;
}

// A step as the client has always sent it; an action outside the set reads as none, which the server refuses.
TEST(ReviewDocumentTest, AStepIsWrittenAsTheWireHasItAndReadBack) {
    const ReviewRequest step{
        .action = ReviewAction::Later, .requestId = "r1", .promptId = "p2", .legacyPrompted = true};
    const TypedObject wire{{"action", "later"}, {"requestId", "r1"}, {"promptId", "p2"}, {"legacyPrompted", true}};
    EXPECT_EQ(reviewRequestParams(step), wire);
    EXPECT_EQ(readReviewRequest(wire), step);
    EXPECT_EQ(readReviewRequest({{"action", "maybe"}}).action, std::nullopt);
    expectWireNames<ReviewAction>({{ReviewAction::Sync, "sync"},
                                   {ReviewAction::Shown, "shown"},
                                   {ReviewAction::Later, "later"},
                                   {ReviewAction::Accepted, "accepted"}});
    expectWireNames<ReviewChoice>({{ReviewChoice::Unasked, "unasked"},
                                   {ReviewChoice::Unanswered, "unanswered"},
                                   {ReviewChoice::Later, "later"},
                                   {ReviewChoice::Accepted, "accepted"}});
    expectWireNames<ReviewRefusal>({{ReviewRefusal::InvalidAction, "review_invalid_action"},
                                    {ReviewRefusal::Unavailable, "review_state_unavailable"}});

    const ReviewStepAnswer answer = readReviewAnswer(TypedObject{
        {"action", "later"}, {"requestId", "r1"}}.merge(reviewStateParams({.supported = true, .revision = 4})));
    EXPECT_EQ(answer.requestId, "r1");
    ASSERT_TRUE(answer.state);
    EXPECT_EQ(answer.state->revision, 4);
    EXPECT_FALSE(readReviewAnswer({{KEY_REVIEW_STATE, "{}"}}).state);
}

}  // namespace
}  // namespace brannoc
