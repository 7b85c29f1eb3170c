#include "platform/display/Painter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/display/DisplayObject.h"
#include "platform/display/TexturePage.h"

namespace brannoc {
namespace {

/// From this many pixels on, switching blending off is worth a draw call of its own.
constexpr float LARGE_AREA = 200 * 200;
constexpr std::uint32_t OPAQUE_WHITE = 0xFFFFFFFF;
/// Matches the mipmap bias in the renderer's shader.
constexpr double MINIFIED_SCALE = 0.55;
/// Below this scale the bias picks mipmaps two levels down, whose texels reach 6 of the raster's away.
constexpr double DEEP_MIPMAP_SCALE = 0.28;

std::uint32_t premultiplied(Color color, float alpha, bool additive) {
    const auto scaled = [alpha](int channel) {
        // Neither factor is negative, so adding a half rounds; in floats, as every vertex is.
        // NOLINTNEXTLINE(bugprone-incorrect-roundings)
        return static_cast<std::uint32_t>(static_cast<float>(channel) * alpha + 0.5F);
    };
    // Light that hides nothing adds up under the normal blend function, so both share one draw call.
    return scaled(redOf(color)) | scaled(greenOf(color)) << 8 | scaled(blueOf(color)) << 16 |
           (additive ? 0 : scaled(255) << 24);
}

/// Only pages that are loaded get mipmaps.
bool hasMipmaps(const Texture& texture) {
    return texture && std::holds_alternative<TexturePage::Loader>(texture.region().page->source());
}

/// Judges by the first triangle, as the rest of a shape is drawn at much the same scale.
bool isMinified(const Texture& texture, std::span<const Vertex> vertices, const Matrix& matrix, double density) {
    if (!hasMipmaps(texture))
        return false;
    const Vertex &a = vertices[0], &b = vertices[1], &c = vertices[2];
    const double pixels = ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * matrix.determinant();
    const double units = ((b.u - a.u) * (c.v - a.v) - (b.v - a.v) * (c.u - a.u)) * texture.width() * texture.height();
    const double limit = MINIFIED_SCALE * (density > DENSE_SCREEN ? 2 : 1);
    return std::abs(pixels) < std::abs(units) * limit * limit;
}

/// The software renderer fills an upright rectangle several times faster than other shapes, but only while it lies
/// near the target: one that reaches far beyond it is first cut into triangles. So a plain quad is cut to the clip
/// along each axis that its colour does not change along; a pixel may at most come out a shade apart, where a colour
/// interpolated from the new corners rounds the other way.
void cutToClip(DrawVertex* quad, const Rect& clip) {
    DrawVertex &topLeft = quad[0], &topRight = quad[1], &bottomLeft = quad[2], &bottomRight = quad[3];
    const bool upright = topLeft.y == topRight.y && bottomLeft.y == bottomRight.y && topLeft.x == bottomLeft.x &&
                         topRight.x == bottomRight.x;
    if (!upright)
        return;
    const auto cut = [](float& low, float& high, double from, double to) {
        const bool increasing = low <= high;
        float& first = increasing ? low : high;
        float& last = increasing ? high : low;
        first = std::max(first, static_cast<float>(from));
        last = std::max(first, std::min(last, static_cast<float>(to)));
    };
    if (topLeft.rgba == bottomLeft.rgba && topRight.rgba == bottomRight.rgba) {
        float top = topLeft.y, bottom = bottomLeft.y;
        cut(top, bottom, clip.y, clip.bottom());
        topLeft.y = topRight.y = top;
        bottomLeft.y = bottomRight.y = bottom;
    }
    if (topLeft.rgba == topRight.rgba && bottomLeft.rgba == bottomRight.rgba) {
        float left = topLeft.x, right = topRight.x;
        cut(left, right, clip.x, clip.right());
        topLeft.x = bottomLeft.x = left;
        topRight.x = bottomRight.x = right;
    }
}

}  // namespace

struct Painter::Placed {
    std::uint32_t firstVertex = 0;
    BlendMode blendMode = BlendMode::Normal;
    bool opaque = false;
    bool minified = false;
    bool tinted = false;
};

Painter::Painter(DrawList& list, int width, int height, double density)
    : _list(list), _target(0, 0, width, height), _density(density) {
    _state.matrix = Matrix::scaling(density, density);
    _state.clip = _target;
}

double Painter::pixelScale() const {
    const Matrix& m = _state.matrix;
    return std::sqrt(std::max(m.a * m.a + m.b * m.b, m.c * m.c + m.d * m.d));
}

void Painter::snapToPixels() {
    if (!_state.matrix.isUpright())
        return;
    _state.matrix.tx = std::round(_state.matrix.tx);
    _state.matrix.ty = std::round(_state.matrix.ty);
}

void Painter::laysEveryPixel(const Rect& area) {
    const bool plain = !_frame && _state.matrix.isUpright() && _state.alpha >= 1 &&
                       (_state.blendMode == BlendMode::Normal || _state.blendMode == BlendMode::Inherit) &&
                       !_state.colorMatrix;
    if (plain && _state.matrix.apply(area).intersection(_state.clip).contains(_target))
        _laysWholeTarget = true;
}

bool Painter::readsDeepMipmaps(const Texture& texture, const Rect& area) const {
    if (!_state.usesMipmaps || !hasMipmaps(texture) || !(area.width > 0 && area.height > 0))
        return false;
    // From the raster's texels to the target's pixels: it shrinks most along its least singular value.
    const double raster = _density > DENSE_SCREEN ? 2 : 1;
    const double across = area.width / (texture.width() * raster);
    const double down = area.height / (texture.height() * raster);
    const Matrix& m = _state.matrix;
    const double squares = (m.a * m.a + m.b * m.b) * across * across + (m.c * m.c + m.d * m.d) * down * down;
    const double determinant = m.determinant() * across * down;
    const double least = (squares - std::sqrt(std::max(0.0, squares * squares - 4 * determinant * determinant))) / 2;
    return least < DEEP_MIPMAP_SCALE * DEEP_MIPMAP_SCALE;
}

bool Painter::canSee(const Rect& area) const {
    return _state.matrix.apply(area).intersects(_state.clip);
}

void Painter::drawRect(const Texture& texture, const Rect& area, Color tint, double alpha) {
    const bool hidesWhatIsBeneath = (!texture || texture.region().opaque) && alpha * _state.alpha >= 1 &&
                                    _state.blendMode == BlendMode::Normal && _state.matrix.isUpright();
    if (hidesWhatIsBeneath && _state.clip == _target &&
        _state.matrix.apply(area).inflated(0.25, 0.25).contains(_target)) {
        _list.clear();
    }
    const auto corner = [&](float u, float v) {
        return Vertex{static_cast<float>(area.x + u * area.width),
                      static_cast<float>(area.y + v * area.height),
                      u,
                      v,
                      tint,
                      static_cast<float>(alpha)};
    };
    const Vertex corners[] = {corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)};
    drawQuads(texture, corners);
}

