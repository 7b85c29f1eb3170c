/*
 * Checks the envelope that carries a feature's answer: a success flag, a document as JSON text, a
 * token and a reason for refusal. The first test compares the written JSON exactly and reads it
 * back; the second gives the reader contradictory, broken or empty input.
 */
#include "platform/core/Json.h"
#include "platform/net/TypedObject.h"
#include "protocol/AnswerKeys.h"
#include "protocol/FeatureEnvelope.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

// The keys stand in the order in which they travel, which answers of old carried as well.
TEST(FeatureEnvelopeTest, EachFormIsWrittenInItsOrderAndReadsBackWhole) {
    const Value document = parseJson(R"({"id": 7, "matched": true})");
    const struct {
        // The document is a text inside the JSON, hence the escaped quotes. An empty token is left
        // out, and a refusal's reason is written under two keys.
        FeatureEnvelope envelope;
        const char* json;
    } cases[] = {
        {{.success = true, .data = document, .token = "t1"},
         R"({"key_success":true,"data":"{\"id\":7,\"matched\":true}","token":"t1"})"},
        // What the server sends of its own accord answers no request.
        {{.success = true, .data = document}, R"({"key_success":true,"data":"{\"id\":7,\"matched\":true}"})"},
        {{.token = "t2", .reason = "challenge_no_opponent"},
         R"({"key_success":false,"key_message_id":"challenge_no_opponent",)"
         R"("key_reason_code":"challenge_no_opponent","token":"t2"})"},
    };
    for (const auto& [envelope, json] : cases) {
        const TypedObject fields = featureEnvelopeFields(envelope);
        // Comparing the text rather than the objects makes the order of the keys count.
        EXPECT_EQ(toJson(fields.toValue()), json);
        const FeatureEnvelope read = readFeatureEnvelope(fields);
        EXPECT_EQ(read.success, envelope.success) << json;
        EXPECT_EQ(read.data, envelope.data) << json;
        EXPECT_EQ(read.token, envelope.token) << json;
        EXPECT_EQ(read.reason, envelope.reason) << json;
    }
    EXPECT_EQ(featureDataFields(document), TypedObject({{FEATURE_DATA, toJson(document)}}));
}

TEST(FeatureEnvelopeTest, ARefusalCarriesNoDocumentAndUnreadableDataIsAbsent) {
    // The data is valid JSON here, yet it is dropped because the answer is a refusal.
    const FeatureEnvelope refused = readFeatureEnvelope(
        {{KEY_SUCCESS, false}, {FEATURE_DATA, R"({"id": 7})"}, {KEY_REASON_CODE, "pass_unavailable"}});
    EXPECT_TRUE(refused.data.isAbsent());
    EXPECT_EQ(refused.reason, "pass_unavailable");

    // Broken JSON does not turn a success into a refusal. A reason beside a success is ignored,
    // and a token that is a number reads as empty.
    const FeatureEnvelope garbled = readFeatureEnvelope(
        {{KEY_SUCCESS, true}, {FEATURE_DATA, "{\"id\":"}, {KEY_REASON_CODE, "ignored"}, {FEATURE_TOKEN, 5}});
    EXPECT_TRUE(garbled.success);
    EXPECT_TRUE(garbled.data.isAbsent());
    EXPECT_EQ(garbled.reason, "");
    EXPECT_EQ(garbled.token, "");

    // Without a success key the answer counts as refused.
    EXPECT_FALSE(readFeatureEnvelope({}).success);
}

}  // namespace
}  // namespace brannoc
