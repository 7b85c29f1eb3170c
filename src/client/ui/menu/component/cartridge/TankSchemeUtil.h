#pragma once

/// The player's tank, with each part at the level and in the skin of the player's card.

#include "battle/model/TankScheme.h"

#include <optional>

namespace brannoc {

struct EquippedTank;

namespace TankSchemeUtil {

/// Nothing until the game data and the player's cards have arrived, or when an id is not a part of its kind.
std::optional<battle::TankScheme> createScheme(const EquippedTank& parts);
/// As the server last reported it. Nothing without a connection, too.
std::optional<battle::TankScheme> createEquippedScheme();

}  // namespace TankSchemeUtil
}  // namespace brannoc
