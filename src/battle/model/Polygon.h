#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/model/Battlefield.h"

namespace brannoc::battle {

/// A closed ring of whole-number vertices.
class Polygon {
public:
    Polygon() = default;
    /// From x0, y0, x1, y1 and so on; throws for an odd count.
    explicit Polygon(std::vector<int> coordinates);

    /// Reads comma-separated numbers: fractions are cut, and what is no number counts as 0.
    static std::vector<int> parseCoordinates(std::string_view dataStr);
    std::string toDataString() const;

    int numVertices() const { return static_cast<int>(_coordinates.size() / 2); }
    /// Both throw for an index outside the ring.
    FieldPoint getVertex(int index) const;
    void setVertexY(int index, int y);

    /// The even-odd test.
    bool contains(FieldPoint point) const;

private:
    /// Edges in a row: each ends at a vertex from `first` to before `end` and starts at the one before it. `left`
    /// and `right` bound all their ends in x.
    struct Run {
        int first = 0;  ///< the vertex at which the run's first edge ends
        int end = 0;
        int left = 0;
        int right = 0;
        int rightSoFar = 0;       ///< the largest `right` of this run and those before it
        int nextFurtherLeft = 0;  ///< the first later run whose `left` is smaller, or the count of runs
    };

    std::size_t offsetOf(int index) const;

    std::vector<int> _coordinates;
    std::vector<Run> _runs;                      ///< the edges in order; x never changes, so neither do they
    int _top = std::numeric_limits<int>::max();  ///< no vertex lies higher, which settles most tests at once
};

}  // namespace brannoc::battle
