/*
 * Defines the string names of account requests, answers and object fields as constants, with the
 * prefixes req_, cmd_ and key_ keeping the three groups apart. The keys suit TypedObject, whose
 * methods take a std::string_view. As these are arrays, == between two of them compares addresses;
 * compare them as string views instead.
 */
#pragma once

// A player's account: signing up and in, the name and its reports, the e-mail address, the password and the
// recovery of an account.

namespace brannoc {

// Requests
inline constexpr char REQ_USER_SIGNUP[] = "req_user_signup";
inline constexpr char REQ_VALIDATE_CREDENTIALS[] = "req_validate_credentials";
inline constexpr char REQ_CHANGE_USER_NAME[] = "req_change_user_name";
// No answer below shares this name's stem.
inline constexpr char REQ_CHANGE_LANGUAGE[] = "req_change_language";
inline constexpr char REQ_DATABASE_CURRENT_TIME[] = "req_database_current_time";
inline constexpr char REQ_BIND_EMAIL_VERIFY[] = "req_bind_email_verify";
inline constexpr char REQ_SUBMIT_EMAIL_ADDRESS[] = "req_submit_email_address";
inline constexpr char REQ_RECOVER_ACCOUNT[] = "req_recover_account";
// The name before this one is a prefix of it, so requests must be told apart by their whole text,
// not by how they begin.
inline constexpr char REQ_RECOVER_ACCOUNT_PASSWORD[] = "req_recover_account_password";
inline constexpr char REQ_SET_PASSWORD[] = "req_set_password";
inline constexpr char REQ_FORCE_RENAME[] = "req_force_rename";

inline constexpr char REQ_REPORT_USERNAME[] = "req_report_username";

// Answers
inline constexpr char CMD_CREATE_USER[] = "cmd_create_user";
// From here to the last answer, each name is that of a request with cmd_ in place of req_:
// cmd_set_password pairs with req_set_password. Signing up is the exception, as cmd_create_user
// has no req_create_user.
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

// Account, device and identity
inline constexpr char KEY_DB_USER_ID[] = "key_db_user_id";
inline constexpr char KEY_PLAYER_TAG[] = "key_player_tag";
inline constexpr char KEY_DB_USERNAME[] = "key_db_username";
// A flag must be put as a real bool, because getBool() gives its fallback for the number 1.
inline constexpr char KEY_IS_ADMIN[] = "key_is_admin";
inline constexpr char KEY_IS_TEST_USER[] = "key_is_test_user";
/// The player has finished or skipped the tutorial.
inline constexpr char KEY_TUTORIAL_FINISHED[] = "key_tutorial_finished";
inline constexpr char KEY_PASSWORD[] = "key_password";
// Separate from key_password because an object holds one value per key; a second put under the
// same key would replace the first.
inline constexpr char KEY_PASSWORD_NEW[] = "key_password_new";
inline constexpr char KEY_EMAIL[] = "key_email";
inline constexpr char KEY_STORE_NAME[] = "key_store_name";
inline constexpr char KEY_APP_PLATFORM[] = "key_app_platform";
inline constexpr char KEY_DEVICE_ID[] = "key_device_id";
inline constexpr char KEY_DEVICE_STR[] = "key_device_str";
inline constexpr char KEY_VERIFICATION_CODE[] = "key_verification_code";
inline constexpr char KEY_SUPPORT_LINK[] = "key_support_link";

// Name reports and forced renames
inline constexpr char KEY_REPORTED_USERNAME[] = "key_reported_username";
inline constexpr char KEY_REPORT_ID[] = "key_report_id";
inline constexpr char KEY_REPORT_STATUS[] = "key_report_status";
inline constexpr char KEY_REQUIRES_RENAME[] = "key_requires_rename";
// A time in milliseconds needs a Long: 1,700,000,000,000 does not fit an int, and getInt() would
// keep only its low 32 bits.
inline constexpr char KEY_USERNAME_REPORT_BLOCKED_UNTIL[] = "key_username_report_blocked_until";
inline constexpr char KEY_ENFORCEMENT_ID[] = "key_enforcement_id";
inline constexpr char KEY_RENAME_REASON_CODE[] = "key_rename_reason_code";
inline constexpr char KEY_RENAME_REQUIRED_AT[] = "key_rename_required_at";
// Distinct from key_report_status, so a report and an enforcement can share one object without
// overwriting each other.
inline constexpr char KEY_ENFORCEMENT_STATUS[] = "key_enforcement_status";

// The name-change quota
inline constexpr char KEY_NAME_CHANGES_USED[] = "key_name_changes_used";
inline constexpr char KEY_NAME_CHANGE_FREE_LIMIT[] = "key_name_change_free_limit";
inline constexpr char KEY_NAME_CHANGE_FREE_REMAINING[] = "key_name_change_free_remaining";
inline constexpr char KEY_NAME_CHANGE_GEM_COST[] = "key_name_change_gem_cost";
// Not the same key as key_name_change_gem_cost, so one object can carry both numbers.
inline constexpr char KEY_NAME_CHANGE_CHARGED_GEMS[] = "key_name_change_charged_gems";

}  // namespace brannoc
