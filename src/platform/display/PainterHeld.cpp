// The part of the painter that draws what holds still from a picture of it.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

#include "platform/display/HeldPicture.h"
#include "platform/display/Painter.h"
#include "platform/display/TexturePage.h"

namespace brannoc {
namespace {

/// So many drawings alike in a row, and the next one comes from the picture: while things move, none is made.
constexpr int STILL_DRAWINGS = 3;
constexpr std::uint32_t OPAQUE_WHITE = 0xFFFFFFFF;

/// One column of a strip, in the target's pixels.
struct Column {
    const DrawVertex* topLeft;
    const DrawVertex* bottomLeft;
    const DrawVertex* topRight;
    const DrawVertex* bottomRight;
    /// The whole pixel row at or below both top corners, from which on down it is the picture's.
    float level;
};

/// The columns of the list's first `count` indices, if they are all pairs of triangles (top left, bottom left, top
/// right) and (top right, bottom left, bottom right) of one colour, with upright sides from left to right and a level
/// bottom at or below `floor`.
std::optional<std::vector<Column>> columnsOf(const DrawList& list, std::uint32_t count, double floor) {
    if (count % 6 != 0)
        return std::nullopt;
    std::vector<Column> columns;
    columns.reserve(count / 6);
    const std::vector<std::uint32_t>& at = list.indices;
    for (std::uint32_t i = 0; i < count; i += 6) {
        if (at[i + 3] != at[i + 2] || at[i + 4] != at[i + 1])
            return std::nullopt;
        const DrawVertex& a = list.vertices[at[i]];
        const DrawVertex& b = list.vertices[at[i + 1]];
        const DrawVertex& c = list.vertices[at[i + 2]];
        const DrawVertex& d = list.vertices[at[i + 5]];
        const bool upright = a.x == b.x && c.x == d.x && a.x < c.x && b.y == d.y && b.y >= floor;
        if (!upright || a.rgba != b.rgba || a.rgba != c.rgba || a.rgba != d.rgba)
            return std::nullopt;
        columns.push_back({&a, &b, &c, &d, std::ceil(std::max(a.y, c.y))});
    }
    return columns;
}

/// Calls `rect(left, top, right, bottom)` for upright rectangles that together cover each column from its level down
/// to `bottom`, once: below the deepest level of a run of touching columns one across the run, and the same again
/// above it for each shorter run.
template <typename Rect>
void coverBelowLevels(const std::vector<Column>& columns, float bottom, Rect rect) {
    struct Run {
        std::size_t first;
        std::size_t end;
        float bottom;
    };
    std::vector<Run> runs;
    for (std::size_t i = 0; i < columns.size();) {
        std::size_t end = i + 1;
        while (end < columns.size() && columns[end].topLeft->x == columns[end - 1].topRight->x)
            ++end;
        runs.push_back({i, end, bottom});
        i = end;
    }
    while (!runs.empty()) {
        const Run run = runs.back();
        runs.pop_back();
        float deepest = -std::numeric_limits<float>::infinity();
        for (std::size_t i = run.first; i < run.end; ++i)
            deepest = std::max(deepest, columns[i].level);
        deepest = std::min(deepest, run.bottom);
        rect(columns[run.first].topLeft->x, deepest, columns[run.end - 1].topRight->x, run.bottom);
        for (std::size_t i = run.first; i < run.end;) {
            if (!(columns[i].level < deepest)) {
                ++i;
                continue;
            }
            std::size_t end = i + 1;
            while (end < run.end && columns[end].level < deepest)
                ++end;
            runs.push_back({i, end, deepest});
            i = end;
        }
    }
}

/// Calls `rect(left, top, right, bottom)` for upright rectangles that together cover what the first `calls` of the
/// list draw in each column above its level. Touching columns share a rectangle where the pixels that it adds cost less
/// than another rectangle would.
template <typename Rect>
void coverAboveLevels(const DrawList& list, const std::vector<Column>& columns, std::size_t calls, Rect rect) {
    // About what a software renderer spends on a rectangle's two triangles, in pixels of the picture.
    constexpr float RECTANGLE_PIXELS = 300;
    std::vector<float> tops(columns.size(), std::numeric_limits<float>::infinity());
    std::uint32_t offset = 0;
    for (std::size_t call = 0; call < calls; ++call) {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const std::uint32_t* pair = &list.indices[offset + i * 6];
            for (int corner = 0; corner < 6; ++corner)
                tops[i] = std::min(tops[i], list.vertices[pair[corner]].y);
        }
        offset += list.calls[call].indexCount;
    }
    struct Band {
        float left, top, right, bottom;
        /// The pixels of its columns' own bands.
        float own;
        float area() const { return (right - left) * (bottom - top); }
    };
    std::optional<Band> band;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const Column& column = columns[i];
        const float top = std::floor(tops[i]);
        if (!(top < column.level))
            continue;
        const Band own{column.topLeft->x, top, column.topRight->x, column.level, 0};
        const float area = own.area();
        if (band && band->right == own.left) {
            Band joined{band->left, std::min(band->top, top), own.right, std::max(band->bottom, column.level),
                        band->own + area};
            if (joined.area() - joined.own <= band->area() - band->own + RECTANGLE_PIXELS) {
                band = joined;
                continue;
            }
        }
        if (band)
            rect(band->left, band->top, band->right, band->bottom);
        band = Band{own.left, own.top, own.right, own.bottom, area};
    }
    if (band)
        rect(band->left, band->top, band->right, band->bottom);
}

