#pragma once

// What most answers begin with: whether the request succeeded, and the server's words if it did not.

#include <string>

namespace brannoc {

class TypedObject;

struct Outcome {
    /// An answer that does not say counts as a failure. Texts that it lacks are empty.
    static Outcome read(const TypedObject& params);

    bool success = false;
    /// Free text.
    std::string message;
    /// Both are locale keys.
    std::string messageId;
    std::string reasonCode;
};

}  // namespace brannoc
