#pragma once

// A player's account: signing up and in, the name and its reports, the e-mail address, the password and the
// recovery of an account.

namespace brannoc {

// Requests
inline constexpr char REQ_USER_SIGNUP[] = "req_user_signup";
inline constexpr char REQ_VALIDATE_CREDENTIALS[] = "req_validate_credentials";
inline constexpr char REQ_CHANGE_USER_NAME[] = "req_change_user_name";
inline constexpr char REQ_CHANGE_LANGUAGE[] = "req_change_language";
inline constexpr char REQ_DATABASE_CURRENT_TIME[] = "req_database_current_time";
inline constexpr char REQ_BIND_EMAIL_VERIFY[] = "req_bind_email_verify";
inline constexpr char REQ_SUBMIT_EMAIL_ADDRESS[] = "req_submit_email_address";
inline constexpr char REQ_RECOVER_ACCOUNT[] = "req_recover_account";
inline constexpr char REQ_RECOVER_ACCOUNT_PASSWORD[] = "req_recover_account_password";
inline constexpr char REQ_SET_PASSWORD[] = "req_set_password";
inline constexpr char REQ_FORCE_RENAME[] = "req_force_rename";

inline constexpr char REQ_REPORT_USERNAME[] = "req_report_username";

// Answers
inline constexpr char CMD_CREATE_USER[] = "cmd_create_user";
inline constexpr char CMD_VALIDATE_CREDENTIALS[] = "cmd_validate_credentials";
inline constexpr char CMD_CHANGE_USER_NAME[] = "cmd_change_user_name";
inline constexpr char CMD_DATABASE_CURRENT_TIME[] = "cmd_database_current_time";
inline constexpr char CMD_BIND_EMAIL_VERIFY[] = "cmd_bind_email_verify";
inline constexpr char CMD_SUBMIT_EMAIL_ADDRESS[] = "cmd_submit_email_address";
inline constexpr char CMD_RECOVER_ACCOUNT[] = "cmd_recover_account";
inline constexpr char CMD_RECOVER_ACCOUNT_PASSWORD[] = "cmd_recover_account_password";
inline constexpr char CMD_SET_PASSWORD[] = "cmd_set_password";
inline constexpr char CMD_FORCE_RENAME[] = "cmd_force_rename";

inline constexpr char CMD_REPORT_USERNAME[] = "cmd_report_username";

}  // namespace brannoc
