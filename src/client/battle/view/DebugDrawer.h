#pragma once

/// Lines and dots over the battlefield, for whoever is hunting a fault. They are wiped as each turn begins.

#include "platform/display/Image.h"

namespace brannoc {

class DebugDrawer {
public:
    explicit DebugDrawer(Sprite& container) : _container(container) {}

    void drawLine(Point from, Point to, Color color = COLOR_WHITE);
    void drawDot(Point center, Color color = COLOR_WHITE, double size = 5, double alpha = 1);
    void clear();

private:
    Image& add(const char* texture, Point position, Color color);

    Sprite& _container;
    std::vector<Ref<Image>> _elements;
};

}  // namespace brannoc
