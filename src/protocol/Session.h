#pragma once

// What the answer to a sign-in brings besides the account: the game's data, the login alert, the live-ops
// splash, what both ends of this build speak, and the timing of a request.

namespace brannoc {

// Keys of the answer to a sign-in, of its login alert and of the live-ops splash
inline constexpr char KEY_TANK_SCHEMES_DATA[] = "key_tank_schemes_data";
inline constexpr char KEY_WEAPON_CONFIG_DATA[] = "key_weapon_config_data";
inline constexpr char KEY_UPGRADES_CONFIG_DATA[] = "key_upgrades_config_data";
inline constexpr char KEY_PROGRESS_CONFIG_DATA[] = "key_progress_config_data";
inline constexpr char KEY_BOT_CONFIG_DATA[] = "key_bot_config_data";
inline constexpr char KEY_LOGIN_ALERT[] = "key_login_alert";
inline constexpr char KEY_LIVE_OPS_SPLASH[] = "key_live_ops_splash";
inline constexpr char KEY_SPLASH_ENABLED[] = "key_splash_enabled";
inline constexpr char KEY_SPLASH_REVISION[] = "key_splash_revision";
inline constexpr char KEY_SPLASH_CONTENT_LENGTH[] = "key_splash_content_length";
inline constexpr char KEY_SPLASH_CHECKSUM_MD5[] = "key_splash_checksum_md5";
inline constexpr char KEY_ALERT_ID[] = "key_alert_id";
inline constexpr char KEY_BUTTONS[] = "key_buttons";
inline constexpr char KEY_LABEL[] = "key_label";
inline constexpr char KEY_URL[] = "key_url";
inline constexpr char KEY_GEM_PER_SECOND[] = "key_gem_per_second";

// What the answers to sign-up and validation switch on, and the timing of a request
inline constexpr char KEY_SUPPORT_SCHEMA[] = "supportSchema";
inline constexpr char KEY_TELEMETRY_SCHEMA[] = "telemetrySchema";
inline constexpr char KEY_TELEMETRY_ACCOUNT_ID[] = "telemetryAccountId";
inline constexpr char KEY_TELEMETRY_ENVIRONMENT[] = "telemetryEnvironment";
inline constexpr char KEY_TELEMETRY_SERVER_ID[] = "telemetryServerId";
inline constexpr char KEY_TELEMETRY_REQUEST_ID[] = "telemetryRequestId";
inline constexpr char KEY_TELEMETRY_SERVER_MS[] = "telemetryServerMs";

// Login-alert button actions
inline constexpr char VAL_LOGIN_ALERT_PASS[] = "login_alert_pass";
inline constexpr char VAL_LOGIN_ALERT_OPEN_URL[] = "login_alert_open_url";
inline constexpr char VAL_LOGIN_ALERT_CLOSE_APP[] = "login_alert_close_app";

// The versions that both ends of this build speak
inline constexpr int TELEMETRY_SCHEMA = 2;
inline constexpr int SUPPORT_SCHEMA = 1;

// Why a zone login is refused
inline constexpr int LOGIN_ERROR_UNKNOWN_ZONE = 1;
inline constexpr int LOGIN_ERROR_ALREADY_LOGGED_IN = 6;
inline constexpr int LOGIN_ERROR_SERVER_FULL = 7;

}  // namespace brannoc
