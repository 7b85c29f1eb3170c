#pragma once

// What the daily login's calendar and a claim's prizes say, for both ends. The calendar is a list of days, each a list
// of prizes; a claim's prizes are those of the day that it claimed.

namespace brannoc {

/// "coin", "gem", "boost", "skin", "chest" or "cartridge".
inline constexpr char PRIZE_TYPE[] = "type";
inline constexpr char PRIZE_AMOUNT[] = "amount";
/// A boost's.
inline constexpr char PRIZE_ITEM_ID[] = "itemId";
/// A skin's card. A claim's prize names it again as `PRIZE_CARTRIDGE_ID`.
inline constexpr char PRIZE_CARTRIDGE[] = "cartridge";
inline constexpr char PRIZE_CARTRIDGE_ID[] = "cartridgeId";
inline constexpr char PRIZE_SKIN[] = "skin";
inline constexpr char PRIZE_CHEST_ID[] = "id";
/// The cards of a card prize, each with its id and quantity.
inline constexpr char PRIZE_CARDS[] = "items";
inline constexpr char PRIZE_CARD_ID[] = "id";
inline constexpr char PRIZE_CARD_QUANTITY[] = "qty";

// Requests
inline constexpr char REQ_RETENTION_REWARDS[] = "req_retention_rewards";

// Answers
inline constexpr char CMD_RETENTION_REWARDS[] = "cmd_retention_rewards";

// Keys
inline constexpr char KEY_RETENTION_REWARDS[] = "key_retention_rewards";
inline constexpr char KEY_RETENTION_CLAIMS_COUNT[] = "key_retention_claims_count";
inline constexpr char KEY_RETENTION_CAN_CLAIM[] = "key_retention_can_claim";

}  // namespace brannoc
