#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/model/Polygon.h"
#include "battle/model/WeaponProperties.h"

namespace brannoc::battle {

/// A surface vertex that an explosion set.
struct TerrainVertexChange {
    int index = 0;
    int offset = 0;  ///< old y minus new y: negative where the ground was dug
    double finalX = 0;
    double finalY = 0;
};

/// A point of the surface, with the unit normal that points into the ground there.
struct TerrainContact {
    FieldPoint point;
    FieldPoint inwardNormal;
};

/// The straight piece of surface under an x.
struct SurfaceInfo {
    double angle = 0;  ///< positive where the ground falls to the right
    double lineY = 0;
    FieldPoint normal;
    FieldPoint end;

    /// The height of this piece's line at another x, also past its ends.
    double lineYAt(double x) const;
};

/// The destructible ground: 101 surface vertices, 16 pixels apart, and two more that close the ring below them.
class TerrainModel {
public:
    static constexpr int STEP = 16;
    static constexpr int NUM_SEGMENTS = MAX_WIDTH / STEP;
    static constexpr int NUM_VERTICES = NUM_SEGMENTS + 3;
    static constexpr int MINIMUM_Y = 60;
    static constexpr int MAXIMUM_Y = 560;

    /// From the 206 comma-separated numbers that the wire carries; throws for any other count.
    explicit TerrainModel(std::string_view dataStr);
    /// Replaces the ring. Throws, and changes nothing, for an odd or a short list.
    void updateFromString(std::string_view dataStr);
    /// Whether `updateFromString` takes the text.
    static bool isUpdate(std::string_view dataStr);
    /// The text last loaded, to the letter, until the ground changes.
    const std::string& toDataString() const;

    const Polygon& polygon() const { return _polygon; }
    bool contains(FieldPoint point) const { return _polygon.contains(point); }

    // These four throw for an x that is not finite or has no vertex.
    FieldPoint nearestVertex(double x) const;
    FieldPoint nextVertex(double x) const;
    FieldPoint prevVertex(double x) const;
    SurfaceInfo surfaceAt(double x) const;

    /// Where a movement first meets the surface; without a crossing, the surface under its end.
    TerrainContact findFirstSurfaceContact(FieldPoint start, FieldPoint end) const;
    /// The surface under x. On a vertex, the segment that faces the movement more is chosen.
    TerrainContact surfaceContactAtX(double x, FieldPoint movement) const;

    /// Reshapes the surface and lists the vertices that were set, from left to right.
    std::vector<TerrainVertexChange> explode(int refX, int refY, int range, DestructionMethod method);

private:
    void load(std::vector<int> coordinates, std::string_view dataStr);
    TerrainContact contactOnSegment(int segment, double x) const;

    Polygon _polygon;
    mutable std::string _dataString;  ///< empty after a change, until somebody asks
};

}  // namespace brannoc::battle
