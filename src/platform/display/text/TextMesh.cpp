/*
 * Turns a layout into textured quads, grouped by atlas page, and redraws them until something
 * makes them stale. Each paint first settles on a raster scale, then rebuilds the batches if that
 * scale, the atlas or the content has changed, and finally draws them in order. Shadows are added
 * before the text so that they lie behind it. The vertices are in layout units, so batches made
 * for one scale can be shown at another.
 */
#include "platform/display/text/TextMesh.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Runtime.h"
#include "platform/display/text/GlyphAtlas.h"
#include "platform/display/text/TextLayout.h"

namespace brannoc {
namespace {

/// While its scale is changing, a text is stretched from a few rasters instead of filling the atlas with every size.
constexpr double RASTERS_PER_DOUBLING = 2;
// A raster is kept while it is shown at 0.6 to 1.15 times its own size.
constexpr double MAX_STRETCH = 1.15;
constexpr double MAX_SQUEEZE = 0.6;
constexpr int FRAMES_TO_SETTLE = 3;
constexpr double SCALE_TOLERANCE = 1e-4;

// The lower bound also keeps the scale above 0, which stands for "no raster yet" and would spoil
// the division and the logarithm in `chooseRasterScale`.
constexpr double MIN_RASTER_SCALE = 0.125;
constexpr double MAX_RASTER_SCALE = 6;
/// Larger glyphs start on whole pixels: nobody sees the unevenness, and they need a quarter of the pictures.
constexpr double MAX_SUBPIXEL_SIZE = 28;

int toSteps(double pixels) {
    return static_cast<int>(std::lround(pixels * GlyphAtlas::STEPS));
}

}  // namespace

void TextMesh::invalidate() {
    // The raster scale and the frame count stay, so new content does not start the settling again.
    _isCurrent = false;
}

void TextMesh::paint(Painter& painter, const TextLayout& layout, Color color, std::span<const TextShadow> shadows) {
    const double scale = chooseRasterScale(std::clamp(painter.pixelScale(), MIN_RASTER_SCALE, MAX_RASTER_SCALE));
    // Once the atlas has moved its glyphs to a taller page, a text finds them there again and lets the older page go.
    const std::uint32_t atlasGrowths = GlyphAtlas::pagesGrown();
    if (!_isCurrent || scale != _rasterScale || atlasGrowths != _atlasGrowths) {
        _isCurrent = true;
        // This count was read before the layers are built, so a page that grows during the build
        // makes the next paint build once more.
        _atlasGrowths = atlasGrowths;
        _rasterScale = scale;
        _batches.clear();
        for (const TextShadow& shadow : shadows) {
            addLayer(layout, shadow);
        }
        addLayer(layout, {.offsetY = 0, .color = color, .alpha = 1, .blur = 0});
    }
    if (_steadyFrames >= FRAMES_TO_SETTLE) {
        painter.snapToPixels();
    }
    for (const Batch& batch : _batches) {
        painter.drawQuads(batch.page, batch.vertices);
    }
}

// Must run once per paint, because it counts the frames for which the scale has held. The first
// paint counts as settled and is sharp at once.
double TextMesh::chooseRasterScale(double shownScale) {
    if (_rasterScale == 0) {
        _steadyFrames = FRAMES_TO_SETTLE;
        _shownScale = shownScale;
    } else if (std::abs(shownScale - _shownScale) < SCALE_TOLERANCE) {
        _steadyFrames = std::min(_steadyFrames + 1, FRAMES_TO_SETTLE);
    } else {
        _steadyFrames = 0;
        _shownScale = shownScale;
    }
    if (_steadyFrames == FRAMES_TO_SETTLE) {
        // Returns the held scale, not the new one, so that a drift within the tolerance does not
        // rebuild the batches.
        return _shownScale;
    }
    const double stretch = shownScale / _rasterScale;
    if (stretch >= MAX_SQUEEZE && stretch <= MAX_STRETCH) {
        return _rasterScale;
    }
    // Rounds up to a power of the square root of 2. From a raster of 1, a shown scale of 1.1 keeps
    // it, but 1.2 gives about 1.41, which then lasts until about 1.63 if the scale keeps growing.
    return std::exp2(std::ceil(std::log2(shownScale) * RASTERS_PER_DOUBLING) / RASTERS_PER_DOUBLING);
}

void TextMesh::addLayer(const TextLayout& layout, const TextShadow& style) {
    GlyphAtlas& atlas = service<GlyphAtlas>();
    const double scale = _rasterScale;
    // Whole pixels leave the subpixel position alone, so a shadow without blur or spread shares
    // the text's pictures. An offset of 2 at scale 1.3 becomes 3 pixels.
    const Point offset(std::round(style.offsetX * scale), std::round(style.offsetY * scale));
    for (const TextLayout::Glyph& glyph : layout.glyphs()) {
        const double size = glyph.size * scale;
        const double x = size <= MAX_SUBPIXEL_SIZE ? toSteps(glyph.x * scale) / double{GlyphAtlas::STEPS}
                                                   : std::round(glyph.x * scale);
        // Rounding down keeps the fraction in the atlas key from being negative, even left of the
        // origin.
        const Point pen(std::floor(x), std::round(glyph.y * scale));
        const GlyphAtlas::Picture& picture = atlas.find({glyph.face, glyph.id, toSteps(size), toSteps(x - pen.x),
                                                         toSteps(style.spread * scale), toSteps(style.blur * scale)});
        if (!picture.page) {
            continue;
        }
        // Only the latest batch is extended: going back to an earlier one with the same page would
        // change what lies on top.
        if (_batches.empty() || _batches.back().page != picture.page) {
            _batches.push_back({picture.page, {}});
        }
        const Rect area = picture.area.translated(pen + offset);
        for (const Point corner : {Point(0, 0), Point(1, 0), Point(0, 1), Point(1, 1)}) {
            _batches.back().vertices.push_back({static_cast<float>((area.x + corner.x * area.width) / scale),
                                                static_cast<float>((area.y + corner.y * area.height) / scale),
                                                static_cast<float>(picture.uv.x + corner.x * picture.uv.width),
                                                static_cast<float>(picture.uv.y + corner.y * picture.uv.height),
                                                style.color, static_cast<float>(style.alpha)});
        }
    }
}

}  // namespace brannoc
