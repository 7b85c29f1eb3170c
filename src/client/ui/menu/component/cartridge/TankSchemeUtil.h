#pragma once

/// The player's tank, with each part at the level and in the skin of the player's card.

#include "battle/model/TankScheme.h"

#include <optional>
#include <string>

namespace brannoc {

struct EquippedTank;

namespace TankSchemeUtil {

/// Nothing until the game data and the player's cards have arrived, or when an id is not a part of its kind.
std::optional<battle::TankScheme> createScheme(const EquippedTank& parts);
/// As the server last reported it. Nothing without a connection, too.
std::optional<battle::TankScheme> createEquippedScheme();
/// The parts with the given one in place of the part of its kind; the same parts for an id that is not a tank part.
EquippedTank withPart(EquippedTank parts, const std::string& id);
/// The tank as the server last reported it with one part put in, at the level of the player's card of it, or at the
/// first for a part that the player does not have yet.
std::optional<battle::TankScheme> createEquippedSchemeWith(const std::string& partId);

}  // namespace TankSchemeUtil
}  // namespace brannoc
