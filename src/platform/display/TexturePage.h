#pragma once

/// The pixels behind textures. A page only describes them, so it works without a GPU and outlives a lost context.

#include <cstdint>
#include <functional>
#include <variant>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/render/DrawList.h"

namespace brannoc {

class TexturePage {
public:
    /// Reads the page when it is first drawn; `dense` asks for the raster made for dense screens. Its rows may be
    /// decoded only as they are uploaded.
    using Loader = std::function<PictureRows(bool dense)>;
    using Source = std::variant<Bitmap, Loader, Layer>;

    explicit TexturePage(Source source);
    TexturePage(const TexturePage&) = delete;
    TexturePage& operator=(const TexturePage&) = delete;
    ~TexturePage();

    /// How many pages there are, each of them a texture on the GPU once it is drawn.
    static std::size_t liveCount();

    /// Overwrites part of a page made from a bitmap, such as a glyph cache. The patch has the page's format and fits in
    /// it.
    void write(int x, int y, const Bitmap& patch);
    /// The drawing of a page made from a layer, to be changed.
    Layer& editLayer();

    const Source& source() const { return _source; }
    /// Grows with every change.
    std::uint32_t revision() const { return _revision; }

    struct Rows {
        int top = 0;
        int bottom = 0;
    };
    /// The rows written after `revision`, for a renderer that holds the page as it was then. Each renderer asks for its
    /// own: a frame drawn by one does not take the rows from another.
    Rows rowsWrittenSince(std::uint32_t revision) const;

private:
    Source _source;
    std::uint32_t _revision = 1;
    /// The revision that last wrote each row, once a row is written.
    std::vector<std::uint32_t> _rowRevisions;
};

}  // namespace brannoc
