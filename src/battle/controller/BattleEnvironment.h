#pragma once

#include <memory>
#include <optional>

namespace brannoc::battle {

class GameConfig;
class IBattleListener;
class IBattleLog;
class IBattlePresenter;

/// What a battle takes from the program around it. Only the configuration is needed; the rest must outlive the battle.
struct BattleEnvironment {
    std::shared_ptr<const GameConfig> config;
    std::optional<int> myDatabaseID;  ///< the local player, or the one from whose seat a replay is watched
    IBattlePresenter* presenter = nullptr;
    IBattleListener* listener = nullptr;
    IBattleLog* log = nullptr;
};

}  // namespace brannoc::battle
