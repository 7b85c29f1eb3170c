#pragma once

// What a weapon is good for, as far as a bot needs to know. It is read from the weapon's data, so new ones need no
// code.

#include <string_view>

namespace brannoc::battle {
class GameConfig;
}

namespace brannoc::localserver {

enum class WeaponRole { Attack, Mine, Turret, Wall, Repair, Shield };

WeaponRole roleOf(const battle::GameConfig& config, std::string_view weapon);

}  // namespace brannoc::localserver
