#pragma once

// The player's preferences and what the server says of the player's device and clock, read from `UserData` by code
// that needs nothing else of the player.

#include <cstdint>
#include <string>

namespace brannoc::PlayerSettings {

const std::string& language();
/// Whether battles may vibrate the device; false until the game is entered.
bool vibrate();
const std::string& supportLink();
/// The server's clock when it last answered, in milliseconds; 0 while unknown.
std::int64_t databaseTimestamp();
/// True while the server has not said.
bool interstitialAdsDisabled();

}  // namespace brannoc::PlayerSettings
