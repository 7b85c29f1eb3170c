#pragma once

// The report that a player sends about a battle that went wrong.

namespace brannoc {

// Requests
inline constexpr char REQ_BATTLE_DIAGNOSTIC_REPORT[] = "req_battle_diagnostic_report";

// Answers
inline constexpr char CMD_BATTLE_DIAGNOSTIC_REPORT[] = "cmd_battle_diagnostic_report";

}  // namespace brannoc
