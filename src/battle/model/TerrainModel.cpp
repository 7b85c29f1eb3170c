/*
 * Keeps the ground as a ring of vertices, answers questions about its surface and reshapes it
 * after an explosion. Text is parsed and its size checked before the ring is replaced, so a wrong
 * count leaves the old ground in place. Lookups turn an x into a vertex index through `toIndex`,
 * and y grows downwards throughout. The text form is cached beside the ring, so code that moves a
 * vertex must also empty the cache.
 */
#include "battle/model/TerrainModel.h"

#include <algorithm>
#include <cmath>

#include "battle/util/BattleError.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

namespace brannoc::battle {
namespace {

constexpr std::size_t NUM_COORDINATES = TerrainModel::NUM_VERTICES * 2;
constexpr int NUM_CLOSING_VERTICES = 2;
constexpr double CONTACT_EPSILON = 1e-9;
constexpr double WALL_HEIGHT = 130;
constexpr double SHORT_WALL_HEIGHT = 80;

// Two numbers make one vertex, so an odd count cannot be a ring. A list longer than 206 passes.
bool isUpdateOfSize(std::size_t coordinates) {
    return coordinates % 2 == 0 && coordinates >= NUM_COORDINATES;
}

/// A whole number as an index, without the wrap-around that could bring a wild one back into range.
int toIndex(double whole) {
    constexpr double FAR_OFF = 1e6;
    // `clamp` would let a NaN through, and a NaN has no int value, so it is stopped before the
    // cast.
    if (!std::isfinite(whole))
        throw BattleError(concat("Invalid index: ", whole));
    return static_cast<int>(std::clamp(whole, -FAR_OFF, FAR_OFF));
}

int segmentIndex(double whole) {
    return std::clamp(toIndex(whole), 0, TerrainModel::NUM_SEGMENTS - 1);
}

// A quarter turn of the direction, which must run from left to right: the flat piece (16, 0) gives
// (0, 1), straight down. A direction of almost no length would divide by almost 0, so it counts as
// flat.
FieldPoint inwardNormalOf(FieldPoint direction) {
    const double size = length(direction);
    return size <= CONTACT_EPSILON ? FieldPoint{0, 1} : FieldPoint{-direction.y / size, direction.x / size};
}

// The slack lets a hit on a shared vertex count for both segments, where rounding could put it
// just outside each of them.
bool isWithinStep(double fraction) {
    return fraction >= -CONTACT_EPSILON && fraction <= 1 + CONTACT_EPSILON;
}

struct Crater {
    FieldPoint centre;
    double range;
    DestructionMethod method;

    double left() const { return std::max(centre.x - range, 0.0); }
    double right() const { return std::min<double>(centre.x + range, MAX_WIDTH); }

