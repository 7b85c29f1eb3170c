#pragma once

/// The telemetry's "startup_gate_result": how one of the start's gates let the player through, or did not.

#include "platform/core/Value.h"

#include <optional>
#include <string>

namespace brannoc {

inline constexpr char STARTUP_GATE_EVENT[] = "startup_gate_result";

enum class GateResult { Allowed, Blocked, Timeout, Failure };

struct StartupGateEvent {
    /// The members in the order that telemetry has always kept them; those that are not set are left out.
    Value document() const;

    std::string gate;
    /// Of the watchdog's gate: the phase that took too long.
    std::optional<std::string> phase = {};
    GateResult result = GateResult::Allowed;
    /// Why the gate decided as it did.
    std::optional<std::string> reasonCode = {};
    /// Of a gate that failed: what the server said.
    std::optional<std::string> errorCode = {};
};

}  // namespace brannoc
