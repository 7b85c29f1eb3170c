#pragma once

// Whether the player may enter a battle and how it is matched, read from `UserData` by code that needs nothing else of
// the player.

namespace brannoc {

struct BattleAccess;

namespace PlayerBattleEntry {

/// Its `blockedUntil` is on this device's clock.
const BattleAccess& battleAccess();
bool isBattleEntryBlocked();
int battleBlockRemainingSeconds();
bool soloBotOnlyMatchmaking();

}  // namespace PlayerBattleEntry
}  // namespace brannoc
