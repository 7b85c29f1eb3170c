/*
 * Breaks shaped paragraphs into lines and writes those lines, with their cells and glyphs, into
 * the layout it was given. The wrapped, unwrapped and cut-short paths choose the clusters for a
 * line and hand them as pieces to addLine, which orders and places them. The number of lines
 * already in the layout is the index of the next one, and so sets its height. Lines start at x 0
 * until align shifts them, once the widest is known.
 */
#include "platform/display/text/LineComposer.h"

#include <algorithm>

#include "platform/display/text/FontFamily.h"

namespace brannoc {
namespace {

/// A line may overhang by this much, so that a box sized to its text and then rounded still holds it.
constexpr double OVERHANG = 0.5;

std::size_t lengthWithoutTrailingSpaces(std::span<const ShapedText::Cluster> clusters) {
    std::size_t length = clusters.size();
    while (length > 0 && clusters[length - 1].isSpace) {
        --length;
    }
    return length;
}

}  // namespace

LineComposer::LineComposer(TextLayout& layout, const ShapedText& text, const TextFormat& format, const TextFrame& frame)
    : _layout(layout), _text(text), _format(format), _frame(frame) {}

void LineComposer::compose() {
    _layout._glyphs.reserve(_text.glyphs.size());
    for (const ShapedText::Paragraph& paragraph : _text.paragraphs) {
        if (!hasRoomForLine(_layout._lines.size())) {
            break;
        }
        if (_frame.wordWrap && _frame.width) {
            addWrapped(paragraph);
        } else {
            addUnwrapped(paragraph);
        }
    }
    align();
}

void LineComposer::addWrapped(const ShapedText::Paragraph& paragraph) {
    Clusters rest = paragraph.clusters;
    do {
        const Clusters line = rest.first(countOnLine(rest));
        // With text left over and no room below, this line is the last, so the whole rest goes to
        // the ellipsis path, which fits it anew.
        if (line.size() < rest.size() && !hasRoomForLine(_layout._lines.size() + 1)) {
            addCutShort(paragraph, rest);
            return;
        }
        rest = rest.subspan(line.size());
        std::vector<Piece> pieces = piecesOf(line);
        if (!rest.empty() || countFitting(line, *_frame.width) < line.size()) {
            // The spaces at a break take no room, but remain places for a caret.
            for (std::size_t i = lengthWithoutTrailingSpaces(line); i < line.size(); ++i) {
                pieces[i].cluster.advance = 0;
                // At the paragraph's own level, the spaces land at the line's far end after
                // reordering, not inside a stretch of the other direction.
                pieces[i].cluster.level = paragraph.rightToLeft ? 1 : 0;
            }
        }
        addLine(paragraph, std::move(pieces));
    } while (!rest.empty());
}

void LineComposer::addUnwrapped(const ShapedText::Paragraph& paragraph) {
    const Clusters all = paragraph.clusters;
    if (!_frame.ellipsis || !_frame.width || countFitting(all, *_frame.width) >= lengthWithoutTrailingSpaces(all)) {
        addLine(paragraph, piecesOf(all));
    } else {
        addCutShort(paragraph, all);
    }
}

// The clusters must not all fit the width, since the first one left out is read for the byte where
// the dots begin. The dots stand for everything from there to the paragraph's end, and take the
// last kept cluster's level to stay beside it. If no cluster fits next to them, they stand alone.
void LineComposer::addCutShort(const ShapedText::Paragraph& paragraph, Clusters clusters) {
    const ShapedText ellipsis("…", *_text.family,
                              paragraph.rightToLeft ? TextDirection::RightToLeft : TextDirection::LeftToRight);
    ShapedText::Cluster dots = ellipsis.paragraphs.front().clusters.front();
    const Clusters fitting = clusters.first(countFitting(clusters, *_frame.width - dots.advance * _format.size));
    const Clusters kept = fitting.first(lengthWithoutTrailingSpaces(fitting));
    dots.begin = clusters[kept.size()].begin;
    dots.end = paragraph.end;
    if (!kept.empty()) {
        dots.level = kept.back().level;
    }

    std::vector<Piece> pieces = piecesOf(kept);
    // The piece points at the local ellipsis, which must live until addLine has copied its glyphs.
    pieces.push_back({dots, &ellipsis});
    addLine(paragraph, std::move(pieces));
}

bool LineComposer::hasRoomForLine(std::size_t index) const {
    const double size = _format.size;
    const double middle = topOfLine(index) + _text.family->lineHeight(size) - FontFamily::correctedLineHeight(size) / 2;
    return index == 0 || !_frame.height || middle <= *_frame.height;
}

double LineComposer::topOfLine(std::size_t index) const {
    return static_cast<double>(index) * _text.family->baselineDistance(_format.size, _format.leading);
}

// At width 30, clusters of 10.1 pixels reach 30.3 after three, which the overhang allows; a fourth
// is too much, and the answer is 3.
std::size_t LineComposer::countFitting(Clusters clusters, double width) const {
    double used = 0;
    for (std::size_t i = 0; i < clusters.size(); ++i) {
        used += clusters[i].advance * _format.size;
        if (used > width + OVERHANG) {
            return i;
        }
    }
    return clusters.size();
}

// Answers at least 1 unless the clusters are empty, even if the first is too wide, or the loop in
// addWrapped would never end.
std::size_t LineComposer::countOnLine(Clusters clusters) const {
    std::size_t fitting = countFitting(clusters, *_frame.width);
    // Spaces past the width still join this line. Otherwise a word that just fits would miss the
    // break after its space, and the next line could open with that space.
    while (fitting < clusters.size() && clusters[fitting].isSpace) {
        ++fitting;
    }
    if (fitting == clusters.size()) {
        return fitting;
    }
    // If "ab cd ef" fits up to the "e", fitting is 7, and the break after the second space makes
    // it 6.
    for (std::size_t count = fitting; count > 0; --count) {
        if (clusters[count - 1].mayBreakAfter) {
            return count;
        }
    }
    // A word wider than the box is cut wherever it has to be.
    return std::max<std::size_t>(fitting, 1);
}

// Clusters are copied, so addWrapped can change them without touching the shaped text.
std::vector<LineComposer::Piece> LineComposer::piecesOf(Clusters clusters) const {
    std::vector<Piece> pieces;
    pieces.reserve(clusters.size() + 1);
    for (const ShapedText::Cluster& cluster : clusters) {
        pieces.push_back({cluster, &_text});
    }
    return pieces;
}

void LineComposer::addLine(const ShapedText::Paragraph& paragraph, std::vector<Piece> pieces) {
    const FontFamily& family = *_text.family;
    const double size = _format.size;
    const double top = topOfLine(_layout._lines.size());

    TextLayout::Line& line = _layout._lines.emplace_back();
    // The byte range has to be read while the pieces are still in reading order, before the
    // reversals below.
    line.begin = pieces.empty() ? paragraph.begin : pieces.front().cluster.begin;
    line.end = pieces.empty() ? paragraph.end : pieces.back().cluster.end;
    line.baseline = top + family.ascent(size);
    line.rightToLeft = paragraph.rightToLeft;

    // From the deepest level down, every stretch at that level or deeper is turned round.
    const auto levelOf = [](const Piece& piece) { return int{piece.cluster.level}; };
    // With levels 0 0 1 1 2 2, "abCD12" first becomes "abCD21" and then, at level 1, "ab12DC": the
    // number reads forwards again inside the reversed stretch.
    for (int level = pieces.empty() ? 0 : levelOf(std::ranges::max(pieces, {}, levelOf)); level > 0; --level) {
        const auto isDeep = [&](const Piece& piece) { return levelOf(piece) >= level; };
        for (auto last = pieces.begin(); last != pieces.end();) {
            const auto first = std::find_if(last, pieces.end(), isDeep);
            last = std::find_if_not(first, pieces.end(), isDeep);
            std::reverse(first, last);
        }
    }

    double x = 0;
    line.cells.reserve(pieces.size());
    for (const auto& [cluster, source] : pieces) {
        for (const ShapedText::Glyph& glyph :
             std::span(source->glyphs).subspan(cluster.firstGlyph, cluster.glyphCount)) {
            _layout._glyphs.push_back({glyph.face, glyph.id, static_cast<float>(glyph.scale * size),
                                       static_cast<float>(x + glyph.x * size),
                                       static_cast<float>(line.baseline + glyph.y * size)});
        }
        line.cells.push_back({cluster.begin, cluster.end, x, x + cluster.advance * size, cluster.level % 2 == 1});
        x = line.cells.back().right;
    }
    line.box = {0, top - family.correction(size), x, FontFamily::correctedLineHeight(size)};
    _layout._width = std::max(_layout._width, x);
    _glyphEnds.push_back(_layout._glyphs.size());
}

void LineComposer::align() {
    if (_format.align == HAlign::Left) {
        return;
    }
    const double share = _format.align == HAlign::Right ? 1 : 0.5;
    std::size_t glyph = 0;
    for (std::size_t i = 0; i < _layout._lines.size(); ++i) {
        TextLayout::Line& line = _layout._lines[i];
        // In a frame 100 wide, a line of 60 moves by 20 when centred and by 40 when right-aligned.
        // A line wider than the frame gets a negative x.
        line.box.x = (_frame.width.value_or(_layout._width) - line.box.width) * share;
        for (TextLayout::Cell& cell : line.cells) {
            cell.left += line.box.x;
            cell.right += line.box.x;
        }
        for (; glyph < _glyphEnds[i]; ++glyph) {
            _layout._glyphs[glyph].x += static_cast<float>(line.box.x);
        }
    }
}

}  // namespace brannoc
