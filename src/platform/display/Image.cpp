#include "platform/display/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "platform/display/Painter.h"
#include "platform/display/render/DrawList.h"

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

/// The slices of an image without a grid: the whole texture, stretched.
Cuts wholeAxis(double length) {
    return {{0, 0, length, length}, {0, 0, 1, 1}};
}

/// How far a band's colour may stray from the picture's between the rows that are kept, in levels of 255. A smooth
/// gradient, rounded row by row, strays from its own line by more than half a level; the pixels stay within one level
/// of the picture's.
constexpr double BAND_TOLERANCE = 1;
/// Matches the renderer's mipmap bias: read any smaller, a picture would come from a smaller copy.
constexpr double MINIFIED_SCALE = 0.55;

/// A row of colour, in local units, and its channels from 0 to 255.
struct Band {
    double y;
    std::array<double, 3> color;
};

/// What the renderer reads at `row` of the raster, rows being centred on half units, with its edge rows repeated.
std::array<double, 3> sampleBands(const std::vector<Color>& bands, double row, Color tint) {
    const double at = std::clamp(row - 0.5, 0.0, static_cast<double>(bands.size() - 1));
    const auto below = static_cast<std::size_t>(at);
    const std::size_t above = std::min(below + 1, bands.size() - 1);
    const double weight = at - static_cast<double>(below);
    std::array<double, 3> color{};
    const int tints[] = {redOf(tint), greenOf(tint), blueOf(tint)};
    for (int channel = 0; channel < 3; ++channel) {
        const int shift = 16 - 8 * channel;
        const double from = bands[below] >> shift & 0xFF;
        const double to = bands[above] >> shift & 0xFF;
        color[channel] = (from + (to - from) * weight) * tints[channel] / 255;
    }
    return color;
}

/// A row of the raster shows its own colour at its centre, and the renderer blends linearly between centres: so do the
/// bands, with a row at each centre and at each edge of a slice.
std::vector<Band> sampleSlices(const Cuts& rows, const std::vector<Color>& bands, Color tint) {
    const double rasterRows = static_cast<double>(bands.size());
    std::vector<Band> samples;
    for (int slice = 0; slice < 3; ++slice) {
        const double top = rows.at[slice];
        const double bottom = rows.at[slice + 1];
        const double first = rows.across[slice] * rasterRows;
        const double last = rows.across[slice + 1] * rasterRows;
        if (!(bottom > top) || !(last > first))
            continue;
        samples.push_back({top, sampleBands(bands, first, tint)});
        for (double centre = std::floor(first - 0.5) + 1.5; centre < last; ++centre)
            samples.push_back(
                {top + (centre - first) / (last - first) * (bottom - top), sampleBands(bands, centre, tint)});
        samples.push_back({bottom, sampleBands(bands, last, tint)});
    }
    return samples;
}

/// Leaves out the rows that lie close enough to the line between their neighbours.
std::vector<Band> keepTurns(const std::vector<Band>& rows) {
    std::vector<Band> kept;
    std::size_t from = 0;
    kept.push_back(rows.front());
    while (from + 1 < rows.size()) {
        std::size_t to = from + 1;
        for (std::size_t next = to + 1; next < rows.size(); ++next) {
            const Band& a = rows[from];
            const Band& b = rows[next];
            bool straight = true;
            for (std::size_t between = from + 1; straight && between < next; ++between) {
                const double t = (rows[between].y - a.y) / (b.y - a.y);
                for (int channel = 0; channel < 3; ++channel) {
                    const double line = a.color[channel] + (b.color[channel] - a.color[channel]) * t;
                    straight &= std::abs(line - rows[between].color[channel]) <= BAND_TOLERANCE;
                }
            }
            if (!straight)
                break;
            to = next;
        }
        kept.push_back(rows[to]);
        from = to;
    }
    return kept;
}

Color roundedColor(const std::array<double, 3>& color) {
    const auto channel = [](double value) {
        return static_cast<Color>(std::clamp(std::floor(value + 0.5), 0.0, 255.0));
    };
    return channel(color[0]) << 16 | channel(color[1]) << 8 | channel(color[2]);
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
    if (paintBands(painter))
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

bool Image::paintBands(Painter& painter) const {
    const Texture::Region& region = _texture.region();
    const bool dense = painter.density() > DENSE_SCREEN && !region.denseBands.empty();
    const std::vector<Color>& bands = dense ? region.denseBands : region.bands;
    if (bands.empty() || !(_size.x > 0 && _size.y > 0))
        return false;
    const Cuts columns =
        _grid ? cutAxis(_size.x, scaleX(), _texture.width(), _grid->x, _grid->right()) : wholeAxis(_size.x);
    const Cuts rows =
        _grid ? cutAxis(_size.y, scaleY(), _texture.height(), _grid->y, _grid->bottom()) : wholeAxis(_size.y);

    // Drawn smaller, the picture would come from a smaller copy, which mixes its rows otherwise. The painter judges by
    // the first slice.
    const int judged = _grid ? 0 : 1;
    const double pixels = std::abs(painter.state().matrix.determinant()) *
                          (columns.at[judged + 1] - columns.at[judged]) * (rows.at[judged + 1] - rows.at[judged]);
    const double units = (columns.across[judged + 1] - columns.across[judged]) * _texture.width() *
                         (rows.across[judged + 1] - rows.across[judged]) * _texture.height();
    const double least = MINIFIED_SCALE * (painter.density() > DENSE_SCREEN ? 2 : 1);
    if (painter.state().usesMipmaps && pixels < units * least * least)
        return false;

    const std::vector<Band> samples = sampleSlices(rows, bands, color());
    if (samples.size() < 2)
        return true;

    std::vector<Vertex> vertices;
    const std::vector<Band> kept = keepTurns(samples);
    for (std::size_t i = 0; i + 1 < kept.size(); ++i) {
        const Band& a = kept[i];
        const Band& b = kept[i + 1];
        if (!(b.y > a.y))
            continue;
        const auto x0 = static_cast<float>(columns.at[0]);
        const auto x1 = static_cast<float>(columns.at[3]);
        const auto y0 = static_cast<float>(a.y);
        const auto y1 = static_cast<float>(b.y);
        const Color top = roundedColor(a.color);
        const Color bottom = roundedColor(b.color);
        vertices.insert(vertices.end(), {Vertex{x0, y0, 0, 0, top}, Vertex{x1, y0, 0, 0, top},
                                         Vertex{x0, y1, 0, 0, bottom}, Vertex{x1, y1, 0, 0, bottom}});
    }
    painter.drawQuads({}, vertices);
    return true;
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
