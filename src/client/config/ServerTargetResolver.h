#pragma once

// Decides which game server to talk to, afresh at every connection.

#include "client/util/ServerTarget.h"

#include <string>
#include <vector>

namespace brannoc {

struct ServerTargetChoice {
    ServerTarget target = ServerTarget::Regional;
    /// The rule that chose it, for traces: "override", "saved", "market", "timezone", "flat_auth" or "account".
    std::string_view source;
    /// In lower case; "unknown" when the build names none.
    std::string market;
    int timezoneOffset = 0;
    bool hasServer1Auth = false;
    bool hasServer2Auth = false;
};

namespace ServerTargetResolver {

ServerTargetChoice resolve();
bool hasActiveOverride();

/// What the player may switch between: only debugger builds have a choice.
std::vector<ServerTarget> getAllowedTargets();
/// The next allowed target, wrapping round.
ServerTarget getAlternateTarget(ServerTarget target);
/// Shown as it is, in every language.
std::string_view getTargetLabel(ServerTarget target);

}  // namespace ServerTargetResolver
}  // namespace brannoc
