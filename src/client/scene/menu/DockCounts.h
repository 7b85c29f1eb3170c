#pragma once

/// The numbers on the dock's buttons: how many things wait for the player behind each.

namespace brannoc {

int countUpgradableWeapons();
/// In the battle tab's four slots.
int countReadyBattleChests();

}  // namespace brannoc
