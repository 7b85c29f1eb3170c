#pragma once

/// Fills a TextLayout: breaks paragraphs into lines, puts each line in visual order and aligns it.

#include <span>
#include <vector>

#include "platform/display/text/TextLayout.h"

namespace brannoc {

class LineComposer {
public:
    LineComposer(TextLayout& layout, const ShapedText& text, const TextFormat& format, const TextFrame& frame);

    void compose();

private:
    using Clusters = std::span<const ShapedText::Cluster>;

    /// A cluster as it stands on a line. It may come from the ellipsis instead of the text.
    struct Piece {
        ShapedText::Cluster cluster;
        const ShapedText* source;
    };

    void addWrapped(const ShapedText::Paragraph& paragraph);
    void addUnwrapped(const ShapedText::Paragraph& paragraph);
    void addCutShort(const ShapedText::Paragraph& paragraph, Clusters clusters);
    bool hasRoomForLine(std::size_t index) const;
    double topOfLine(std::size_t index) const;
    std::size_t countFitting(Clusters clusters, double width) const;
    std::size_t countOnLine(Clusters clusters) const;
    std::vector<Piece> piecesOf(Clusters clusters) const;
    void addLine(const ShapedText::Paragraph& paragraph, std::vector<Piece> pieces);
    void align();

    TextLayout& _layout;
    const ShapedText& _text;
    const TextFormat& _format;
    const TextFrame& _frame;
    /// For each line, the number of glyphs up to its end.
    std::vector<std::size_t> _glyphEnds;
};

}  // namespace brannoc
