/*
 * Stretches and tints small pictures into lines and dots. Both draw methods go through add, which
 * puts an image into the container and lists it, so that clear can dispose exactly what was drawn
 * here.
 */
#include "client/battle/view/DebugDrawer.h"

#include <cmath>

#include "client/stage/Assets.h"
#include "platform/display/Sprite.h"

namespace brannoc {

void DebugDrawer::drawLine(Point from, Point to, Color color) {
    Image& line = add("debug_draw_line", from, color);
    // With the pivot at the left end, width and rotation both start at `from`: a line from (0, 0)
    // to (3, 4) becomes 5 wide.
    line.alignPivot(HAlign::Left, VAlign::Center);
    line.setWidth(std::hypot(to.x - from.x, to.y - from.y));
    line.setRotation(std::atan2(to.y - from.y, to.x - from.x));
}

void DebugDrawer::drawDot(Point center, Color color, double size, double alpha) {
    Image& dot = add("debug_draw_dot", center, color);
    dot.alignPivot();
    dot.scaleToFit(size, size);
    dot.setAlpha(alpha);
}

void DebugDrawer::clear() {
    for (const Ref<Image>& element : std::exchange(_elements, {}))
        element->dispose();
}

Image& DebugDrawer::add(const char* texture, Point position, Color color) {
    Image& image = *_elements.emplace_back(_container.addChild(make<Image>(coreTexture(texture))));
    image.setPosition(position);
    image.setColor(color);
    return image;
}

}  // namespace brannoc
