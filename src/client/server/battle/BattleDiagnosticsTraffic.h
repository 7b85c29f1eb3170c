#pragma once

// The health of the connection, for a battle's logs, and the upload of a battle's diagnostic file.

#include "client/server/hub/Traffic.h"
#include "platform/core/Value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brannoc {

/// A room that the client is in, as the diagnostics tell it.
struct JoinedRoomSummary {
    int id = 0;
    std::string name;
    std::string group;
    /// The client's own user is among those that the room lists.
    bool containsSelf = false;
};

/// The connection as a battle's log records it. Ages are in milliseconds, and -1 for what has not happened yet; what
/// only a connection knows is absent without one.
struct NetworkDiagnostics {
    /// On the wall clock.
    std::int64_t nowMs = 0;
    bool connected = false;
    std::optional<std::string> currentIp;
    int currentPort = -1;
    std::optional<std::string> connectionMode;
    std::string serverTarget;
    std::string serverTargetSource;
    bool isLoggedIn = false;
    std::optional<std::string> lastJoined;
    /// A slot of the client's list that holds no room is none.
    std::vector<std::optional<JoinedRoomSummary>> joinedRooms;
    std::string lastCmd;
    std::vector<std::string> lastCmdKeys;
    std::string lastCmdRoom;
    std::int64_t lastCmdAgeMs = -1;
    std::string lastClientRequestCmd;
    std::string lastClientRequestRoom;
    std::int64_t lastClientRequestAgeMs = -1;
    std::int64_t lastPingPongAgeMs = -1;
    int lastPingPongLatency = -1;
    int pingPongCount = 0;
    std::int64_t lastPingPongTimeoutAgeMs = -1;
    int pingPongTimeoutCount = 0;
    /// Kept to 32 bits, as the connection's watch counts it: it wraps rather than turn negative.
    std::int64_t healthyCommunicationAgeMs = 0;
    bool communicationSilent = false;
    bool communicationHighPing = false;
};

/// Under the names that the log has always given them, in the order above; a missing room is named "null". It stays a
/// document, for the log prints it whole and nothing reads it back.
Value networkDiagnosticsDocument(const NetworkDiagnostics& diagnostics);

struct DiagnosticReportResult {
    bool success = false;
    int battleId = 0;
    std::int64_t reportId = 0;
    /// Why the upload was refused, here or by the server.
    std::string reason;
};
inline constexpr EventType<DiagnosticReportResult> BATTLE_DIAGNOSTIC_REPORT_RESULT{"BATTLE_DIAGNOSTIC_REPORT_RESULT"};

class BattleDiagnosticsTraffic final : public Traffic {
public:
    static BattleDiagnosticsTraffic& instance();
    BattleDiagnosticsTraffic();

    NetworkDiagnostics getNetworkDiagnostics() const;
    /// Uploads a file of the application's storage. False, after a result that says why, when it was not sent.
    bool requestBattleDiagnosticReport(int battleId, const std::string& relativePath,
                                       std::string_view description = {});

private:
    bool refuse(std::string reason) const;
};

}  // namespace brannoc
