/*
 * Reads the packaged layout and accepts it only if it matches the given sectors one to one;
 * otherwise load returns nothing, not a partial layout. Each entry goes through readShape, which
 * checks its textures, box and polygon, and then the codes, q and r are compared with the sectors.
 * Hit tests by contains rely on those checks.
 */
#include "client/ui/menu/screen/map/KeshMapLayout.h"

#include <set>

#include "platform/display/AssetStore.h"

namespace brannoc {
namespace {

constexpr std::size_t LOOKS = 7;

std::optional<SectorShape> readShape(const AssetStore& assets, const Value& entry, const KeshMapLayout& layout) {
    const Rect box(entry["x"].asNumber(), entry["y"].asNumber(), entry["width"].asNumber(), entry["height"].asNumber());
    SectorShape shape{entry["q"].asInt(),
                      entry["r"].asInt(),
                      box,
                      {entry["center_x"].asNumber(), entry["center_y"].asNumber()},
                      {},
                      {}};
    for (const Value& point : entry["polygon"].items())
        shape.polygon.emplace_back(point[0].asNumber(), point[1].asNumber());
    for (const std::string& name : entry["textures"].asTexts()) {
        // One missing texture, or one whose size differs from the box at all, rejects the entry
        // and with it the whole layout.
        const Texture& look = shape.looks.emplace_back(assets.findTexture(name));
        if (!look || look.width() != box.width || look.height() != box.height)
            return std::nullopt;
    }
    const bool fits = box.x >= 0 && box.y >= 0 && box.right() <= layout.width && box.bottom() <= layout.height;
    return fits && shape.looks.size() == LOOKS && shape.polygon.size() >= 3 ? std::optional(shape) : std::nullopt;
}

}  // namespace

// An even-odd test: each edge that crosses the point's height to the right of it flips the answer.
// In a square from 0 to 10, the point (5, 5) has one such crossing and is inside. The polygon must
// not be empty, because its last vertex is read first.
bool SectorShape::contains(Point point) const {
    if (point.x < box.x || point.y < box.y || point.x > box.right() || point.y > box.bottom())
        return false;
    bool inside = false;
    Point previous = polygon.back();
    for (const Point vertex : polygon) {
        // The comparisons differ only if the edge spans the point's height, so a level edge is
        // skipped and never divides by zero.
        if ((vertex.y > point.y) != (previous.y > point.y) &&
            point.x < vertex.x + (previous.x - vertex.x) * (point.y - vertex.y) / (previous.y - vertex.y))
            inside = !inside;
        previous = vertex;
    }
    return inside;
}

std::optional<KeshMapLayout> KeshMapLayout::load(const AssetStore& assets, const std::vector<MapSector>& sectors) {
    const Value& file = assets.object("kesh_map_layout");
    if (file["version"].asNumber() != 1 || sectors.empty() || file["sectors"].items().size() != sectors.size())
        return std::nullopt;

    KeshMapLayout layout{file["width"].asNumber(), file["height"].asNumber(), {}};
    for (const Value& entry : file["sectors"].items()) {
        const std::optional<SectorShape> shape = readShape(assets, entry, layout);
        const std::string code = entry["code"].asText();
        if (!shape || code.empty() || !layout.sectors.emplace(code, *shape).second)
            return std::nullopt;
    }
    // The counts are equal and the layout's codes unique, so once each sector is found without a
    // repeat, no layout entry is left over.
    std::set<std::string_view> seen;
    for (const MapSector& sector : sectors) {
        const auto found = layout.sectors.find(sector.code);
        if (found == layout.sectors.end() || !seen.insert(sector.code).second || found->second.q != sector.q ||
            found->second.r != sector.r)
            return std::nullopt;
    }
    return layout;
}

}  // namespace brannoc
