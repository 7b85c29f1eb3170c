#pragma once

// The report that a player sends about a battle that went wrong.

namespace brannoc {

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

}  // namespace brannoc