void Painter::drawQuads(const Texture& texture, std::span<const Vertex> vertices) {
    const auto placed = place(texture, vertices);
    if (!placed)
        return;
    const std::size_t quads = vertices.size() / 4;
    for (std::uint32_t quad = 0; quad < quads; ++quad) {
        const std::uint32_t i = placed->firstVertex + quad * 4;
        if (!texture)
            cutToClip(&_list.vertices[i], _state.clip);
        _list.indices.insert(_list.indices.end(), {i, i + 1, i + 2, i + 1, i + 3, i + 2});
    }
    commit(texture, *placed, quads * 6);
}

void Painter::drawTriangles(const Texture& texture, std::span<const Vertex> vertices,
                            std::span<const std::uint16_t> indices) {
    const auto placed = place(texture, vertices);
    if (!placed)
        return;
    indices = indices.first(indices.size() / 3 * 3);
    const auto last = static_cast<std::uint32_t>(vertices.size() - 1);
    for (const std::uint32_t index : indices)
        _list.indices.push_back(placed->firstVertex + std::min(index, last));
    commit(texture, *placed, indices.size());
}

std::optional<Painter::Placed> Painter::place(const Texture& texture, std::span<const Vertex> vertices) {
    if (vertices.size() < 3)
        return std::nullopt;
    const Matrix& matrix = _state.matrix;
    const Rect uv = texture ? texture.region().uv : Rect{};
    const bool additive = _state.blendMode == BlendMode::Add && !_state.colorMatrix;
    const std::size_t first = _list.vertices.size();

    constexpr float FAR = std::numeric_limits<float>::infinity();
    float left = FAR, top = FAR, right = -FAR, bottom = -FAR, leastAlpha = 1, mostAlpha = 0;
    bool tinted = false;
    bool shows = false;
    for (const Vertex& vertex : vertices) {
        const Point at = matrix.apply(Point(vertex.x, vertex.y));
        const float x = static_cast<float>(at.x), y = static_cast<float>(at.y);
        const float alpha = std::min(std::max(0.F, vertex.alpha * static_cast<float>(_state.alpha)), 1.F);
        const std::uint32_t rgba = premultiplied(vertex.color, alpha, additive);
        tinted |= rgba != OPAQUE_WHITE;
        shows |= rgba != 0;
        _list.vertices.push_back({x, y, static_cast<float>(uv.x + vertex.u * uv.width),
                                  static_cast<float>(uv.y + vertex.v * uv.height), rgba});
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
        leastAlpha = std::min(leastAlpha, alpha), mostAlpha = std::max(mostAlpha, alpha);
    }

    // A picture whose every corner is tinted to nothing, as one fading in is for its first frames once its alpha is
    // rounded to a byte, leaves what lies beneath as it was under every blend but the one that keeps only what it
    // covers: the software renderer would still blend each of its pixels.
    const bool changesNothing = !shows && _state.blendMode != BlendMode::Keep;
    const Rect& clip = _state.clip;
    if (changesNothing ||
        !(mostAlpha > 0 && right > clip.x && left < clip.right() && bottom > clip.y && top < clip.bottom())) {
        _list.vertices.resize(first);
        return std::nullopt;
    }
    const bool solid =
        _state.blendMode == BlendMode::Normal && leastAlpha == 1 && (!texture || texture.region().opaque);
    return Placed{static_cast<std::uint32_t>(first), additive ? BlendMode::Normal : _state.blendMode,
                  solid && (right - left) * (bottom - top) >= LARGE_AREA,
                  _state.usesMipmaps && isMinified(texture, vertices, matrix, _density), tinted};
}

