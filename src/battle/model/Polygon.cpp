#include "battle/model/Polygon.h"

#include <algorithm>
#include <iterator>

#include "battle/util/BattleError.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

namespace brannoc::battle {

namespace {

constexpr int EDGES_PER_RUN = 8;

/// The even-odd test's step for the edge between two vertices.
bool crossesLeftOf(const int* coordinates, FieldPoint point, int current, int previous) {
    const int* const from = coordinates + static_cast<std::size_t>(current) * 2;
    const int* const to = coordinates + static_cast<std::size_t>(previous) * 2;
    if ((from[1] < point.y) == (to[1] < point.y))
        return false;
    const double xi = from[0], yi = from[1], xj = to[0], yj = to[1];
    return (xi <= point.x || xj <= point.x) && xi + (point.y - yi) / (yj - yi) * (xj - xi) < point.x;
}

}  // namespace

Polygon::Polygon(std::vector<int> coordinates) : _coordinates(std::move(coordinates)) {
    if (_coordinates.size() % 2 != 0)
        throw BattleError(concat("Invalid terrain data: ", toDataString()));
    for (std::size_t i = 1; i < _coordinates.size(); i += 2)
        _top = std::min(_top, _coordinates[i]);
    const int count = numVertices();
    for (int first = 0; first < count; first += EDGES_PER_RUN) {
        Run run{first, std::min(count, first + EDGES_PER_RUN), _coordinates[offsetOf((first + count - 1) % count)], 0};
        run.right = run.left;
        for (int vertex = first; vertex < run.end; ++vertex) {
            run.left = std::min(run.left, _coordinates[offsetOf(vertex)]);
            run.right = std::max(run.right, _coordinates[offsetOf(vertex)]);
        }
        run.rightSoFar = _runs.empty() ? run.right : std::max(run.right, _runs.back().rightSoFar);
        _runs.push_back(run);
    }
    // From the last run back, each finds the next that reaches further left by hopping along those that do not.
    for (int index = static_cast<int>(_runs.size()) - 1; index >= 0; --index) {
        int next = index + 1;
        while (next < std::ssize(_runs) && _runs[next].left >= _runs[index].left)
            next = _runs[next].nextFurtherLeft;
        _runs[index].nextFurtherLeft = next;
    }
}

std::vector<int> Polygon::parseCoordinates(std::string_view dataStr) {
    std::vector<int> coordinates;
    for (const auto& text : split(dataStr, ","))
        coordinates.push_back(toInt32(parseNumber(text)));
    return coordinates;
}

std::string Polygon::toDataString() const {
    std::string text;
    for (const int coordinate : _coordinates) {
        if (!text.empty())
            text += ',';
        text += std::to_string(coordinate);
    }
    return text;
}

std::size_t Polygon::offsetOf(int index) const {
    if (index < 0 || index >= numVertices())
        throw BattleError(concat("Invalid index: ", index));
    return static_cast<std::size_t>(index) * 2;
}

FieldPoint Polygon::getVertex(int index) const {
    const std::size_t offset = offsetOf(index);
    return {static_cast<double>(_coordinates[offset]), static_cast<double>(_coordinates[offset + 1])};
}

void Polygon::setVertexY(int index, int y) {
    _coordinates[offsetOf(index) + 1] = y;
    _top = std::min(_top, y);
}

bool Polygon::contains(FieldPoint point) const {
    if (_coordinates.empty() || !(point.y > _top))
        return false;
    const int count = numVertices();
    const auto isBelow = [&](int vertex) { return _coordinates[static_cast<std::size_t>(vertex) * 2 + 1] < point.y; };
    // The runs before the first that reaches the point's x lie wholly to its left, and chain from the last vertex to
    // the end of the last of them: their crossings come to an odd count when those two ends are on different sides.
    const auto firstNear =
        std::partition_point(_runs.begin(), _runs.end(), [&](const Run& run) { return run.rightSoFar < point.x; });
    bool inside = firstNear != _runs.begin() && isBelow(count - 1) != isBelow(std::prev(firstNear)->end - 1);
    for (auto run = firstNear; run != _runs.end();) {
        if (run->left > point.x) {
            // It and the runs up to the next that reaches further left lie wholly to the right, and cross nothing.
            run = _runs.begin() + run->nextFurtherLeft;
            continue;
        }
        const int beforeFirst = (run->first + count - 1) % count;
        if (run->right < point.x) {
            // Every edge that spans the point's height crosses the ray on its left, and along a chain of edges they
            // come to as many as the times its height changes sides: an odd count when its two ends are on
            // different sides.
            inside ^= isBelow(beforeFirst) != isBelow(run->end - 1);
        } else if (run->left <= point.x) {
            for (int vertex = run->first, previous = beforeFirst; vertex < run->end; previous = vertex++)
                inside ^= crossesLeftOf(_coordinates.data(), point, vertex, previous);
        }
        // What is no number crosses nothing.
        ++run;
    }
    return inside;
}

}  // namespace brannoc::battle
