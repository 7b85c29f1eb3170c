/*
 * Draws the sector map in a view that pans and zooms, with champions' labels, landmarks, target
 * markers and clan badges. The constructor loads a layout for the server's sectors; if that fails
 * it shows a message, and lookOf, refresh and sectorAt then return early. build creates the
 * background, the labels and the cells once. refresh compares the shared snapshot with copies kept
 * in the board, rebuilds the overlays when they differ and then shades the cells. It does not take
 * up new champions or a new arrangement of sectors: fitsSnapshot tells when the board no longer
 * matches in these.
 */
#include "client/ui/menu/screen/map/KeshMapBoard.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "client/lang/TextManager.h"
#include "client/log/GameLog.h"
#include "client/server/model/KeshMap.h"
#include "client/stage/Assets.h"
#include "client/ui/menu/clan/ClanBadgeView.h"
#include "client/ui/menu/screen/map/MapTexts.h"
#include "client/ui/text/TextBox.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "platform/display/AssetStore.h"
#include "platform/display/Filter.h"
#include "platform/display/Image.h"

namespace brannoc {
namespace {

constexpr Point FIT_INSETS{54, 48};
constexpr double MIN_FIT_SCALE = 0.45;
constexpr double SIDE_MARGIN = 462;
constexpr double VERTICAL_ALLOWANCE = 240;
constexpr double BACKGROUND_SCALE_SHARE = 0.82;
constexpr double PLANE_DROP = 15;

constexpr double CELL_ALPHA = 0.86;
constexpr double INVALID_TARGET_ALPHA = 0.34;
constexpr double HIGHLIGHT = 0.16;

// As shares of a sector's size.
constexpr double MARKER_SHARE = 0.4;
constexpr double BADGE_SHARE = 0.5;
constexpr double NAME_WIDTH_SHARE = 2.3;
constexpr double NAME_DROP_SHARE = 0.26;
/// A small dark one, just below the badge.
constexpr DropShadow BADGE_SHADOW{.distance = 2, .angle = PI / 2, .alpha = 0.6, .blur = 2};
constexpr int NAME_SIZE = 26;

// In pixels of the background picture, by rank: the middle sun is for the first champion, the
// right one for the second and the left one for the third.
constexpr Point SUNS[] = {{720, 42}, {898, 60}, {542, 60}};
constexpr Point SUN_LABEL{160, 22};
constexpr Color SUN_TEXT_COLOR = 0x2A0B3D;

/// The names of the map's pictures that the map screen now shown has found missing.
struct MissingMapPictures {
    std::set<std::string> names;
};

/// The map's pictures come with the lobby's; one that is missing is named in the log once for each showing of the
/// map, and left out.
Texture mapTexture(const std::string& name) {
    Texture texture = keshTexture(name);
    // insert reports whether the name was new, so a picture asked for on each rebuild is logged
    // once until forgetMissingPictures empties the set.
    if (!texture && service<MissingMapPictures>().names.insert(name).second)
        GameLog::print("Kesh Map asset missing:", name);
    return texture;
}

std::string geometryOf(const KeshMap& map) {
    // Owners are left out on purpose of the comparison: a sector changing hands needs new
    // overlays, not a new board.
    std::string geometry = map.mapIdentity();
    for (const MapSector& sector : map.sectors())
        geometry += concat("|", sector.code, ",", sector.q, ",", sector.r);
    return geometry;
}

}  // namespace

void KeshMapBoard::forgetMissingPictures() {
    service<MissingMapPictures>().names.clear();
}

std::string nearestMarkerCell(const std::vector<MarkerCell>& cells, Point point) {
    constexpr double TIE = 0.001;
    const MarkerCell* best = nullptr;
    double bestDistance = 0;
    for (const MarkerCell& cell : cells) {
        const double dx = cell.center.x - point.x;
        const double dy = cell.center.y - point.y;
        const double distance = dx * dx + dy * dy;
        // Squared distances are enough for comparing. Near ties go to the lower code, so the
        // choice does not hinge on the order of the cells: with squared distances 100 and
        // 100.0004, A1 is chosen over B2 whichever comes first.
        if (!best || distance < bestDistance - TIE ||
            (std::abs(distance - bestDistance) <= TIE && cell.code < best->code)) {
            best = &cell;
            bestDistance = distance;
        }
    }
    // An empty list gives an empty code; addClanMarker passes at least one cell.
    return best ? best->code : "";
}

Texture KeshMapBoard::markerOf(const MapSector& sector) {
    const KeshMap& map = keshMap();
    // The crown wins when a priority sector is the current target too.
    if (map.isPriority(sector.code))
        return mapTexture("map_marker_crown");
    // Compares addresses, not codes, so the sector passed in must be the element in the map's own
    // list. A copy, such as one from _sectors, would not match.
    return map.currentTarget() == &sector ? mapTexture("map_marker_current_target") : Texture();
}

Texture KeshMapBoard::landmarkOf(const MapSector& sector) {
    return sector.isLandmark() ? mapTexture(concat("kesh_map_landmark_", wireName(sector.type))) : Texture();
}

KeshMapBoard::KeshMapBoard(double width, double height, std::optional<double> zoom) : PanZoomView(width, height) {
    const KeshMap& map = keshMap();
    setName("keshMapGrid");
    // The geometry and the champions are remembered for fitsSnapshot, as the parts built from them
    // are not updated later.
    _geometry = geometryOf(map);
    _champions = map.state().previousChampions;
    _layout = KeshMapLayout::load(assetsKesh(), map.sectors());
    if (_layout) {
        build(zoom);
        return;
    }
    GameLog::print("Kesh Map layout unavailable or does not match the server sectors");
    addChild(make<TextBox>(localBounds(), TextManager::getString("kesh_map_unavailable"),
                           TextBoxFormat::body(21, MapTexts::FAILURE).centered()));
}

void KeshMapBoard::build(std::optional<double> zoom) {
    const Rect window = localBounds();
    // The tighter side decides: a window of 1054 by 648 and a layout of 1250 by 1000 give min(0.8,
    // 0.6) = 0.6. The map is not enlarged beyond its own size, and below 0.45 it stays larger than
    // the window and has to be panned.
    const double fit = std::clamp(
        std::min((window.width - FIT_INSETS.x) / _layout->width, (window.height - FIT_INSETS.y) / _layout->height),
        MIN_FIT_SCALE, 1.0);
    // `covered` is the least the background must fill, the window or the fitted map, whichever is
    // larger on each axis. `size` adds room to pan at the sides and some height.
    const Point covered(std::max(window.width, _layout->width * fit), std::max(window.height, _layout->height * fit));
    Point size(covered.x + 2 * SIDE_MARGIN, std::max(window.height, _layout->height * fit + VERTICAL_ALLOWANCE));

    double scale = 1;
    if (const Texture sky = mapTexture("map_bg")) {
        const auto cover = [&](Point area) { return std::max(area.x / sky.width(), area.y / sky.height()); };
        // Covering the window and map is a must, while the wider area counts at 0.82 of its scale.
        // Covers of 0.7 and 1.5 give max(0.7, 1.23) = 1.23. The content then takes the picture's
        // real size; without a picture the computed size stands.
        scale = std::max(cover(covered), BACKGROUND_SCALE_SHARE * std::max(1.0, cover(size)));
        content().addChild(make<Image>(sky))->setScale(scale);
        size = Point(sky.width(), sky.height()) * scale;
    }
    // The labels share the background's scale because their places are given in its pixels. Added
    // before the plane, they lie beneath the sectors.
    addChampions(scale);

    _plane = content().addChild(make<Sprite>());
    // With the pivot in the layout's middle, the plane scales about its center and its position
    // sets where that center goes.
    _plane->setPivot(_layout->width / 2, _layout->height / 2);
    _plane->setScale(fit);
    _plane->setPosition(size.x / 2, size.y / 2 + PLANE_DROP);
    for (const auto& [code, shape] : _layout->sectors) {
        // Starts with the first look; addOverlays sets the one for the owner. The drawing order
        // here is what sectorAt walks backwards.
        const Ref<Image> cell = _cells[code] = _plane->addChild(make<Image>(shape.looks.front()));
        cell->setName("keshMapSector_" + code);
        cell->setPosition(shape.box.topLeft());
    }
    // Comes after the cells so that markers and badges lie over them.
    _overlays = _plane->addChild(make<Sprite>());
    present(size, zoom);
}

void KeshMapBoard::addChampions(double scale) {
    const Ref<Sprite> labels = content().addChild(make<Sprite>());
    labels->setScale(scale);
    int rank = 0;
    for (const Point sun : SUNS) {
        const auto champion = std::ranges::find(_champions, ++rank, &MapChampion::rank);
        // A missing champion, an empty name and a missing score each show as question marks, so
        // the three places are filled in any case.
        const bool known = champion != _champions.end();
        const std::string score = known && champion->score ? concat(*champion->score) : "???";
        const Rect line(sun.x, sun.y, SUN_LABEL.x, SUN_LABEL.y);
        labels->addChild(make<TextBox>(line, known && !champion->name.empty() ? champion->name : "???",
                                       TextBoxFormat::global(15, SUN_TEXT_COLOR).centered().singleLine().shrinkTo()));
        labels->addChild(make<TextBox>(line.translated({0, SUN_LABEL.y}),
                                       concat(TextManager::getString("kesh_map_champion_score"), " ", score),
                                       TextBoxFormat::body(13, SUN_TEXT_COLOR).centered().singleLine().shrinkTo()));
    }
}

bool KeshMapBoard::fitsSnapshot() const {
    const KeshMap& map = keshMap();
    return _champions == map.state().previousChampions && _geometry == geometryOf(map);
}

Texture KeshMapBoard::lookOf(const MapSector& sector) const {
    if (!_layout)
        return {};
    const std::vector<Texture>& looks = _layout->sectors.at(sector.code).looks;
    const int index = keshMap().colorIndex(sector.ownerClanId);
    // An owner's color index beyond the sector's looks falls back to the first: with five looks,
    // index 7 gives look 0.
    return looks[index < std::ssize(looks) ? index : 0];
}

void KeshMapBoard::refresh(bool choosingTarget) {
    if (!_layout)
        return;
    const KeshMap& map = keshMap();
    std::vector<std::string> marked = map.player().priorityTargetCodes;
    // The current target goes at the end of the list, empty if there is none, so a change of
    // target alone is noticed as well.
    marked.push_back(map.currentTarget() ? map.currentTarget()->code : "");
    if (marked != _marked || map.sectors() != _sectors || map.clans() != _clans) {
        _marked = std::move(marked);
        // The copies must be renewed before addOverlays, since addClanMarker reads sectors and
        // clans from them.
        _sectors = map.sectors();
        _clans = map.clans();
        addOverlays();
    }
    _choosingTarget = choosingTarget;
    // Runs on each refresh, because the selection and the legal targets can change without
    // touching the overlays.
    shadeCells();
}

void KeshMapBoard::addOverlays() {
    _overlays->disposeChildren();
    // Goes through the map's own list and not the copy, because markerOf compares addresses. The
    // lookups by code throw for a sector without a shape, so the snapshot must have the geometry
    // this board was built for.
    for (const MapSector& sector : keshMap().sectors()) {
        const SectorShape& shape = _layout->sectors.at(sector.code);
        _cells.at(sector.code)->setTexture(lookOf(sector));
        // The empty box leaves a landmark at its texture's size, while a marker is fitted to 40
        // percent of the sector's box.
        if (const Texture landmark = landmarkOf(sector))
            addOverlay(landmark, shape.center, {});
        if (const Texture marker = markerOf(sector))
            addOverlay(marker, shape.center, Point(shape.box.width, shape.box.height) * MARKER_SHARE);
    }
    // Clan badges come after the loop over the sectors, so they lie above landmarks and markers.
    for (const MapClan& clan : _clans)
        addClanMarker(clan);
}

Ref<Image> KeshMapBoard::addOverlay(const Texture& texture, Point center, std::optional<Point> box) {
    const Ref<Image> image = _overlays->addChild(make<Image>(texture));
    image->alignPivot();
    image->setPosition(center);
    if (box)
        image->scaleToFit(box->x, box->y);
    return image;
}

/// It stands on the plain sector nearest to the middle of the clan's land, or on its lost home.
void KeshMapBoard::addClanMarker(const MapClan& clan) {
    std::vector<MarkerCell> owned;
    std::vector<MarkerCell> plain;
    Point middle;
    for (const MapSector& sector : _sectors) {
        if (sector.ownerClanId == clan.id) {
            const MarkerCell cell{sector.code, _layout->sectors.at(sector.code).center};
            owned.push_back(cell);
            if (!sector.isLandmark())
                plain.push_back(cell);
            middle = middle + cell.center;
        }
    }
    std::string code = clan.originalHomeCode;
    if (!owned.empty()) {
        // The mean is taken over the clan's whole land, landmarks included: centers at x 0, 100
        // and 200 give 100. The badge then goes to a plain sector if the clan has one, so as not
        // to cover a landmark.
        middle = middle * (1.0 / static_cast<double>(owned.size()));
        code = nearestMarkerCell(plain.empty() ? owned : plain, middle);
    }
    // Applies to a clan without land whose former home is not in the layout: it gets neither badge
    // nor name.
    if (!_layout->sectors.contains(code))
        return;

    const SectorShape& shape = _layout->sectors.at(code);
    const double side = std::min(shape.box.width, shape.box.height);
    Texture badge = mapTexture(ClanBadgeView::getTextureName(clan.badge));
    // A badge without a picture falls back to the one for an empty badge name; if that is missing
    // too, the clan's name is left out as well.
    if (!badge)
        badge = mapTexture(ClanBadgeView::getTextureName(""));
    if (!badge)
        return;
    const Ref<Image> mark = addOverlay(badge, shape.center, Point(side, side) * BADGE_SHARE);
    // Inactivity is tested first, so an inactive clan is at 0.4 with or without land, and an
    // active one that has lost its land at 0.65.
    mark->setAlpha(!clan.active ? 0.4 : owned.empty() ? 0.65 : 1);
    mark->setFilter(BADGE_SHADOW);
    const double width = side * NAME_WIDTH_SHARE;
    // For a sector whose shorter side is 100, the line is 230 wide, begins 26 below the center and
    // is 38 high.
    const Rect line(shape.center.x - width / 2, shape.center.y + side * NAME_DROP_SHARE, width, NAME_SIZE + 12);
    _overlays
        ->addChild(make<TextBox>(line, clan.name,
                                 TextBoxFormat::global(NAME_SIZE).centered().singleLine().shrinkTo().digitsAsWritten()))
        ->setShadow();
}

void KeshMapBoard::shadeCells() {
    const KeshMap& map = keshMap();
    const MapSector* selected = map.selectedSector();
    for (const auto& [code, cell] : _cells) {
        const bool isSelected = selected && selected->code == code;
        // A selected or pressed sector is fully opaque even when it is no legal target; the
        // dimming applies to the others while a target is being chosen.
        cell->setAlpha(isSelected || code == _pressed        ? 1
                       : _choosingTarget && !map.legal(code) ? INVALID_TARGET_ALPHA
                                                             : CELL_ALPHA);
        // The empty filter matters too: it takes the highlight off a sector that was selected
        // before.
        cell->setFilter(isSelected ? Filter(ColorMatrix().brightness(HIGHLIGHT)) : Filter());
    }
}

void KeshMapBoard::onPress(std::optional<Point> point) {
    // No point means that nothing is pressed any more, and the shading then returns to normal.
    _pressed = point ? sectorAt(*point) : "";
    shadeCells();
}

std::string KeshMapBoard::sectorAt(Point point) const {
    if (!_layout)
        return "";
    // Brings the point into the plane's coordinates, in which the shapes are defined, so panning
    // and zooming need no further handling.
    const Point onPlane = localTo(*_plane, point);
    // Searches against the drawing order, so where shapes overlap the one drawn on top is found.
    const auto top = std::find_if(_layout->sectors.rbegin(), _layout->sectors.rend(),
                                  [&](const auto& entry) { return entry.second.contains(onPlane); });
    return top != _layout->sectors.rend() ? top->first : "";
}

}  // namespace brannoc
