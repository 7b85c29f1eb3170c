#pragma once

/// The quads of a laid-out text, rastered for the scale at which it is shown and kept until that changes.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/display/Painter.h"
#include "platform/display/text/TextFormat.h"

namespace brannoc {

class TextLayout;

class TextMesh {
public:
    /// Call when the layout, the colour or the shadows have changed.
    void invalidate();
    void paint(Painter& painter, const TextLayout& layout, Color color, std::span<const TextShadow> shadows);

private:
    struct Batch {
        Texture page;
        std::vector<Vertex> vertices;
    };

    double chooseRasterScale(double shownScale);
    void addLayer(const TextLayout& layout, const TextShadow& style);

    std::vector<Batch> _batches;
    bool _isCurrent = false;
    /// `GlyphAtlas::pagesGrown()` when the batches were made.
    std::uint32_t _atlasGrowths = 0;
    double _rasterScale = 0;
    double _shownScale = 0;
    /// For how many frames `_shownScale` has held.
    int _steadyFrames = 0;
};

}  // namespace brannoc