/// Whether a call, from `first` in the list's indices on, draws a pair of triangles in each of the columns, one after
/// the other, with upright sides on theirs, blended as usual.
bool followsColumns(const DrawList& list, const DrawCall& call, std::uint32_t first,
                    const std::vector<Column>& columns) {
    const DrawState& state = call.state;
    if (call.indexCount != columns.size() * 6 || state.blendMode != BlendMode::Normal || state.colorMatrix ||
        (state.page && std::holds_alternative<Layer>(state.page->source()))) {
        return false;
    }
    const std::vector<std::uint32_t>& at = list.indices;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const std::uint32_t* pair = &at[first + i * 6];
        if (pair[3] != pair[2] || pair[4] != pair[1])
            return false;
        const DrawVertex& a = list.vertices[pair[0]];
        const DrawVertex& b = list.vertices[pair[1]];
        const DrawVertex& c = list.vertices[pair[2]];
        const DrawVertex& d = list.vertices[pair[5]];
        if (a.x != columns[i].topLeft->x || b.x != a.x || c.x != columns[i].topRight->x || d.x != c.x)
            return false;
    }
    return true;
}

/// The whole pixels that the vertices of `indices` reach within `clip`, from their top down to the clip's bottom: every
/// rectangle that `showHeld` draws from a picture lies within them.
Rect reachWithin(const DrawList& list, const std::vector<std::uint32_t>& indices, const Rect& clip) {
    float left = std::numeric_limits<float>::infinity();
    float top = left;
    float right = -left;
    for (const std::uint32_t index : indices) {
        const DrawVertex& vertex = list.vertices[index];
        left = std::min(left, vertex.x);
        right = std::max(right, vertex.x);
        top = std::min(top, vertex.y);
    }
    const double bottom = std::ceil(clip.bottom());
    return Rect::fromEdges(std::floor(left), std::floor(top), std::ceil(right), bottom)
        .intersection(Rect::fromEdges(std::floor(clip.x), std::floor(clip.y), std::ceil(clip.right()), bottom));
}

bool sameRange(const std::vector<DrawVertex>& vertices, std::size_t first, const std::vector<DrawVertex>& other) {
    return vertices.size() - first == other.size() &&
           (other.empty() || std::memcmp(&vertices[first], other.data(), other.size() * sizeof(DrawVertex)) == 0);
}

}  // namespace

void Painter::drawHeld(DisplayObject& object, HeldPicture& held) {
    const std::size_t firstVertex = _list.vertices.size();
    const std::size_t firstIndex = _list.indices.size();
    const std::size_t firstCall = _list.calls.size();
    const std::uint32_t before = firstCall > 0 ? _list.calls.back().indexCount : 0;
    draw(object);
    held._shown = false;

    // Only what the object drew on calls of its own can be told apart, and compared with the last time.
    const std::size_t drawnCalls = _list.calls.size();
    if (drawnCalls <= firstCall || (firstCall > 0 && _list.calls[firstCall - 1].indexCount != before) ||
        _list.vertices.size() < firstVertex || _list.indices.size() < firstIndex) {
        held._stillFor = 0;
        held._last.clear();
        return;
    }
    DrawList& last = held._last;
    const auto offset = static_cast<std::uint32_t>(firstVertex);
    const bool same = held._target == _target &&
                      std::equal(_list.calls.begin() + static_cast<std::ptrdiff_t>(firstCall), _list.calls.end(),
                                 last.calls.begin(), last.calls.end()) &&
                      sameRange(_list.vertices, firstVertex, last.vertices) &&
                      std::equal(_list.indices.begin() + static_cast<std::ptrdiff_t>(firstIndex), _list.indices.end(),
                                 last.indices.begin(), last.indices.end(),
                                 [offset](std::uint32_t index, std::uint32_t kept) { return index - offset == kept; });
    if (!same) {
        held._target = _target;
        held._stillFor = 0;
        last.calls.assign(_list.calls.begin() + static_cast<std::ptrdiff_t>(firstCall), _list.calls.end());
        last.vertices.assign(_list.vertices.begin() + static_cast<std::ptrdiff_t>(firstVertex), _list.vertices.end());
        last.indices.assign(_list.indices.begin() + static_cast<std::ptrdiff_t>(firstIndex), _list.indices.end());
        for (std::uint32_t& index : last.indices)
            index -= offset;
        return;
    }
    held._stillFor = std::min(held._stillFor + 1, STILL_DRAWINGS);
    if (held._stillFor >= STILL_DRAWINGS)
        held._shown = showHeld(held, firstVertex, firstIndex, firstCall);
}

