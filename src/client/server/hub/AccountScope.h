#pragma once

// Whether an account has entered the game, and the scope under which its things are stored, for code that needs
// nothing else of the player.

#include <string>

namespace brannoc {

/// Whether the player has entered the game with an account, whose id is then above 0.
bool hasAccount();
/// "server1_1234": the server target and the player, under which an account's things are stored.
std::string accountScope();

}  // namespace brannoc
