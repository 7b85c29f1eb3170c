#pragma once

/// A rectangle of plain colour, or with a colour and an opacity at each corner.

#include <array>

#include "platform/display/DisplayObject.h"

namespace brannoc {

enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };

class Quad : public Tinted {
public:
    Quad(double width, double height, Color color = COLOR_WHITE, double alpha = 1);

    /// Changes the local size, leaving the scale alone.
    void resize(double width, double height) { _size = {width, height}; }
    /// Gives all four corners the colour.
    void setColor(Color color) override;
    void setCorner(Corner corner, Color color, double alpha = 1);
    void setVerticalGradient(Color top, double topAlpha, Color bottom, double bottomAlpha);
    void setHorizontalGradient(Color left, double leftAlpha, Color right, double rightAlpha);

    /// A quad without a size has nothing to scale, so it takes the new one as its own.
    void setWidth(double width) override;
    void setHeight(double height) override;
    Rect localBounds() const override { return {0, 0, _size.x, _size.y}; }
    void paint(Painter& painter) override;

private:
    struct Shade {
        Color color = COLOR_WHITE;
        float alpha = 1;

        bool operator==(const Shade&) const = default;
    };

    Point _size;
    std::array<Shade, 4> _corners;
};

}  // namespace brannoc
