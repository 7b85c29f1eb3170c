#pragma once

/// Under a tank part that is offered as a reward: each figure of the player's tank that the part would change, from
/// what it is now to what it would be.

#include "platform/display/Sprite.h"

#include <string>

namespace brannoc {

/// Its origin is the middle of its top edge. It is empty for a part that changes nothing, for what is not a tank part,
/// and before the tank is known.
class PartFigures final : public Sprite {
public:
    explicit PartFigures(const std::string& partId);
};

}  // namespace brannoc
