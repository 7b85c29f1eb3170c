#pragma once

// Values that a field of a message may arrive with instead of the one meant, for the tests that send them to the
// server or to the client: dropped, of another type, extreme, or too deep for the wire.

#include "platform/net/TypedObject.h"

#include <optional>
#include <string>
#include <vector>

namespace brannoc {

/// A name for the test's messages, and the value; an absent value drops the field.
struct WrongForm {
    std::string name;
    std::optional<TypedValue> value;
    /// Breaks the wire's rules, so the other end ends the session.
    bool endsSession = false;
};

const std::vector<WrongForm>& wrongForms();

}  // namespace brannoc
