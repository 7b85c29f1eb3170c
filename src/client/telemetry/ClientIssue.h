#pragma once

// The troubles that telemetry follows from their start to their recovery.

namespace brannoc {

enum class ClientIssue {
    // Of the connection
    SlowConnection,
    Disconnect,
    // Of a battle
    WeaponAckTimeout,
    ControlRejected,
    WeaponMismatch,
    HandMismatch,
    MovementCorrection,
    ProtocolMismatch,
};

/// `Observed` is for an issue that has no duration.
enum class IssueStatus { Observed, Started, Recovered, Interrupted };

}  // namespace brannoc
