// Plays a recipe into samples.
#pragma once

#include <array>
#include <vector>

#include "content/audio/Recipe.h"

namespace brannoc::content {

inline constexpr int SAMPLE_RATE = 44100;

/// The left and the right channel, equally long and within -1 to 1.
using Stereo = std::array<std::vector<float>, 2>;

Stereo synthesize(const Recipe& recipe);

}  // namespace brannoc::content
