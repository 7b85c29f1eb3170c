#pragma once

/// The territory map itself: the sectors in their owners' colours, with landmarks, markers and the clans' names.

#include "client/ui/menu/screen/map/KeshMapLayout.h"
#include "client/ui/menu/screen/map/PanZoomView.h"

namespace brannoc {

class Image;

/// A place on the board where a clan's badge may stand.
struct MarkerCell {
    std::string code;
    Point center;
};

/// The cell nearest to the point, by squared distance; of two within a thousandth of each other, the smaller code.
/// Empty for no cells.
std::string nearestMarkerCell(const std::vector<MarkerCell>& cells, Point point);

class KeshMapBoard final : public PanZoomView {
public:
    /// With the sector's code, or "" for empty board.
    static constexpr EventType<std::string> SECTOR_TAPPED{"sectorTapped"};

    /// The crown or the crosshair that a sector carries, if any.
    static Texture markerOf(const MapSector& sector);
    static Texture landmarkOf(const MapSector& sector);
    /// A new showing of the map names each missing picture in the log again.
    static void forgetMissingPictures();

    KeshMapBoard(double width, double height, std::optional<double> zoom);

    /// False when the snapshot needs a new board.
    bool fitsSnapshot() const;
    /// While a target is being chosen, the sectors that cannot be are dimmed.
    void refresh(bool choosingTarget);
    Texture lookOf(const MapSector& sector) const;

private:
    void onPress(std::optional<Point> point) override;
    void onTap(Point point) override { dispatch(SECTOR_TAPPED, sectorAt(point)); }

    void build(std::optional<double> zoom);
    void addChampions(double scale);
    void addOverlays();
    void addClanMarker(const MapClan& clan);
    Ref<Image> addOverlay(const Texture& texture, Point center, std::optional<Point> box);
    void shadeCells();
    std::string sectorAt(Point point) const;

    std::optional<KeshMapLayout> _layout;
    Ref<Sprite> _plane;
    Ref<Sprite> _overlays;
    std::map<std::string, Ref<Image>> _cells;
    std::string _pressed;
    bool _choosingTarget = false;

    // What it was drawn from.
    std::string _geometry;
    std::vector<MapChampion> _champions;
    std::vector<MapSector> _sectors;
    std::vector<MapClan> _clans;
    std::vector<std::string> _marked;
};

}  // namespace brannoc
