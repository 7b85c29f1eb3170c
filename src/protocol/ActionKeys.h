#pragma once

// The keys with which a request of several features says what it does and to whom: the action that it asks for, and
// the other player that it acts on.

namespace brannoc {

inline constexpr char KEY_ACTION[] = "key_action";
inline constexpr char KEY_TARGET_USER_ID[] = "key_target_user_id";
inline constexpr char KEY_TARGET_PLAYER_TAG[] = "key_target_player_tag";

}  // namespace brannoc
