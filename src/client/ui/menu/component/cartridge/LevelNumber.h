#pragma once

/// The number on a level badge, centred on its origin.

#include "platform/display/Image.h"

namespace brannoc {

class LevelNumber : public Image {
public:
    explicit LevelNumber(double level = 1, bool showMax = false);

    /// What is no whole number above 0 shows as a question mark; a level without a picture shows nothing.
    void updateNumber(double level, bool showMax = false);
};

}  // namespace brannoc
