// The part of the painter that draws what a frame begins with, while it holds still, from one picture of it.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "platform/display/HeldBackdrop.h"
#include "platform/display/Painter.h"
#include "platform/display/TexturePage.h"

namespace brannoc {
namespace {

/// The picture is copied over the whole target without blending, the cheapest of fills: it is worth it where what it
/// holds would fill the target this many times over.
constexpr double WORTHWHILE_SCREENS = 1.25;

/// How many calls `list` begins with that draw exactly as `other`'s do, and the pixels that each of them covers at
/// most. A call that only changes what is already drawn, without drawing over it, ends them: it reads the target's
/// opacity, which a picture has of its own.
std::size_t alikeCalls(const DrawList& list, const DrawList& other, std::vector<double>& pixels) {
    pixels.clear();
    std::size_t calls = 0;
    std::size_t index = 0;
    std::size_t comparedVertices = 0;
    const std::size_t most = std::min(list.calls.size(), other.calls.size());
    for (; calls < most; ++calls) {
        const DrawCall& call = list.calls[calls];
        const BlendMode blending = call.state.blendMode;
        const std::size_t end = index + call.indexCount;
        if (call != other.calls[calls] || blending == BlendMode::Erase || blending == BlendMode::Keep ||
            end > list.indices.size() || end > other.indices.size() ||
            !std::equal(list.indices.begin() + static_cast<std::ptrdiff_t>(index),
                        list.indices.begin() + static_cast<std::ptrdiff_t>(end),
                        other.indices.begin() + static_cast<std::ptrdiff_t>(index))) {
            break;
        }
        std::uint32_t highest = 0;
        double covered = 0;
        const Rect& clip = call.state.clip;
        for (std::size_t i = index; i + 2 < end; i += 3) {
            const std::uint32_t* corners = &list.indices[i];
            highest = std::max({highest, corners[0], corners[1], corners[2]});
            if (highest >= list.vertices.size())
                break;
            const DrawVertex& a = list.vertices[corners[0]];
            const DrawVertex& b = list.vertices[corners[1]];
            const DrawVertex& c = list.vertices[corners[2]];
            const double area = std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
            const Rect bounds = Rect::fromEdges(std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}),
                                                std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y}));
            const Rect shown = bounds.intersection(clip);
            covered += shown.isEmpty() ? 0 : std::min(area, shown.width * shown.height);
        }
        const std::size_t used = call.indexCount > 0 ? highest + 1 : 0;
        if (used > list.vertices.size() || used > other.vertices.size())
            break;
        if (used > comparedVertices) {
            if (std::memcmp(&list.vertices[comparedVertices], &other.vertices[comparedVertices],
                            (used - comparedVertices) * sizeof(DrawVertex)) != 0) {
                break;
            }
            comparedVertices = used;
        }
        pixels.push_back(covered);
        index = end;
    }
    return calls;
}

}  // namespace

void Painter::holdBackdrop(HeldBackdrop& held, Color background, std::uint32_t scene) {
    if (held._target != _target) {
        const std::uint32_t lastScene = held._scene;
        held = HeldBackdrop();
        held._target = _target;
        held._scene = lastScene;
    }
    const bool sceneBegins = std::exchange(held._scene, scene) != scene;
    std::vector<double> pixels;
    const std::size_t alike = alikeCalls(_list, held._last, pixels);
    std::rotate(held._alike.begin(), held._alike.begin() + 1, held._alike.end());
    held._alike.back() = alike;
    held._last = _list;

    // What has begun every one of the last few frames alike. Each change to how much that is draws the picture again,
    // so while what it holds stays alike it holds no more until more has held still for a good while.
    const auto latest = held._alike.end() - HeldBackdrop::STILL_FRAMES;
    std::size_t calls = *std::min_element(latest, held._alike.end());
    held._moreAlikeFor = held._heldCalls > 0 && alike > held._heldCalls ? held._moreAlikeFor + 1 : 0;
    ++held._drawnFor;
    if (held._heldCalls > 0 && held._heldCalls <= alike) {
        const int wait = HeldBackdrop::STEADY_FRAMES << std::min(held._givenUpSoon, HeldBackdrop::MAX_WAIT_DOUBLINGS);
        calls = held._moreAlikeFor >= wait ? std::max(held._heldCalls, std::ranges::min(held._alike)) : held._heldCalls;
    }
    if (held._heldCalls > 0 && calls < held._heldCalls)
        held._givenUpSoon = held._drawnFor < HeldBackdrop::STEADY_FRAMES ? held._givenUpSoon + 1 : 0;
    // A new scene begins with its backdrops, which seldom move: held only once they had been drawn alike for a few
    // frames, they would be loaded beside each other for those frames, and beside the pages of all that is drawn over
    // them.
    if (calls == 0 && sceneBegins) {
        alikeCalls(_list, _list, pixels);
        const double screen = _target.width * _target.height;
        while (calls < pixels.size() && pixels[calls] >= screen)
            ++calls;
    }
    double covered = 0;
    for (std::size_t call = 0; call < calls; ++call)
        covered += pixels[call];
    if (calls == 0 || _drewFleeting || covered < WORTHWHILE_SCREENS * _target.width * _target.height) {
        held._page.reset();
        held._heldCalls = 0;
        return;
    }

    // The picture: the target's background, and those calls over it as they would be drawn.
    Layer picture{.area = _target, .blendsOver = true, .holdsItsContent = true};
    DrawList& content = picture.content;
    Painter backgroundPainter(content, static_cast<int>(_target.width), static_cast<int>(_target.height), 1);
    backgroundPainter._state.matrix = Matrix();
    backgroundPainter.drawRect({}, _target, background);
    std::size_t indices = 0;
    for (std::size_t call = 0; call < calls; ++call)
        indices += _list.calls[call].indexCount;
    const auto offset = static_cast<std::uint32_t>(content.vertices.size());
    const std::uint32_t used =
        indices > 0
            ? *std::max_element(_list.indices.begin(), _list.indices.begin() + static_cast<std::ptrdiff_t>(indices)) + 1
            : 0;
    content.vertices.insert(content.vertices.end(), _list.vertices.begin(),
                            _list.vertices.begin() + static_cast<std::ptrdiff_t>(used));
    for (std::size_t i = 0; i < indices; ++i)
        content.indices.push_back(_list.indices[i] + offset);
    content.calls.insert(content.calls.end(), _list.calls.begin(),
                         _list.calls.begin() + static_cast<std::ptrdiff_t>(calls));

    // The frame: the picture, copied as the opaque page it is, and then the rest as it was.
    DrawList frame;
    Painter painter(frame, static_cast<int>(_target.width), static_cast<int>(_target.height), _density);
    painter.drawLayer(held._page, std::move(picture), {}, true);
    const auto base = static_cast<std::uint32_t>(frame.vertices.size());
    frame.vertices.insert(frame.vertices.end(), _list.vertices.begin(), _list.vertices.end());
    for (std::size_t i = indices; i < _list.indices.size(); ++i)
        frame.indices.push_back(_list.indices[i] + base);
    frame.calls.insert(frame.calls.end(), _list.calls.begin() + static_cast<std::ptrdiff_t>(calls), _list.calls.end());
    _list = std::move(frame);
    if (calls != held._heldCalls)
        held._drawnFor = 0;
    held._heldCalls = calls;
}

}  // namespace brannoc
