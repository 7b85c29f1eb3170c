#pragma once

// The envelope in which every answer to an action of the challenge or the battle pass travels: whether it succeeded,
// its document as a JSON text, the token of the request that it answers, and a refusal's reason. Each feature's
// documents inside it are its own.

#include "platform/core/Value.h"
#include "protocol/WireKeys.h"

#include <string>

namespace brannoc {

class TypedObject;

struct FeatureEnvelope {
    bool success = false;
    /// The document of an answer that succeeds. A refusal carries none, and one whose text cannot be read is absent.
    Value data;
    /// The request's token, repeated; empty in what the server sends of its own accord.
    std::string token;
    /// A refusal's code, which is also its message's; empty where a refusal gives none.
    std::string reason;
};

/// Whether it succeeded, then its document, or its reason twice (as the message and as the code), then its token
/// unless that is empty.
TypedObject featureEnvelopeFields(const FeatureEnvelope& envelope);
/// The document alone, for an answer whose success and token the server adds as it sends it, as it does for each
/// request's answer that says nothing of its success.
TypedObject featureDataFields(const Value& data);
/// A field that is absent or of another type reads as empty or false; a success's reason as empty.
FeatureEnvelope readFeatureEnvelope(const TypedObject& params);

inline constexpr char FEATURE_DATA[] = "data";
inline constexpr char FEATURE_TOKEN[] = "token";
/// The key of a request that every answer to it repeats, refusals included: its token.
WireKeys featureRequestEcho();

}  // namespace brannoc
