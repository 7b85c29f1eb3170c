/*
 * Holds a picture as a shared, constant region of a page. Parts cut from it get a region of their
 * own but keep the same page, so no pixels are copied.
 */
#include "platform/display/Texture.h"

#include "platform/display/TexturePage.h"

namespace brannoc {

Texture::Texture(Region region) : _region(std::make_shared<const Region>(std::move(region))) {}

Texture Texture::fromBitmap(Bitmap bitmap, double scale) {
    Region region;
    region.width = bitmap.width / scale;
    region.height = bitmap.height / scale;
    // Read before the bitmap is moved into the page on the next line.
    region.opaque = bitmap.isOpaque();
    region.page = std::make_shared<TexturePage>(std::move(bitmap));
    return Texture(std::move(region));
}

const std::string& Texture::name() const {
    static const std::string NAMELESS;
    return _region ? _region->name : NAMELESS;
}

Texture Texture::part(const Rect& area) const {
    if (!_region)
        return {};
    Region part = *_region;
    // Needs the old width and height, so it comes before they are overwritten. With uv x 0.5, uv
    // width 0.5 and a width of 100, x = 20 lands at 0.5 + 20 * 0.005 = 0.6.
    part.uv = Matrix{part.uv.width / part.width, 0, 0, part.uv.height / part.height, part.uv.x, part.uv.y}.apply(area);
    part.width = area.width;
    part.height = area.height;
    // These describe the whole picture and would be wrong for a part, whereas opacity still holds
    // for it.
    part.hull.clear();
    part.bands.clear();
    part.denseBands.clear();
    return Texture(std::move(part));
}

}  // namespace brannoc
