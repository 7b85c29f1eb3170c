#pragma once

// The health of the connection, for a battle's logs, and the upload of a battle's diagnostic file.

#include "client/server/hub/Traffic.h"
#include "platform/core/Value.h"

namespace brannoc {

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

    /// Ages are in milliseconds, and -1 for what has not happened yet.
    Value getNetworkDiagnostics() const;
    /// Uploads a file of the application's storage. False, after a result that says why, when it was not sent.
    bool requestBattleDiagnosticReport(int battleId, const std::string& relativePath,
                                       std::string_view description = {});

private:
    bool refuse(std::string reason) const;
};

}  // namespace brannoc
