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
    _written.top = _written.top == _written.bottom ? y : std::min(_written.top, y);
    _written.bottom = std::max(_written.bottom, y + patch.height);
    ++_revision;
}

Layer& TexturePage::editLayer() {
    ++_revision;
    return std::get<Layer>(_source);
}

TexturePage::Rows TexturePage::takeWrittenRows() {
    return std::exchange(_written, {});
}

}  // namespace brannoc
