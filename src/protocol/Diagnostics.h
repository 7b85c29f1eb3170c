#pragma once

// The report that a player sends about a battle that went wrong, and the server's answer.

#include "protocol/WireKeys.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brannoc {

class TypedObject;

// Requests
inline constexpr char REQ_BATTLE_DIAGNOSTIC_REPORT[] = "req_battle_diagnostic_report";

// Answers
inline constexpr char CMD_BATTLE_DIAGNOSTIC_REPORT[] = "cmd_battle_diagnostic_report";

// Keys
inline constexpr char KEY_DIAGNOSTIC_REPORT_ID[] = "key_diagnostic_report_id";
inline constexpr char KEY_DIAGNOSTIC_DATA[] = "key_diagnostic_data";
inline constexpr char KEY_DIAGNOSTIC_CATEGORY[] = "key_diagnostic_category";
inline constexpr char KEY_DIAGNOSTIC_DESCRIPTION[] = "key_diagnostic_description";
inline constexpr char KEY_CLIENT_BUILD[] = "key_client_build";
/// The key of a report that every answer to it repeats, refusals included: its battle.
WireKeys diagnosticReportEcho();

/// A battle's report with the file that the client kept of it.
struct DiagnosticReport {
    bool operator==(const DiagnosticReport&) const = default;

    int battleId = 0;
    /// What went wrong, such as "battle_logic".
    std::string category;
    /// The player's own words.
    std::string description;
    /// The client's version and platform.
    std::string clientBuild;
    /// The file, compressed with zlib.
    std::vector<std::uint8_t> data;
};

/// The answer to a report; its success, and the battle as the request named it, are the server's router's.
struct DiagnosticReportAnswer {
    bool operator==(const DiagnosticReportAnswer&) const = default;

    bool success = false;
    int battleId = 0;
    /// Under which the server keeps it.
    std::int64_t reportId = 0;
};

// The readers read loosely: a field that is absent or of another wire type reads as empty.
TypedObject diagnosticReportRequest(const DiagnosticReport& report);
DiagnosticReport readDiagnosticReport(const TypedObject& request);
/// The report's id alone.
TypedObject diagnosticReportAnswerFields(const DiagnosticReportAnswer& answer);
DiagnosticReportAnswer readDiagnosticReportAnswer(const TypedObject& answer);

}  // namespace brannoc
