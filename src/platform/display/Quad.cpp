/*
 * Keeps a local size and a colour with an opacity for each corner, which the colour setters fill
 * in and `paint` reads. Four equal corners go out as one plain rectangle, others as four vertices.
 * The constructor's alpha goes to `setAlpha`, not into the corners.
 */
#include "platform/display/Quad.h"

#include <algorithm>

#include "platform/display/Painter.h"

namespace brannoc {

Quad::Quad(double width, double height, Color color, double alpha) : _size(width, height) {
    Quad::setColor(color);
    setAlpha(alpha);
}

void Quad::setColor(Color color) {
    Tinted::setColor(color);
    // An opacity given to a corner earlier stays, since only the colour is written.
    for (Shade& corner : _corners)
        corner.color = color;
}

void Quad::setCorner(Corner corner, Color color, double alpha) {
    _corners[static_cast<int>(corner)] = {color, static_cast<float>(alpha)};
}

void Quad::setVerticalGradient(Color top, double topAlpha, Color bottom, double bottomAlpha) {
    for (const Corner corner : {Corner::TopLeft, Corner::TopRight})
        setCorner(corner, top, topAlpha);
    for (const Corner corner : {Corner::BottomLeft, Corner::BottomRight})
        setCorner(corner, bottom, bottomAlpha);
}

void Quad::setHorizontalGradient(Color left, double leftAlpha, Color right, double rightAlpha) {
    for (const Corner corner : {Corner::TopLeft, Corner::BottomLeft})
        setCorner(corner, left, leftAlpha);
    for (const Corner corner : {Corner::TopRight, Corner::BottomRight})
        setCorner(corner, right, rightAlpha);
}

void Quad::setWidth(double width) {
    // A quad 0 wide that is set to 50 first gets a local width of 50; one already 100 wide keeps
    // its 100 and leaves the change to the base class.
    if (_size.x <= 0)
        _size.x = width;
    Tinted::setWidth(width);
}

void Quad::setHeight(double height) {
    if (_size.y <= 0)
        _size.y = height;
    Tinted::setHeight(height);
}

void Quad::paint(Painter& painter) {
    if (std::count(_corners.begin(), _corners.end(), _corners[0]) == 4) {
        return painter.drawRect({}, localBounds(), _corners[0].color, _corners[0].alpha);
    }
    std::array<Vertex, 4> vertices;
    for (int i = 0; i < 4; ++i) {
        // The index follows the order of `Corner`: 2 is BottomLeft, as 2 % 2 = 0 gives the left
        // side and 2 / 2 = 1 the bottom row.
        const int row = i / 2;
        vertices[i] = {static_cast<float>(i % 2 * _size.x),
                       static_cast<float>(row * _size.y),
                       0,
                       0,
                       _corners[i].color,
                       _corners[i].alpha};
    }
    painter.drawQuads({}, vertices);
}

}  // namespace brannoc