void Painter::commit(const Texture& texture, const Placed& placed, std::size_t indexCount) {
    const TexturePage* page = texture ? texture.region().page.get() : nullptr;
    // A call is read from its page's mipmaps or from its raster as a whole: a picture read from a smaller copy begins
    // a call of its own, and so does the next one that is not, which a smaller copy would show blurred and with some
    // of its neighbours on the page.
    const auto continues = [&](const DrawCall& call) {
        const DrawState& state = call.state;
        return state.page.get() == page && state.blendMode == placed.blendMode && state.opaque == placed.opaque &&
               state.clip == _state.clip && state.colorMatrix == _state.colorMatrix && call.minified == placed.minified;
    };
    if (_list.calls.empty() || !continues(_list.calls.back())) {
        _list.calls.push_back({{page ? texture.region().page : nullptr, 0, _state.clip, placed.blendMode, placed.opaque,
                                _state.colorMatrix}});
    }
    DrawCall& call = _list.calls.back();
    call.state.pageRevision = page ? page->revision() : 0;
    call.indexCount += static_cast<std::uint32_t>(indexCount);
    call.minified |= placed.minified;
    call.tinted |= placed.tinted;
}

void Painter::draw(DisplayObject& object) {
    if (!object.isVisible() || !(object.alpha() > 0) || object.isMask())
        return;
    if (object.isFleeting())
        (_frame ? _frame : this)->_drewFleeting = true;
    const State outer = _state;
    _state.matrix = object.transform().then(outer.matrix);
    _state.alpha *= object.alpha();
    if (object.blendMode() != BlendMode::Inherit)
        _state.blendMode = object.blendMode();
    if (std::abs(_state.matrix.determinant()) > 0) {
        object._effects ? drawWithEffects(object) : object.paint(*this);
    }
    _state = outer;
}

}  // namespace brannoc
