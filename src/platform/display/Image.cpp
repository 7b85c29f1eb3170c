#include "platform/display/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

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

std::vector<Point> Image::outline() const {
    if (!_texture || _texture.region().hull.empty())
        return {{0, 0}, {_size.x, 0}, _size, {0, _size.y}};
    const Point scale(_size.x / _texture.width(), _size.y / _texture.height());
    std::vector<Point> outline = _texture.region().hull;
    for (Point& point : outline)
        point = {point.x * scale.x, point.y * scale.y};
    return outline;
}

void Image::paint(Painter& painter) {
    if (!_texture)
        return;
    if (_grid)
        paintSlices(painter);
    // Drawn so small, its texels reach past the hull: the rectangle is few pixels then.
    else if (_texture.region().hull.empty() || painter.readsDeepMipmaps(_texture, localBounds()))
        painter.drawRect(_texture, localBounds(), color());
    else
        paintParts(painter, {outline()});
}

void Image::paintParts(Painter& painter, const std::vector<std::vector<Point>>& parts) const {
    if (!_texture || parts.empty() || !(_size.x > 0 && _size.y > 0))
        return;
    const auto corner = [&](Point at) {
        return Vertex{static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(at.x / _size.x),
                      static_cast<float>(at.y / _size.y), color()};
    };
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
    for (const std::vector<Point>& part : parts) {
        if (part.size() < 3 || vertices.size() + part.size() > UINT16_MAX)
            continue;
        // The painter judges the scale by the first triangle, so that one must have an area.
        std::size_t start = 0;
        double largest = 0;
        for (std::size_t i = 0; vertices.empty() && i < part.size(); ++i) {
            const Point& a = part[i];
            const double area = std::abs(cross(part[(i + 1) % part.size()] - a, part[(i + 2) % part.size()] - a));
            if (area > largest)
                start = i, largest = area;
        }
        const auto first = static_cast<std::uint16_t>(vertices.size());
        for (std::size_t i = 0; i < part.size(); ++i)
            vertices.push_back(corner(part[(start + i) % part.size()]));
        for (std::size_t i = 1; i + 1 < part.size(); ++i) {
            indices.insert(indices.end(),
                           {first, static_cast<std::uint16_t>(first + i), static_cast<std::uint16_t>(first + i + 1)});
        }
    }
    painter.drawTriangles(_texture, vertices, indices);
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
