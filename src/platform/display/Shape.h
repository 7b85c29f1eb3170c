#pragma once

/// Filled discs, rectangles and polygons with smooth edges.

#include <vector>

#include "platform/display/DisplayObject.h"

namespace brannoc {

/// Figures are drawn in the order of adding.
class Shape : public DisplayObject {
public:
    /// A shape of one disc around its origin.
    static Ref<Shape> circle(double radius, Color color = COLOR_WHITE, double alpha = 1);

    void fillCircle(Point center, double radius, Color color, double alpha = 1);
    void fillEllipse(const Rect& box, Color color, double alpha = 1);
    /// Any outline that does not cross itself, either way round.
    void fillPolygon(std::vector<Point> outline, Color color, double alpha = 1);
    void drawLine(Point from, Point to, double thickness, Color color, double alpha = 1);
    void clear() { _figures.clear(); }

    Rect localBounds() const override;
    DisplayObject* hitTest(Point point) override;
    void paint(Painter& painter) override;

private:
    struct Figure {
        /// Clockwise.
        std::vector<Point> outline;
        std::vector<std::uint16_t> triangles;
        Color color;
        float alpha;
    };

    std::vector<Figure> _figures;
};

}  // namespace brannoc
