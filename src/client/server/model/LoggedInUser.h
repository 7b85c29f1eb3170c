#pragma once

// Who the logged-in player is, for code that needs nothing else of the player, so that it does not rebuild with every
// change to `UserData`, which holds the rest.

namespace brannoc {

/// The player's id: 0 until the first entry into the game.
int loggedInUserID();

}  // namespace brannoc
