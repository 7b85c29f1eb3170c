#pragma once

// What the player has to spend, read from `UserData` by code that needs nothing else of the player.

namespace brannoc::PlayerWallet {

int gem();
int coin();

}  // namespace brannoc::PlayerWallet
