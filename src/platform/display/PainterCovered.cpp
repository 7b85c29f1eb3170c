// The part of the painter that leaves out what later paint covers across the whole target.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <vector>

#include "platform/display/Painter.h"
#include "platform/display/render/DrawList.h"

namespace brannoc {
namespace {

/// A vertex this close to a pixel's centre may be rounded onto it by the renderer, which leaves the pixel to either
/// side.
constexpr float CENTRE_MARGIN = 1.0F / 64;

/// Whole pixel rows, from `top` up to but not including `bottom`.
struct Rows {
    int top = 0;
    int bottom = 0;
};

/// The rows whose pixel centres lie inside an upright rectangle from `top` to `bottom`, with room for rounding.
Rows rowsWithin(float top, float bottom) {
    return {static_cast<int>(std::floor(top + CENTRE_MARGIN - 0.5F)) + 1,
            static_cast<int>(std::ceil(bottom - CENTRE_MARGIN - 0.5F))};
}

/// Rows that nothing drawn before can show through, sorted, apart from each other and not touching.
class CoveredRows {
public:
    void add(Rows rows) {
        if (rows.top >= rows.bottom)
            return;
        const auto first = std::ranges::find_if(_rows, [&](const Rows& kept) { return kept.bottom >= rows.top; });
        auto last = first;
        while (last != _rows.end() && last->top <= rows.bottom) {
            rows = {std::min(rows.top, last->top), std::max(rows.bottom, last->bottom)};
            ++last;
        }
        _rows.insert(_rows.erase(first, last), rows);
    }

    bool empty() const { return _rows.empty(); }

    /// The clip less the covered rows at the top and bottom edges of `drawn`, the part of it that a call draws in.
    Rect narrowed(const Rect& clip, const Rect& drawn) const {
        double top = drawn.y;
        double bottom = drawn.bottom();
        for (const Rows& rows : _rows) {
            if (rows.top <= top && top < rows.bottom)
                top = rows.bottom;
            if (rows.top < bottom && bottom <= rows.bottom)
                bottom = rows.top;
        }
        if (!(top < bottom))
            return {};
        top = top > drawn.y ? top : clip.y;
        bottom = bottom < drawn.bottom() ? bottom : clip.bottom();
        return Rect::fromEdges(clip.x, top, clip.right(), bottom);
    }

private:
    std::vector<Rows> _rows;
};

/// The whole pixels within the clip that the call's triangles reach.
Rect drawnBy(const DrawList& list, const DrawCall& call, std::size_t firstIndex) {
    float left = std::numeric_limits<float>::infinity(), top = left, right = -left, bottom = -left;
    for (std::size_t i = firstIndex; i < firstIndex + call.indexCount; ++i) {
        const DrawVertex& corner = list.vertices[list.indices[i]];
        left = std::min(left, corner.x), right = std::max(right, corner.x);
        top = std::min(top, corner.y), bottom = std::max(bottom, corner.y);
    }
    return left < right && top < bottom
               ? Rect::fromEdges(left, top, right, bottom).roundedOut().intersection(call.state.clip)
               : Rect{};
}

/// Whether the pixels that the call draws may take their colour and opacity from it alone, whatever lay beneath: it
/// draws without blending, or in plain colours blended as usual, where those are opaque.
bool mayPaintOver(const DrawState& state) {
    return state.opaque || (!state.page && !state.colorMatrix && state.blendMode == BlendMode::Normal);
}

/// The rows that a pair of triangles of a call that may paint over covers from the left edge of `target` to its right,
/// in opaque paint, where together they are an upright rectangle: each leaves out one of its corners, and those two
/// corners are opposite.
Rows rowsAcross(const DrawList& list, const std::uint32_t* pair, const DrawState& state, const Rect& target) {
    const bool opaque = state.opaque || std::all_of(pair, pair + 6, [&](std::uint32_t index) {
                            return list.vertices[index].rgba >> 24 == 0xFF;
                        });
    if (!opaque)
        return {};
    const Rect& clip = state.clip;
    float left = list.vertices[pair[0]].x, right = left;
    float top = list.vertices[pair[0]].y, bottom = top;
    for (int i = 1; i < 6; ++i) {
        const DrawVertex& corner = list.vertices[pair[i]];
        left = std::min(left, corner.x), right = std::max(right, corner.x);
        top = std::min(top, corner.y), bottom = std::max(bottom, corner.y);
    }
    // The corners that each triangle has, one bit each: left top, right top, left bottom, right bottom.
    const auto cornersOf = [&](const std::uint32_t* triangle) {
        unsigned corners = 0;
        for (int i = 0; i < 3; ++i) {
            const DrawVertex& corner = list.vertices[triangle[i]];
            const bool atLeft = corner.x == left, atRight = corner.x == right;
            const bool atTop = corner.y == top, atBottom = corner.y == bottom;
            if (!(atLeft || atRight) || !(atTop || atBottom))
                return 0U;
            corners |= 1U << ((atRight ? 1 : 0) + (atBottom ? 2 : 0));
        }
        return corners;
    };
    const unsigned first = cornersOf(pair), second = cornersOf(pair + 3);
    const bool rectangle = (first == 0b0111 && second == 0b1110) || (first == 0b1110 && second == 0b0111) ||
                           (first == 0b1011 && second == 0b1101) || (first == 0b1101 && second == 0b1011);
    const bool across =
        left <= target.x && right >= target.right() && clip.x <= target.x && clip.right() >= target.right();
    if (!rectangle || !across)
        return {};
    const Rows rows = rowsWithin(top, bottom);
    return {std::max(rows.top, static_cast<int>(clip.y)), std::min(rows.bottom, static_cast<int>(clip.bottom()))};
}

}  // namespace

void Painter::leaveOutCovered() {
    std::vector<std::size_t> firstIndices;
    firstIndices.reserve(_list.calls.size());
    std::size_t index = 0;
    for (const DrawCall& call : _list.calls) {
        firstIndices.push_back(index);
        index += call.indexCount;
    }
    if (index > _list.indices.size())
        return;

    CoveredRows covered;
    bool anyHidden = false;
    for (std::size_t i = _list.calls.size(); i-- > 0;) {
        DrawCall& call = _list.calls[i];
        if (!covered.empty()) {
            Rect& clip = call.state.clip;
            clip = covered.narrowed(clip, drawnBy(_list, call, firstIndices[i]));
            if (clip.isEmpty()) {
                anyHidden = true;
                continue;
            }
        }
        if (!mayPaintOver(call.state))
            continue;
        for (std::size_t pair = firstIndices[i]; pair + 6 <= firstIndices[i] + call.indexCount; pair += 6)
            covered.add(rowsAcross(_list, &_list.indices[pair], call.state, _target));
    }
    if (!anyHidden)
        return;

    // The calls left with nothing to show go, with their indices.
    std::vector<std::uint32_t> indices;
    indices.reserve(_list.indices.size());
    std::vector<DrawCall> calls;
    for (std::size_t i = 0; i < _list.calls.size(); ++i) {
        const DrawCall& call = _list.calls[i];
        if (call.state.clip.isEmpty())
            continue;
        const auto first = _list.indices.begin() + static_cast<std::ptrdiff_t>(firstIndices[i]);
        indices.insert(indices.end(), first, first + call.indexCount);
        calls.push_back(call);
    }
    _list.indices = std::move(indices);
    _list.calls = std::move(calls);
}

}  // namespace brannoc
