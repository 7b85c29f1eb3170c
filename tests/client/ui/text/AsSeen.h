#pragma once

#include <string>

#include "platform/display/text/TextField.h"
#include "platform/display/text/TextLayout.h"

namespace brannoc {

/// The characters of a one-line text in the order in which they stand on the screen, from left to right.
inline std::string asSeen(const TextField& field) {
    std::string seen;
    for (const TextLayout::Cell& cell : field.layout().lines().front().cells) {
        seen += field.text().substr(cell.begin, cell.end - cell.begin);
    }
    return seen;
}

}  // namespace brannoc
