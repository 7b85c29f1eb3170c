#include "platform/display/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/display/Painter.h"

namespace brannoc {
namespace {

/// Where the four lines that bound three slices fall along one axis: in local units, and across the texture.
struct Cuts {
    std::array<double, 4> at;
    std::array<double, 4> across;
};

Cuts cutAxis(double length, double scale, double textureLength, double centreStart, double centreEnd) {
    centreStart = std::clamp(centreStart, 0.0, textureLength);
    centreEnd = std::clamp(centreEnd, centreStart, textureLength);
    const double endCap = textureLength - centreEnd;
    const double caps = centreStart + endCap;
    const double capScale = caps > 0 ? std::min(1 / std::abs(scale), length / caps) : 0;
    return {{0, centreStart * capScale, length - endCap * capScale, length},
            {0, centreStart / textureLength, centreEnd / textureLength, 1}};
}

}  // namespace

Image::Image(Texture texture, std::optional<Rect> scale9Grid) : _grid(scale9Grid) {
    setTexture(std::move(texture));
}

void Image::setTexture(Texture texture) {
    _texture = std::move(texture);
    if (localBounds().isEmpty())
        readjustSize();
}

void Image::readjustSize() {
    _size = {_texture.width(), _texture.height()};
}

void Image::setWidth(double width) {
    if (_size.x <= 0)
        _size.x = width;
    Tinted::setWidth(width);
}

void Image::setHeight(double height) {
    if (_size.y <= 0)
        _size.y = height;
    Tinted::setHeight(height);
}

void Image::paint(Painter& painter) {
    if (_texture)
        _grid ? paintSlices(painter) : painter.drawRect(_texture, localBounds(), color());
}

void Image::paintSlices(Painter& painter) const {
    const Cuts columns = cutAxis(_size.x, scaleX(), _texture.width(), _grid->x, _grid->right());
    const Cuts rows = cutAxis(_size.y, scaleY(), _texture.height(), _grid->y, _grid->bottom());
    std::array<Vertex, 9 * 4> vertices;
    for (int i = 0; i < std::ssize(vertices); ++i) {
        const int slice = i / 4;
        const int column = slice % 3 + i % 2;
        const int row = slice / 3 + i / 2 % 2;
        vertices[i] = {static_cast<float>(columns.at[column]), static_cast<float>(rows.at[row]),
                       static_cast<float>(columns.across[column]), static_cast<float>(rows.across[row]), color()};
    }
    painter.drawQuads(_texture, vertices);
}

}  // namespace brannoc
