#pragma once

// Small persistent values: preferences, run state and cached views. Writes stay in memory and reach the disk together,
// two seconds after the last of them.

#include "platform/core/Value.h"

namespace brannoc {

/// Each key's name, bucket and default are in the table in LocalStore.cpp.
enum class StoreKey {
    // Preferences
    Language,
    MuteSounds,
    MuteMusic,
    MuteEmotes,
    ParticlesEnabled,
    DrillAimFadeEnabled,
    Vibrate,
    WeaponShortDesc,
    SelectedDeckIndex,
    KeshMapDeckIndex,
    ClanChatMutedUsers,
    // Run state
    SessionCount,
    LastJoinedRoom,
    LastBattleRoom,
    LastGameMode,
    LastGameModes,
    PendingSocialFollow,
    NewUserQuestionAnswered,
    // Cache
    LastMedal,
    OwnedEmotes,
    BattleEmoteUsage,
    SavedChests,
    DailyMissions,
    MissionsButtonViewState,
    ShopOfferViewState,
    NotificationsEnabled,
    LiveOpsSplashRevision,
    LiveOpsSplashChecksumMd5,
};

namespace LocalStore {

inline constexpr double FLUSH_DELAY_MS = 2000;

/// Opens the buckets. Every other operation does so too when it must.
void initialize();

/// The stored value, or the key's default while it holds nothing or null. A value is its owner's to shape: where it is
/// a record, the owner reads and writes it by a pair of its own, and the store keeps it as written.
Value readValue(StoreKey key);
/// The stored value without the default: null when there is none.
Value readStoredValue(StoreKey key);
void saveValue(StoreKey key, Value value);
Value defaultValue(StoreKey key);

/// Gives the keys that belong to an account their defaults, and flushes.
void resetAccountState();

void flushSoon(double delayMs = FLUSH_DELAY_MS);
/// True when everything is on disk. A bucket that fails keeps its values for a later flush.
bool flushNow();

}  // namespace LocalStore
}  // namespace brannoc
