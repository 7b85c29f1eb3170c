/*
 * Looks up a player's wild cards by the rarity's name; a missing entry counts as 0.
 */
#include "localserver/player/Player.h"

namespace brannoc::localserver {

int Player::wildCardsOf(battle::Rarity rarity) const {
    const auto found = wildCards.find(std::string(nameOf(rarity)));
    return found == wildCards.end() ? 0 : found->second;
}

}  // namespace brannoc::localserver
