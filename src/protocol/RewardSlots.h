#pragma once

// The slots above the lobby's (ChestStates.h), each of which holds the rewards of one source until they are claimed.

namespace brannoc {

inline constexpr int CHEST_SLOT_LEVEL_UP = 4;
inline constexpr int CHEST_SLOT_MEDAL_PATH = 5;
inline constexpr int CHEST_SLOT_SHOP = 6;
inline constexpr int CHEST_SLOT_LEADERBOARD = 7;
inline constexpr int CHEST_SLOT_MISSIONS = 8;
inline constexpr int CHEST_SLOT_DAILY_LOGIN = 9;
inline constexpr int CHEST_SLOT_INBOX = 10;
inline constexpr int CHEST_SLOT_MAP = 11;

}  // namespace brannoc
