#pragma once

/// A picture that display objects show: a region of a texture page with a size in stage units.

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Color.h"
#include "platform/display/Geometry.h"

namespace brannoc {

struct Bitmap;
class TexturePage;

/// A cheap value: copies share the picture. The default one is "missing": it is false, has no size and draws nothing.
class Texture {
public:
    struct Region {
        std::shared_ptr<TexturePage> page;
        /// Where the pixels are, in fractions of the page.
        Rect uv{0, 0, 1, 1};
        /// The logical size, which does not depend on how densely the page is rastered.
        double width = 0;
        double height = 0;
        /// Every pixel is opaque, so large copies are drawn without blending.
        bool opaque = false;
        std::string name;
        /// A convex polygon in logical units from the top left, outside which every pixel is transparent however the
        /// texture is filtered; empty for the whole rectangle.
        std::vector<Point> hull;
        /// Where every column is the same and opaque: the colours of its rows, top first, on the page's plain raster
        /// and on its dense one (empty when the page has none). Such a picture can be drawn as bands of plain colour.
        std::vector<Color> bands;
        std::vector<Color> denseBands;
    };

    Texture() = default;
    explicit Texture(Region region);

    /// `scale` is the pixels for each logical unit.
    static Texture fromBitmap(Bitmap bitmap, double scale = 1);

    explicit operator bool() const { return _region != nullptr; }
    double width() const { return _region ? _region->width : 0; }
    double height() const { return _region ? _region->height : 0; }
    /// Its name in the asset store, if it came from one.
    const std::string& name() const;
    /// Only for a texture that is not missing.
    const Region& region() const { return *_region; }

    /// The part of this texture inside `area`, in logical units.
    Texture part(const Rect& area) const;

    bool operator==(const Texture&) const = default;

private:
    std::shared_ptr<const Region> _region;
};

}  // namespace brannoc
