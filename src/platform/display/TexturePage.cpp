#include "platform/display/TexturePage.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace brannoc {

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
