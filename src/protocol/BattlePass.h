#pragma once

// The actions and the refusals of the battle pass.

namespace brannoc {

inline constexpr char PASS_ACTION_STATE[] = "state";
inline constexpr char PASS_ACTION_CLAIM[] = "claim";
inline constexpr char PASS_ACTION_CLAN_GIFT[] = "claim_clan_gift";

inline constexpr char PASS_UNAVAILABLE[] = "battle_pass_unavailable";
inline constexpr char PASS_BALANCE_LIMIT[] = "battle_pass_balance_limit";
inline constexpr char PASS_UPDATE_REQUIRED[] = "battle_pass_update_required";
inline constexpr char PASS_PREMIUM_REQUIRED[] = "battle_pass_premium_required";
inline constexpr char PASS_CHOICE_CONFLICT[] = "battle_pass_choice_conflict";
inline constexpr char PASS_CHOICE_REQUIRED[] = "battle_pass_choice_required";
inline constexpr char PASS_CHOICE_INVALID[] = "battle_pass_choice_invalid";

inline constexpr int PASS_MAX_ARCHIVE = 50;
inline constexpr int PASS_MAX_TIERS = 300;
inline constexpr int PASS_MAX_LANE_REWARDS = 8;

}  // namespace brannoc