bool Painter::showHeld(HeldPicture& held, std::size_t firstVertex, std::size_t firstIndex, std::size_t firstCall) {
    const DrawList& last = held._last;
    const DrawCall& body = last.calls.front();
    const DrawState& state = body.state;
    // The picture holds the body as it would be drawn, so it must hide all that lies beneath, as it is.
    if (!state.page || std::holds_alternative<Layer>(state.page->source()) || !state.opaque || state.colorMatrix ||
        !_target.contains(state.clip) || state.clip.isEmpty()) {
        return false;
    }
    const Rect& clip = state.clip;
    const auto columns = columnsOf(last, body.indexCount, clip.bottom());
    if (!columns)
        return false;
    // What follows in the same columns, such as a rim over the soil's top, is held with it, blended over it.
    std::size_t inPicture = 1;
    std::uint32_t pictureIndices = body.indexCount;
    while (inPicture < last.calls.size() && followsColumns(last, last.calls[inPicture], pictureIndices, *columns)) {
        pictureIndices += last.calls[inPicture].indexCount;
        ++inPicture;
    }

    // The picture spans only what it holds, as the soil fills only the lower part of the screen.
    Layer picture{{}, {}, std::nullopt};
    picture.content.indices.assign(last.indices.begin(), last.indices.begin() + pictureIndices);
    picture.area = reachWithin(last, picture.content.indices, clip);
    const Rect area = picture.area;
    if (!(area.width > 0 && area.height > 0))
        return false;
    const std::uint32_t used = *std::ranges::max_element(picture.content.indices) + 1;
    picture.content.vertices.assign(last.vertices.begin(), last.vertices.begin() + used);
    picture.content.calls.assign(last.calls.begin(), last.calls.begin() + static_cast<std::ptrdiff_t>(inPicture));
    if (!held._page) {
        held._page = std::make_shared<TexturePage>(std::move(picture));
    } else if (std::get<Layer>(held._page->source()) != picture) {
        held._page->editLayer() = std::move(picture);
    }

    _list.vertices.resize(firstVertex);
    _list.indices.resize(firstIndex);
    _list.calls.resize(firstCall);
    const auto base = static_cast<std::uint32_t>(_list.vertices.size());
    _list.vertices.insert(_list.vertices.end(), last.vertices.begin(), last.vertices.end());

    // Below each column's level, the picture, in as few upright rectangles as the levels allow, so that most of it
    // fills whole tiles of the target.
    const auto pixel = [&area](float x, float y) {
        return DrawVertex{x, y, static_cast<float>((x - area.x) / area.width),
                          static_cast<float>((y - area.y) / area.height), OPAQUE_WHITE};
    };
    const std::size_t pictureStart = _list.indices.size();
    const auto addRect = [&](float left, float top, float right, float bottom) {
        left = std::max(left, static_cast<float>(clip.x));
        right = std::min(right, static_cast<float>(clip.right()));
        top = std::max(top, static_cast<float>(clip.y));
        if (!(left < right && top < bottom))
            return;
        const auto first = static_cast<std::uint32_t>(_list.vertices.size());
        _list.vertices.insert(_list.vertices.end(),
                              {pixel(left, top), pixel(right, top), pixel(left, bottom), pixel(right, bottom)});
        _list.indices.insert(_list.indices.end(), {first, first + 1, first + 2, first + 1, first + 3, first + 2});
    };
    coverBelowLevels(*columns, static_cast<float>(clip.bottom()), addRect);
    const auto pictureCount = static_cast<std::uint32_t>(_list.indices.size() - pictureStart);
    if (pictureCount > 0) {
        DrawState shown{held._page, held._page->revision(), clip, BlendMode::Normal, true, std::nullopt};
        _list.calls.push_back({std::move(shown), pictureCount});
    }

    // Above each column's level, the picture too, blended over what lies beneath: where the columns left it clear it
    // is clear, so that each pixel comes out as it would from their own triangles, which are many and small there.
    const std::size_t bandStart = _list.indices.size();
    coverAboveLevels(last, *columns, inPicture, addRect);
    const auto bandCount = static_cast<std::uint32_t>(_list.indices.size() - bandStart);
    if (bandCount > 0) {
        DrawState shown{held._page, held._page->revision(), clip, BlendMode::Normal, false, std::nullopt};
        _list.calls.push_back({std::move(shown), bandCount});
    }

    // And what the object drew after those, as it was.
    _list.calls.insert(_list.calls.end(), last.calls.begin() + static_cast<std::ptrdiff_t>(inPicture),
                       last.calls.end());
    for (std::uint32_t i = pictureIndices; i < last.indices.size(); ++i)
        _list.indices.push_back(base + last.indices[i]);
    return true;
}

}  // namespace brannoc
