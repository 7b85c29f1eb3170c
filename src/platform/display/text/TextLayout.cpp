/*
 * Fills a layout once and then answers caret, hit-test and selection questions from it. The
 * constructors hand the new object to a LineComposer, and the other methods only read the lines
 * and glyphs. Lines are searched by byte offset, so they must lie in text order, while a line's
 * cells run from left to right whatever their direction. The lookups count on at least one line.
 */
#include "platform/display/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/display/text/FontFace.h"
#include "platform/display/text/FontFamily.h"
#include "platform/display/text/LineComposer.h"

namespace brannoc {
namespace {

double caretX(const TextLayout::Line& line, std::size_t offset) {
    // The caret stays with the character before it, which is the one that was just typed.
    for (const TextLayout::Cell& cell : line.cells) {
        // At offset 1 between cells 0 to 1 and 1 to 2, the first cell wins and gives its trailing
        // edge, which is its left one in right-to-left text.
        if (cell.begin < offset && offset <= cell.end) {
            return cell.rightToLeft ? cell.left : cell.right;
        }
    }
    for (const TextLayout::Cell& cell : line.cells) {
        // Reached where no cell ends at or spans the offset, as at the start of a line.
        if (cell.begin == offset) {
            return cell.rightToLeft ? cell.right : cell.left;
        }
    }
    return line.box.x;
}

}  // namespace

TextLayout::TextLayout(const ShapedText& text, const TextFormat& format, const TextFrame& frame) {
    LineComposer(*this, text, format, frame).compose();
}

TextLayout::TextLayout(std::string_view text, const TextFormat& format, const TextFrame& frame)
    : TextLayout(ShapedText(text, FontFamily::named(format.font), format.direction, format.persianDigits), format,
                 frame) {}

Rect TextLayout::inkBounds() const {
    Rect bounds;
    for (const Glyph& glyph : _glyphs) {
        const FontFace::Ink ink = glyph.face->ink(glyph.id);
        const Rect box = Rect::fromEdges(glyph.x + ink.left * glyph.size, glyph.y + ink.top * glyph.size,
                                         glyph.x + ink.right * glyph.size, glyph.y + ink.bottom * glyph.size);
        // Glyphs without ink, such as spaces, must not stretch the box.
        if (!box.isEmpty()) {
            bounds = bounds.isEmpty() ? box : bounds.united(box);
        }
    }
    return bounds;
}

std::size_t TextLayout::lineIndexAt(std::size_t offset) const {
    // Finds the last line that begins at or before the offset: with lines beginning at 0, 10 and
    // 20, offset 10 gives index 1. The first line must not begin after the offset, or the
    // subtraction wraps round.
    const auto next = std::ranges::upper_bound(_lines, offset, {}, &Line::begin);
    return static_cast<std::size_t>(next - _lines.begin()) - 1;
}

Rect TextLayout::caretAt(std::size_t offset) const {
    const Line& line = _lines[lineIndexAt(offset)];
    // An offset between a line's end and the next line's beginning is drawn at the end of the
    // line.
    return {caretX(line, std::min(offset, line.end)), line.box.y, 0, line.box.height};
}

std::size_t TextLayout::offsetAt(Point point) const {
    const auto line =
        std::ranges::min_element(_lines, {}, [&](const Line& each) { return std::abs(each.box.center().y - point.y); });
    if (line->cells.empty()) {
        return line->begin;
    }
    const auto reached = std::ranges::find_if(line->cells, [&](const Cell& each) { return point.x < each.right; });
    const Cell& cell = reached != line->cells.end() ? *reached : line->cells.back();
    // In a right-to-left cell the left half is the later one: from 10 to 20, a point at 12 counts
    // as past the middle.
    const bool isPastMiddle = (point.x >= (cell.left + cell.right) / 2) != cell.rightToLeft;
    // The end of a wrapped line is the start of the next, where the caret would jump.
    const bool endsAtWrap = line + 1 != _lines.end() && (line + 1)->begin == cell.end;
    return isPastMiddle && !endsAtWrap ? cell.end : cell.begin;
}

std::size_t TextLayout::offsetAfter(std::size_t offset) const {
    const std::size_t index = lineIndexAt(offset);
    for (const Cell& cell : _lines[index].cells) {
        if (cell.begin <= offset && offset < cell.end) {
            return cell.end;
        }
    }
    return index + 1 < _lines.size() ? _lines[index + 1].begin : _lines.back().end;
}

std::size_t TextLayout::offsetBefore(std::size_t offset) const {
    if (offset == 0) {
        return 0;
    }
    // Looking up the byte before lets the caret leave a line's start for the line above. If no
    // cell there reaches the offset, it stops at that line's end.
    const Line& line = _lines[lineIndexAt(offset - 1)];
    for (const Cell& cell : line.cells) {
        if (cell.begin < offset && offset <= cell.end) {
            return cell.begin;
        }
    }
    return line.end;
}

std::vector<Rect> TextLayout::selection(std::size_t begin, std::size_t end) const {
    std::vector<Rect> boxes;
    for (const Line& line : _lines) {
        bool continues = false;
        for (const Cell& cell : line.cells) {
            // The last test matters for an empty range inside a cluster: 3 to 3 would otherwise
            // select a cell from 2 to 5.
            const bool selected = cell.begin < end && cell.end > begin && begin < end;
            if (selected && continues) {
                boxes.back().width = cell.right - boxes.back().x;
            } else if (selected) {
                boxes.emplace_back(cell.left, line.box.y, cell.right - cell.left, line.box.height);
            }
            continues = selected;
        }
    }
    return boxes;
}

}  // namespace brannoc
