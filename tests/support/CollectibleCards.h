#pragma once

// The weapons and heroes that a player can own, for the tests that deal or weigh each of them.

#include "battle/config/GameConfig.h"

#include <string>
#include <vector>

namespace brannoc {

/// Their ids, in the order of the game data.
inline std::vector<std::string> collectibleIds(const battle::GameConfig& config, battle::CardKind kind) {
    std::vector<std::string> ids;
    for (const battle::CardDefinition& card : config.cards()) {
        if (card.kind == kind && card.isCollectible())
            ids.push_back(card.id);
    }
    return ids;
}

}  // namespace brannoc
