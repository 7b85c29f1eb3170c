#pragma once

// The keys that the messages of several features carry, beside those of every answer's outcome (AnswerKeys.h) and
// of a request's action and the player that it acts on (ActionKeys.h), and the refusal of a spending of gems, which
// several features share.

namespace brannoc {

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
inline constexpr char KEY_COOLDOWN_REMAINING[] = "key_cooldown_remaining";

/// Why a spending of gems is refused, whatever it buys: the player holds too few. Also the text key that tells it.
inline constexpr char NOT_ENOUGH_GEMS[] = "not_enough_gems";

}  // namespace brannoc
