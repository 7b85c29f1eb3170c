#pragma once

/// How far apart two pictures of the same size are.

#include <algorithm>
#include <cstdlib>

#include "platform/display/Bitmap.h"

namespace brannoc {

struct PictureDifference {
    /// The pixels that differ in any channel, alpha included.
    int pixels = 0;
    /// The largest difference of any channel.
    int largest = 0;
};

inline PictureDifference pictureDifference(const Bitmap& a, const Bitmap& b) {
    PictureDifference difference;
    for (std::size_t i = 0; i < a.pixels.size(); i += 4) {
        int most = 0;
        for (std::size_t channel = i; channel < i + 4; ++channel)
            most = std::max(most, std::abs(a.pixels[channel] - b.pixels[channel]));
        difference.pixels += most > 0;
        difference.largest = std::max(difference.largest, most);
    }
    return difference;
}

}  // namespace brannoc
