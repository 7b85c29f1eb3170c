#pragma once

/// A recorded picture: what the painter writes and the renderer plays. Equal lists give equal pixels.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/Color.h"
#include "platform/display/Geometry.h"

namespace brannoc {

class TexturePage;

/// Above this many pixels to a stage unit, pages are read at twice their logical size.
inline constexpr double DENSE_SCREEN = 1.2;

/// In the pixels of the target, with page coordinates and premultiplied colour bytes (red lowest).
struct DrawVertex {
    float x, y, u, v;
    std::uint32_t rgba;
};

/// What all triangles of one draw call share.
struct DrawState {
    /// Null for plain colour.
    std::shared_ptr<TexturePage> page;
    std::uint32_t pageRevision = 0;
    /// Whole pixels.
    Rect clip;
    BlendMode blendMode = BlendMode::Normal;
    /// Nothing shows through, so blending is off.
    bool opaque = false;
    std::optional<ColorMatrix> colorMatrix;

    bool operator==(const DrawState&) const = default;
};

struct DrawCall {
    DrawState state;
    std::uint32_t indexCount = 0;
    /// Something in it is drawn so much smaller than its raster that it needs mipmaps.
    bool minified = false;
    /// Some vertex colour is not plain opaque white, so the page's colours are multiplied.
    bool tinted = false;

    bool operator==(const DrawCall&) const = default;
};

struct DrawList {
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    /// Each takes its indices where the one before it stopped.
    std::vector<DrawCall> calls;

    /// The whole pixels that the vertices span.
    Rect extent() const;
    /// Keeps the memory for the next recording.
    void clear();
    bool operator==(const DrawList& other) const;
};

/// The blurred, tinted silhouette that goes beneath a layer's content. Lengths are pixels.
struct Halo {
    Point offset;
    /// The standard deviation of the blur.
    double spread = 0;
    Color color = COLOR_BLACK;
    double alpha = 1;

    bool operator==(const Halo&) const = default;
};

/// A picture drawn off screen: a render texture, or a filtered or masked object.
struct Layer {
    /// The whole pixels of the content that the picture holds.
    Rect area;
    DrawList content;
    std::optional<Halo> halo;
    /// Its content blends much of itself over what it drew first, which a blue-first target would round otherwise: it
    /// is drawn red-first, and copied into a blue-first target where it is to be held so.
    bool blendsOver = false;
    /// It is drawn again only when its content changes, which is seldom, as for a recoloured picture: the loaded pages
    /// that nothing else of the frame reads are let go of once it is drawn, and read from their files again if it is
    /// drawn anew.
    bool releasesContent = false;
    /// Its content is read by nothing else while it is held, and it is drawn again only when that content changes, as
    /// the picture of what frames begin with is: the layers and loaded pages that no other call of the frame reads are
    /// let go of as soon as it is drawn, before it is turned blue-first, and made again whenever it is drawn anew.
    bool holdsItsContent = false;

    bool operator==(const Layer&) const = default;
};

}  // namespace brannoc
