#pragma once

// How far the player has come, in XP and in medals, read from `UserData` by code that needs nothing else of the player.
// The rules of levels and arenas are in `gameConfig().progress()`.

#include <vector>

namespace brannoc {

struct MedalPathReward;

namespace PlayerProgress {

int xp();
/// The level of the player's XP.
int level();
int medal();
/// The most medals ever held.
int medalAth();
/// The arena of the current medal count.
int currentArena();
/// The medal path as the server last listed it (protocol/Progress.h).
const std::vector<MedalPathReward>& medalPathRewards();

}  // namespace PlayerProgress
}  // namespace brannoc
