// Encodes samples as MP3.
#pragma once

#include <string>

#include "content/audio/Synthesizer.h"

namespace brannoc::content {

/// The file records the encoder's delay and padding, so that a decoder can loop it without a gap.
std::string encodeMp3(const Stereo& samples);

}  // namespace brannoc::content
