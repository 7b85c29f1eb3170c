#include "platform/display/text/GlyphAtlas.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/display/Bitmap.h"
#include "platform/display/TexturePage.h"
#include "platform/display/text/FontFace.h"

namespace brannoc {
namespace {

constexpr int PAGE_SIZE = 2048;
/// A page starts this many rows tall, enough for a battle's texts, and doubles as it fills up to `PAGE_SIZE`: the
/// software renderer holds it in the game's memory as well as the page's own pixels.
constexpr int FIRST_PAGE_ROWS = 256;
/// The clear edge around a glyph, into which filtering fades.
constexpr int MARGIN = 1;

/// Blurs each row with a bell curve and turns the bitmap over its diagonal, so two passes blur both ways.
GlyphBitmap blurAndTranspose(const GlyphBitmap& source, double radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    std::vector<double> weights;
    double total = 0;
    for (int distance = -reach; distance <= reach; ++distance) {
        total += weights.emplace_back(std::exp(-2.0 * distance * distance / (radius * radius)));
    }

    GlyphBitmap result{source.top, source.left - reach, source.height, source.width + 2 * reach, {}};
    result.pixels.resize(static_cast<std::size_t>(result.width) * result.height);
    for (int row = 0; row < source.height; ++row) {
        for (int x = 0; x < result.height; ++x) {
            double sum = 0;
            for (int column = std::max(0, x - 2 * reach); column <= std::min(x, source.width - 1); ++column) {
                sum += weights[x - column] * source.pixels[row * source.width + column];
            }
            result.pixels[x * result.width + row] = static_cast<std::uint8_t>(std::lround(sum / total));
        }
    }
    return result;
}

double toPixels(int steps) {
    return static_cast<double>(steps) / GlyphAtlas::STEPS;
}

// Texts are drawn on the main thread, but an atlas belongs to a runtime, and tests may run one on each thread.
std::atomic<std::uint32_t> growths = 0;

}  // namespace

std::uint32_t GlyphAtlas::pagesGrown() {
    return growths.load(std::memory_order_relaxed);
}

const GlyphAtlas::Picture& GlyphAtlas::find(const Key& key) {
    if (const auto found = _pictures.find(key); found != _pictures.end()) {
        return found->second;
    }
    GlyphBitmap bitmap = key.face->rasterize(key.glyph, toPixels(key.size), toPixels(key.shiftX), toPixels(key.spread));
    if (key.blur > 0 && !bitmap.pixels.empty()) {
        bitmap = blurAndTranspose(blurAndTranspose(bitmap, toPixels(key.blur)), toPixels(key.blur));
    }
    Picture picture = store(bitmap);
    return _pictures.emplace(key, std::move(picture)).first->second;
}

GlyphAtlas::Picture GlyphAtlas::store(const GlyphBitmap& glyph) {
    const int width = glyph.width + 2 * MARGIN;
    const int height = glyph.height + 2 * MARGIN;
    if (glyph.pixels.empty() || width > PAGE_SIZE || height > PAGE_SIZE) {
        return {};
    }
    if (_shelfX + width > PAGE_SIZE) {
        _shelfY += _shelfHeight;
        _shelfX = _shelfHeight = 0;
    }
    if (!_page || _shelfY + height > PAGE_SIZE) {
        startPage();
    }
    while (_shelfY + height > _pageRows) {
        growPage();
    }

    Bitmap patch(glyph.width, glyph.height, PixelFormat::Alpha);
    patch.pixels = glyph.pixels;
    _page.region().page->write(_shelfX + MARGIN, _shelfY + MARGIN, patch);
    const Rect uv = Matrix::scaling(1.0 / PAGE_SIZE, 1.0 / _pageRows).apply(Rect(_shelfX, _shelfY, width, height));
    _shelfX += width;
    _shelfHeight = std::max(_shelfHeight, height);
    return {_page, Rect(glyph.left - MARGIN, glyph.top - MARGIN, width, height), uv};
}

void GlyphAtlas::startPage() {
    // Forgetting the full page keeps new texts on one page, where they batch. It is freed with the last text that shows
    // it.
    _pictures.clear();
    _pageRows = FIRST_PAGE_ROWS;
    _page = Texture::fromBitmap(Bitmap(PAGE_SIZE, _pageRows, PixelFormat::Alpha));
    _shelfX = _shelfY = _shelfHeight = 0;
}

void GlyphAtlas::growPage() {
    const auto& old = std::get<Bitmap>(_page.region().page->source());
    _pageRows *= 2;
    Bitmap taller(PAGE_SIZE, _pageRows, PixelFormat::Alpha);
    std::copy(old.pixels.begin(), old.pixels.end(), taller.pixels.begin());
    const Texture page = Texture::fromBitmap(std::move(taller));
    for (auto& [key, picture] : _pictures) {
        if (picture.page) {
            picture.page = page;
            picture.uv.y /= 2;
            picture.uv.height /= 2;
        }
    }
    _page = page;
    growths.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace brannoc
