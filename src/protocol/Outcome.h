#pragma once

// What most answers begin with: whether the request succeeded, and the server's words if it did not.

#include <string>

namespace brannoc {

class TypedObject;

struct Outcome {
    /// An answer that does not say counts as a failure. Texts that it lacks are empty.
    static Outcome read(const TypedObject& params);
    /// The same, for the features that have always taken an answer that does not say for a success.
    static Outcome readPresumingSuccess(const TypedObject& params);

    bool operator==(const Outcome&) const = default;

    bool success = false;
    /// Free text.
    std::string message;
    /// Both are locale keys.
    std::string messageId;
    std::string reasonCode;
};

/// Its success, then those of its texts that are not empty.
TypedObject outcomeFields(const Outcome& outcome);
/// Says, after the answer's own fields, that an answer which does not say whether it succeeded did.
TypedObject& putSuccessUnlessSaid(TypedObject& answer);

}  // namespace brannoc
