/*
 * Packs a FeatureEnvelope into an answer's flat fields and unpacks it, the document crossing as
 * JSON text under one key.
 */
#include "protocol/FeatureEnvelope.h"

#include "platform/core/Json.h"
#include "platform/net/TypedObject.h"
#include "protocol/AnswerKeys.h"

#include <array>

namespace brannoc {

TypedObject featureEnvelopeFields(const FeatureEnvelope& envelope) {
    TypedObject fields{{KEY_SUCCESS, envelope.success}};
    // A document and a reason never travel together, and readFeatureEnvelope keeps to the same
    // split: it parses the document only for a success and takes the reason only for a refusal.
    if (envelope.success)
        fields.merge(featureDataFields(envelope.data));
    else
        fields.put(KEY_MESSAGE_ID, envelope.reason).put(KEY_REASON_CODE, envelope.reason);
    if (!envelope.token.empty())
        fields.put(FEATURE_TOKEN, envelope.token);
    return fields;
}

TypedObject featureDataFields(const Value& data) {
    return {{FEATURE_DATA, toJson(data)}};
}

FeatureEnvelope readFeatureEnvelope(const TypedObject& params) {
    const bool success = params.getBool(KEY_SUCCESS);
    return {.success = success,
            .data = success ? tryParseJson(params.getString(FEATURE_DATA)) : Value(),
            .token = params.getString(FEATURE_TOKEN),
            .reason = success ? "" : params.getString(KEY_REASON_CODE)};
}

WireKeys featureRequestEcho() {
    static constexpr std::array<std::string_view, 1> KEYS{FEATURE_TOKEN};
    // The array is static so that it outlives the call, should a WireKeys merely refer to it.
    return KEYS;
}

}  // namespace brannoc
