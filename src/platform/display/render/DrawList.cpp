/*
 * Measures, empties and compares recorded pictures, looking at the draw calls before the bytes of
 * vertices and indices.
 */
#include "platform/display/render/DrawList.h"

#include <algorithm>
#include <cstring>

namespace brannoc {
namespace {

template <class T>
bool sameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    // Comparing bytes needs a T without padding, whose stray contents would make equal lists
    // differ. It is also stricter than comparing floats, as 0 and -0 differ. The size test must
    // come first, since memcmp reads the same length from both.
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

}  // namespace

Rect DrawList::extent() const {
    if (vertices.empty())
        return {};
    const auto [left, right] =
        std::minmax_element(vertices.begin(), vertices.end(), [](auto& a, auto& b) { return a.x < b.x; });
    const auto [top, bottom] =
        std::minmax_element(vertices.begin(), vertices.end(), [](auto& a, auto& b) { return a.y < b.y; });
    return Rect::fromEdges(left->x, top->y, right->x, bottom->y).roundedOut();
}

void DrawList::clear() {
    vertices.clear();
    indices.clear();
    calls.clear();
}

bool DrawList::operator==(const DrawList& other) const {
    return calls == other.calls && sameBytes(vertices, other.vertices) && sameBytes(indices, other.indices);
}

}  // namespace brannoc
