/*
 * Flips positions laid out from the left when the language runs right to left.
 */
#include "client/ui/general/Reading.h"

#include "client/lang/LanguageLoader.h"

namespace brannoc {

double readingX(double x, double partWidth, double containerWidth) {
    // In a container 100 wide, a part 30 wide at 10 moves to 60, which leaves the same 10 on the
    // right.
    return isRightToLeft() ? containerWidth - x - partWidth : x;
}

Rect readingArea(const Rect& area, double containerWidth) {
    return {readingX(area.x, area.width, containerWidth), area.y, area.width, area.height};
}

HAlign readingStart() {
    return isRightToLeft() ? HAlign::Right : HAlign::Left;
}

}  // namespace brannoc
