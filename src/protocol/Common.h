#pragma once

// The keys that the messages of every feature carry, and the answer that refuses any request.

namespace brannoc {

// Answers
inline constexpr char CMD_REQUEST_REJECTED[] = "cmd_request_rejected";

// Keys
inline constexpr char KEY_SUCCESS[] = "key_success";
inline constexpr char KEY_MESSAGE[] = "key_message";
inline constexpr char KEY_MESSAGE_ID[] = "key_message_id";
inline constexpr char KEY_REASON[] = "key_reason";
inline constexpr char KEY_REQUEST[] = "key_request";
inline constexpr char KEY_INDEX[] = "key_index";
inline constexpr char KEY_LANGUAGE[] = "key_language";
inline constexpr char KEY_TIMESTAMP[] = "key_timestamp";
inline constexpr char KEY_DURATION_MINUTES[] = "key_duration_minutes";
/// Seconds until what the message tells of ends or begins.
inline constexpr char KEY_REM_TIME[] = "key_rem_time";
inline constexpr char KEY_TITLE[] = "key_title";
inline constexpr char KEY_BODY[] = "key_body";
inline constexpr char KEY_STATUS[] = "key_status";
inline constexpr char KEY_EXPIRES_AT[] = "key_expires_at";
inline constexpr char KEY_VERSION[] = "key_version";
inline constexpr char KEY_PURPOSE[] = "key_purpose";
inline constexpr char KEY_ACTION[] = "key_action";
inline constexpr char KEY_TARGET_USER_ID[] = "key_target_user_id";
inline constexpr char KEY_TARGET_PLAYER_TAG[] = "key_target_player_tag";
inline constexpr char KEY_REASON_CODE[] = "key_reason_code";
inline constexpr char KEY_COOLDOWN_REMAINING[] = "key_cooldown_remaining";

// Reason codes
/// Of a request that comes before the player has signed in: it may be sent again once they have.
inline constexpr char REFUSED_NOT_AUTHENTICATED[] = "not_authenticated";

// Message ids
inline constexpr char VAL_MSG_1001[] = "not_enough_gems";

}  // namespace brannoc
