#pragma once

// The game data that the server sends at login. The scene host stores it here for everyone to read.

#include "platform/core/Numbers.h"
#include "platform/core/Value.h"

#include <memory>

namespace brannoc {

namespace battle {
class GameConfig;
}

struct LoginConfigs {
    /// Weapons, tank parts, upgrades and progress. A battle keeps its own pointer, since a new login replaces this one.
    std::shared_ptr<const battle::GameConfig> game;
    /// The bots' settings, kept whole as the server wrote them: the server plays the bots, and no screen reads them.
    Value botConfig;
    double gemPerSecond = NOT_A_NUMBER;
};

LoginConfigs& loginConfigs();
/// Throws before the first login.
const battle::GameConfig& gameConfig();

}  // namespace brannoc