    // The new y at a sample. With the centre at (100, 300) and a range of 50, x = 70 gives 320 in
    // a valley, 340 in a circle, 170 for a wall and 220 for a short wall.
    double floorAt(double x) const {
        switch (method) {
            case DestructionMethod::Wall: return centre.y - WALL_HEIGHT;
            case DestructionMethod::ShortWall: return centre.y - SHORT_WALL_HEIGHT;
            case DestructionMethod::Valley: return centre.y + (x <= centre.x ? x - left() : right() - x);
            case DestructionMethod::Circle: break;
        }
        return centre.y + std::sqrt(std::abs((x - centre.x) * (x - centre.x) - range * range));
    }
};

}  // namespace

double SurfaceInfo::lineYAt(double x) const {
    return std::tan(angle) * (x - end.x) + end.y;
}

TerrainModel::TerrainModel(std::string_view dataStr) {
    std::vector<int> coordinates = Polygon::parseCoordinates(dataStr);
    if (coordinates.size() != NUM_COORDINATES) {
        throw BattleError(
            concat("Terrain ::: Number of vertices is wrong.", coordinates.size(), " - ", NUM_COORDINATES));
    }
    load(std::move(coordinates), dataStr);
}

void TerrainModel::updateFromString(std::string_view dataStr) {
    std::vector<int> coordinates = Polygon::parseCoordinates(dataStr);
    if (!isUpdateOfSize(coordinates.size())) {
        throw BattleError(concat("Invalid terrain data: ", dataStr));
    }
    load(std::move(coordinates), dataStr);
}

bool TerrainModel::isUpdate(std::string_view dataStr) {
    return isUpdateOfSize(Polygon::parseCoordinates(dataStr).size());
}

void TerrainModel::load(std::vector<int> coordinates, std::string_view dataStr) {
    _polygon = Polygon(std::move(coordinates));
    _dataString = dataStr;
    // The height limit holds for the surface alone; the last two vertices close the ring and are
    // left as they came.
    for (int i = 0; i < _polygon.numVertices() - NUM_CLOSING_VERTICES; ++i) {
        if (_polygon.getVertex(i).y >= MINIMUM_Y)
            continue;
        _polygon.setVertexY(i, MINIMUM_Y);
        // The loaded text no longer matches the moved vertex, so the next request must build it
        // from the ring.
        _dataString.clear();
    }
}

const std::string& TerrainModel::toDataString() const {
    if (_dataString.empty())
        _dataString = _polygon.toDataString();
    return _dataString;
}

// x = 40 is 2.5 steps and rounds up to vertex 3. A negative index counts back from the end of the
// ring.
FieldPoint TerrainModel::nearestVertex(double x) const {
    const int count = _polygon.numVertices();
    const int index = toIndex(roundHalfUp(x / STEP));
    return _polygon.getVertex(std::min(count - 1, index < 0 ? count + index : index));
}

// Strictly to the right: x = 32 lies on vertex 2 and gives vertex 3.
FieldPoint TerrainModel::nextVertex(double x) const {
    return _polygon.getVertex(toIndex(std::floor(x / STEP)) + 1);
}

// Strictly to the left: x = 32 gives vertex 1. At x = 0 the index wraps to the end of the ring,
// and `surfaceAt` then puts vertex 0 in its place.
FieldPoint TerrainModel::prevVertex(double x) const {
    const int index = toIndex(std::ceil(x / STEP)) - 1;
    return _polygon.getVertex(index >= 0 ? index : _polygon.numVertices() + index);
}

SurfaceInfo TerrainModel::surfaceAt(double x) const {
    const FieldPoint nearest = nearestVertex(x);
    FieldPoint from = prevVertex(x);
    FieldPoint to = nextVertex(x);
    // On a vertex the neighbours span two segments, and the one to the right is kept: x = 32
    // narrows 1 to 3 down to 2 to 3.
    if (nearest != from && nearest != to)
        (x >= nearest.x ? from : to) = nearest;

    const FieldPoint direction = to - from;
    SurfaceInfo surface;
    surface.angle = bearing(direction);
    surface.normal = direction == FieldPoint{} ? FieldPoint{0, -1} : inwardNormalOf(direction);
    surface.end = to;
    // Reads `angle` and `end`, so both must be set first.
    surface.lineY = surface.lineYAt(x);
    return surface;
}

TerrainContact TerrainModel::findFirstSurfaceContact(FieldPoint start, FieldPoint end) const {
    const FieldPoint movement = end - start;
    // One more segment is tried on each side. A movement wholly beside the field leaves the loop
    // empty and gets the fallback.
    const int first = std::max(0, toIndex(std::floor(std::min(start.x, end.x) / STEP)) - 1);
    const int last = std::min(NUM_SEGMENTS - 1, toIndex(std::floor(std::max(start.x, end.x) / STEP)) + 1);

    TerrainContact best;
    double bestTime = INFINITY;
    double bestFacing = -INFINITY;
    for (int i = first; i <= last; ++i) {
        const FieldPoint from = _polygon.getVertex(i);
        const FieldPoint direction = _polygon.getVertex(i + 1) - from;
        const double denominator = cross(movement, direction);
        if (std::abs(denominator) <= CONTACT_EPSILON)
            continue;
        // The share of the movement done at the crossing. From (8, 90) to (8, 110) over the flat
        // piece from (0, 100) to (16, 100), it is -160 / -320 = 0.5, so the contact is (8, 100).
        const double time = cross(from - start, direction) / denominator;
        if (!isWithinStep(time) || !isWithinStep(cross(from - start, movement) / denominator))
            continue;

        const FieldPoint normal = inwardNormalOf(direction);
        const double facing = dot(movement, normal);
        const bool isTie = std::abs(time - bestTime) <= CONTACT_EPSILON;
        // At a shared vertex both segments report the same time, and the one that the movement
        // runs into more squarely wins.
        if (time < bestTime - CONTACT_EPSILON || (isTie && facing > bestFacing)) {
            best = {start + movement * std::clamp(time, 0.0, 1.0), normal};
            bestTime = time;
            bestFacing = facing;
        }
    }
    return std::isfinite(bestTime) ? best : surfaceContactAtX(end.x, movement);
}

TerrainContact TerrainModel::surfaceContactAtX(double x, FieldPoint movement) const {
    x = std::clamp<double>(x, 0, MAX_WIDTH);
    const double steps = x / STEP;
    const int vertex = toIndex(roundHalfUp(steps));
    // Away from a vertex, or at either edge of the field, there is just one segment to ask. At the
    // right edge the index 100 is held at 99.
    if (vertex <= 0 || vertex >= NUM_SEGMENTS || std::abs(steps - vertex) > CONTACT_EPSILON) {
        return contactOnSegment(segmentIndex(std::floor(steps)), x);
    }
    const TerrainContact left = contactOnSegment(vertex - 1, x);
    const TerrainContact right = contactOnSegment(vertex, x);
    return dot(movement, right.inwardNormal) > dot(movement, left.inwardNormal) ? right : left;
}

TerrainContact TerrainModel::contactOnSegment(int segment, double x) const {
    const FieldPoint from = _polygon.getVertex(segment);
    const FieldPoint direction = _polygon.getVertex(segment + 1) - from;
    // An upright segment has no width to divide by, so its first vertex gives the height.
    const double fraction = direction.x == 0 ? 0 : (x - from.x) / direction.x;
    return {{x, from.y + direction.y * std::clamp(fraction, 0.0, 1.0)}, inwardNormalOf(direction)};
}

std::vector<TerrainVertexChange> TerrainModel::explode(int refX, int refY, int range, DestructionMethod method) {
    const Crater crater{{static_cast<double>(refX), static_cast<double>(refY)}, static_cast<double>(range), method};
    std::vector<TerrainVertexChange> changes;
    // The samples start at the crater's edge, off the grid, and each vertex takes the depth at its sample.
    for (double sample = crater.left(); sample < crater.right(); sample += STEP) {
        const int index = toIndex(roundHalfUp(sample / STEP));
        const FieldPoint vertex = _polygon.getVertex(index);
        // Ground outside the range stays if it is level with the centre or below it. Ground above
        // the centre is set even beyond the range.
        if (length(vertex - crater.centre) > range && vertex.y >= refY)
            continue;

        const int y = static_cast<int>(std::clamp<double>(crater.floorAt(sample), MINIMUM_Y, MAXIMUM_Y));
        _polygon.setVertexY(index, y);
        changes.push_back({index, toInt32(vertex.y - y), vertex.x, static_cast<double>(y)});
    }
    // With a range of 0 or less no sample is taken, and the cached text stays valid.
    if (!changes.empty())
        _dataString.clear();
    return changes;
}

}  // namespace brannoc::battle
