#pragma once

/// Where the territory map's sectors are drawn, from the packaged layout file.

#include <map>

#include "platform/display/Geometry.h"
#include "platform/display/Texture.h"
#include "protocol/Ladder.h"

namespace brannoc {

class AssetStore;

struct SectorShape {
    bool contains(Point point) const;

    int q = 0;
    int r = 0;
    Rect box;
    Point center;
    std::vector<Point> polygon;
    /// Neutral, and then the six clans' colours.
    std::vector<Texture> looks;
};

struct KeshMapLayout {
    /// Nothing unless the file is sound and describes exactly these sectors.
    static std::optional<KeshMapLayout> load(const AssetStore& assets, const std::vector<MapSector>& sectors);

    double width = 0;
    double height = 0;
    /// By code.
    std::map<std::string, SectorShape> sectors;
};

}  // namespace brannoc
