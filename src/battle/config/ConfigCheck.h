#pragma once

#include <memory>
#include <string>

namespace brannoc::battle {

class GameConfig;

/// Refuses game data that would hang a shooting phase, break its arithmetic or name something that does not exist.
/// Throws a BattleError that names the id and the field.
void checkGameConfig(const GameConfig& config);

/// Reads and checks weapons.json, tanks.json, upgrades.json and progress.json of a folder.
std::shared_ptr<const GameConfig> loadGameConfig(const std::string& dataFolder);

}  // namespace brannoc::battle
