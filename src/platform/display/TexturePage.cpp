/*
 * Keeps the source of a page together with a revision that tells renderers whether their copy is
 * stale. Writing a patch stamps its rows with the new revision, and a renderer later turns those
 * stamps into the span of rows to upload again.
 */
#include "platform/display/TexturePage.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <utility>

namespace brannoc {
namespace {

// Pictures may be read on other threads.
std::atomic<std::size_t> pageCount = 0;

}  // namespace

TexturePage::TexturePage(Source source) : _source(std::move(source)) {
    ++pageCount;
}

TexturePage::~TexturePage() {
    --pageCount;
}

std::size_t TexturePage::liveCount() {
    return pageCount;
}

void TexturePage::write(int x, int y, const Bitmap& patch) {
    // Throws std::bad_variant_access when the page was not made from a bitmap.
    auto& page = std::get<Bitmap>(_source);
    if (patch.format != page.format || x < 0 || y < 0 || x + patch.width > page.width ||
        y + patch.height > page.height) {
        throw std::invalid_argument("The patch does not fit the texture page");
    }
    const std::ptrdiff_t depth = page.bytesPerPixel();
    for (int row = 0; row < patch.height; ++row) {
        std::copy_n(patch.pixels.begin() + row * patch.width * depth, patch.width * depth,
                    page.pixels.begin() + ((y + row) * page.width + x) * depth);
    }
    ++_revision;
    // The first write creates the stamps as zeros. Revisions start at 1, so a row that was never
    // written does not count as later than any of them.
    _rowRevisions.resize(static_cast<std::size_t>(page.height));
    std::fill_n(_rowRevisions.begin() + y, patch.height, _revision);
}

Layer& TexturePage::editLayer() {
    // Raised when the layer is handed out, not when it changes, so ask again for each round of
    // changes.
    ++_revision;
    return std::get<Layer>(_source);
}

TexturePage::Rows TexturePage::rowsWrittenSince(std::uint32_t revision) const {
    const auto later = [revision](std::uint32_t written) { return written > revision; };
    const auto first = std::find_if(_rowRevisions.begin(), _rowRevisions.end(), later);
    if (first == _rowRevisions.end()) {
        return {};
    }
    const auto last = std::find_if(_rowRevisions.rbegin(), _rowRevisions.rend(), later);
    // The bottom is exclusive, and untouched rows in between are included: writes to rows 2 and 5
    // give {2, 6}.
    return {static_cast<int>(first - _rowRevisions.begin()), static_cast<int>(_rowRevisions.rend() - last)};
}

}  // namespace brannoc
