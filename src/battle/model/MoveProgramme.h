#pragma once

#include <string_view>
#include <vector>

namespace brannoc::battle {

enum class MoveMethod { Linear, Projectile, Homing };

/// One stage of a bullet's flight.
struct MoveStep {
    MoveMethod method = MoveMethod::Projectile;
    int frames = 0;

    bool isEndless() const { return frames < 0; }
};

/// Reads a text such as "l:10,h:60,p:-1": a letter and a number of ticks for each step.
/// Throws for an empty text and for an unknown letter, so there is always a step.
std::vector<MoveStep> parseMoveProgramme(std::string_view text);

}  // namespace brannoc::battle
