#pragma once

// What a chest in one of the lobby's slots is waiting for, which of the lobby's unlocks it takes, and which slots are
// the lobby's: what the chest list (ChestSlots.h) and the inventory's snapshot (InventorySnapshot.h) both tell.

#include "protocol/WireNames.h"

#include <string_view>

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

constexpr bool isLobbyChestSlot(int slot) {
    return slot >= 0 && slot < LOBBY_CHEST_SLOTS;
}

/// Which of the lobby's unlocks a chest takes: the one that every player has, or the extra crew's.
enum class UnlockLane { Normal, Crew };
template <>
struct WireNames<UnlockLane> {
    static constexpr auto NAMES = wireTable<UnlockLane::Crew>("normal", "crew");
};

}  // namespace brannoc
