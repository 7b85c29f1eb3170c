#pragma once

// The slots that hold a player's chests, what a chest in one is waiting for, and a chest as the chest list tells of it.
// Its codec is in Chests.h.

#include "protocol/WireNames.h"
#include "protocol/WireWord.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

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

struct ChestCatalogTables;

/// Which of the lobby's unlocks a chest takes: the one that every player has, or the extra crew's.
enum class UnlockLane { Normal, Crew };
template <>
struct WireNames<UnlockLane> {
    static constexpr auto NAMES = wireTable<UnlockLane::Crew>("normal", "crew");
};

/// One of the player's chests.
struct ChestRecord {
    /// 0 to 3 are the lobby's slots; the higher ones hold rewards.
    int slot = 0;
    int arena = 0;
    /// The kind of chest.
    int chestId = 0;
    ChestState state = ChestState::Unknown;
    std::int64_t remainingSeconds = 0;
    /// What it may hold (ChestCatalog.h), kept apart so that what names a chest need not name the catalogue; none
    /// where it came without one that can be read, which shows as empty.
    std::shared_ptr<const ChestCatalogTables> catalog;

    std::optional<int> userChestId;
    /// Empty where the chest names none.
    WireWord<UnlockLane> unlockLane;
    std::optional<std::int64_t> finishAtMs;
    std::optional<bool> queued;
};

}  // namespace brannoc
