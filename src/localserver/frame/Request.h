#pragma once

// A client's request as its handler sees it, and the ways to say no.

#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "localserver/frame/Types.h"
#include "platform/net/TypedObject.h"
#include "protocol/WireNames.h"

namespace brannoc::localserver {

struct Session;

struct Request {
    Session& session;
    UserId user;  // the proven account; never take the actor from the parameters
    std::string name;
    std::string room;  // one that the user is in; empty for the zone
    const TypedObject& params;
};

/// Undoes what the request has stored and answers `failure(code)` with the details. In an operator command the code
/// is the message.
struct Refusal : std::runtime_error {
    explicit Refusal(std::string_view code, TypedObject details = {})
        : std::runtime_error(std::string(code)), details(std::move(details)) {}

    TypedObject details;
};

/// A refusal that is sent as CMD_REQUEST_REJECTED, with the code as its reason.
struct Rejection : Refusal {
    using Refusal::Refusal;
};

inline void require(bool condition, std::string_view code) {
    if (!condition)
        throw Refusal(code);
}

/// With a word of the closed set of a feature's refusals as the code.
template <typename Code>
requires std::is_enum_v<Code>
void require(bool condition, Code code) {
    require(condition, wireName(code));
}

/// A failed answer, with the code as both its message id and its reason code. Return it, instead of throwing a
/// Refusal, when what the request has stored must stay.
TypedObject failure(std::string_view code);

}  // namespace brannoc::localserver
