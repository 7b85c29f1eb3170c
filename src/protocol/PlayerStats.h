#pragma once

// The keys of the player's stats and balances, its daily missions, name-change quota and surrender block, which the
// requests and answers of protocol/Player.h carry.

namespace brannoc {

inline constexpr char KEY_TOTAL_BATTLES[] = "key_total_battles";
inline constexpr char KEY_GEM[] = "key_gem";
inline constexpr char KEY_COIN[] = "key_coin";
inline constexpr char KEY_XP[] = "key_xp";
inline constexpr char KEY_MEDAL[] = "key_medal";
inline constexpr char KEY_MEDAL_ATH[] = "key_medal_ath";
inline constexpr char KEY_SOLO_BOT_ONLY_MATCHMAKING[] = "key_solo_bot_only_matchmaking";
inline constexpr char KEY_ARENA[] = "key_arena";
inline constexpr char KEY_BATTLE_BLOCKED_UNTIL[] = "key_battle_blocked_until";
inline constexpr char KEY_CONSECUTIVE_SURRENDERS[] = "key_consecutive_surrenders";
inline constexpr char KEY_SURRENDER_LIMIT[] = "key_surrender_limit";
inline constexpr char KEY_SURRENDER_BLOCK_MINUTES[] = "key_surrender_block_minutes";
inline constexpr char KEY_SURRENDER_PENALTY_APPLIED[] = "key_surrender_penalty_applied";

}  // namespace brannoc
