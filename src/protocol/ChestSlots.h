#pragma once

// The slots that hold a player's chests, and what a chest in one is waiting for.

#include "protocol/WireNames.h"

namespace brannoc {

/// What a chest is waiting for. `Unknown` has no name: a state outside the table reads as it.
enum class ChestState { Unknown, Received, Unlocking, Ready, Opened };
template <>
struct WireNames<ChestState> {
    static constexpr auto NAMES = wireTable<ChestState::Opened>("", "Received", "Unlocking", "Ready", "Opened");
};

constexpr ChestState readChestState(std::string_view name) {
    return fromWireName<ChestState>(name).value_or(ChestState::Unknown);
}

/// Slots 0 to 3 stand in the lobby and hold one chest each, which must be unlocked. The others hold rewards.
inline constexpr int LOBBY_CHEST_SLOTS = 4;
inline constexpr int CHEST_SLOT_LEVEL_UP = 4;
inline constexpr int CHEST_SLOT_MEDAL_PATH = 5;
inline constexpr int CHEST_SLOT_SHOP = 6;
inline constexpr int CHEST_SLOT_LEADERBOARD = 7;
inline constexpr int CHEST_SLOT_MISSIONS = 8;
inline constexpr int CHEST_SLOT_DAILY_LOGIN = 9;
inline constexpr int CHEST_SLOT_INBOX = 10;
inline constexpr int CHEST_SLOT_MAP = 11;

constexpr bool isLobbyChestSlot(int slot) {
    return slot >= 0 && slot < LOBBY_CHEST_SLOTS;
}

}  // namespace brannoc
