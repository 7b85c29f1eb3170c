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

}  // namespace brannoc
