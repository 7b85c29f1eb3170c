/*
 * Lays the panel out from top to bottom in its constructor: the title with a picture, the rows,
 * and a hint in the space below. _nextRow is the running top edge: it is set below the title, each
 * addRow moves it down, and the hint starts from it, so the order of calls is the order on screen.
 * The content is placed through inRow, which lets it follow the reading direction.
 */
#include "client/ui/menu/screen/map/KeshMapSectorPanel.h"

#include "client/lang/TextManager.h"
#include "client/server/model/KeshMap.h"
#include "client/stage/Assets.h"
#include "client/ui/general/Reading.h"
#include "client/ui/menu/clan/ClanBadgeView.h"
#include "client/ui/menu/screen/map/KeshMapBoard.h"
#include "client/ui/menu/screen/map/MapTexts.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/KeshTheme.h"
#include "client/util/StringUtil.h"
#include "platform/display/Image.h"

namespace brannoc {
namespace {

using TextManager::getString;

constexpr double PADDING = 16;
constexpr double ROW_WIDTH = KeshMapSectorPanel::WIDTH - 2 * PADDING;
constexpr double GAP = 8;
constexpr double TITLE_HEIGHT = 58;
constexpr double ROW_HEIGHT = 48;
constexpr double LABEL_WIDTH = ROW_WIDTH * 0.45;
constexpr Point PICTURE{64, 58};
constexpr double ICON = 38;
constexpr Color HOME_COLOR = 0xBFD4F4;

/// A part of a row, measured from where reading starts.
Rect inRow(double from, double top, double width, double height) {
    // The offset is turned to the reading direction within ROW_WIDTH, and only then moved by the
    // padding, which is the same on both sides.
    return {PADDING + readingX(from, width, ROW_WIDTH), top, width, height};
}

/// A row's value stands at the end of the reading, across from its label.
HAlign readingEnd() {
    return readingStart() == HAlign::Left ? HAlign::Right : HAlign::Left;
}

void addLine(Sprite& panel, const Rect& area, const std::string& text, const TextBoxFormat& format) {
    panel.addChild(make<TextBox>(area, text, format.singleLine().shrinkTo(11)))->setVerticalAlign(VAlign::Center);
}

}  // namespace

KeshMapSectorPanel::KeshMapSectorPanel(const MapSector& sector, const Texture& terrain, double height) {
    const KeshMap& map = keshMap();
    addChild(make<Image>(keshTexture("panel_background_regular"), KeshTheme::PANEL_REGULAR_SCALE9_GRID))
        ->setSize(WIDTH, height);
    // The title is 398 - 64 - 8 = 326 wide, which keeps it clear of the picture at the end of the
    // same line.
    addLine(*this, inRow(0, PADDING, ROW_WIDTH - PICTURE.x - GAP, TITLE_HEIGHT),
            concat(getString("kesh_map_sector"), " ", sector.code), TextBoxFormat::title(30).aligned(readingStart()));
    const Texture landmark = KeshMapBoard::landmarkOf(sector);
    // The terrain is only a fallback for a sector without a landmark. The marker comes second
    // because it shares the picture's centre and has to lie over it.
    addPicture(landmark ? landmark : terrain, PICTURE);
    addPicture(KeshMapBoard::markerOf(sector), {ICON, ICON});
    _nextRow = PADDING + TITLE_HEIGHT + GAP;

    if (const MapClan* owner = map.clanById(sector.ownerClanId)) {
        // The badge must be placed before addRow moves _nextRow on. The row's value is then inset
        // by 38 + 8 = 46, so that its text stops short of the badge.
        addChild(make<ClanBadgeView>(ICON, ICON, owner->badge, owner->frame))
            ->setPosition(inRow(ROW_WIDTH - ICON, _nextRow + (ROW_HEIGHT - ICON) / 2, ICON, ICON).topLeft());
        addRow("kesh_map_owner", owner->name, COLOR_WHITE, ICON + GAP);
    } else {
        addRow("kesh_map_owner", getString("kesh_map_neutral"), COLOR_WHITE);
    }
    addRow("kesh_map_ladder_defense", StringUtil::getLocalDigits(sector.defense), COLOR_WHITE);
    if (const MapClan* founder = map.clanById(sector.originalHomeClanId))
        addRow("kesh_map_ladder_home", founder->name, HOME_COLOR);

    // The refusal is itself a text key, and is empty if the sector can be a target. It replaces
    // the hint and its colour.
    const std::string refusal = map.targetRefusal(sector.code);
    const char* hint =
        sector.ownerClanId == map.player().clanId ? "kesh_map_ladder_reinforce_hint" : "kesh_map_ladder_attack_hint";
    addChild(make<TextBox>(
        inRow(0, _nextRow + GAP, ROW_WIDTH, height - _nextRow - PADDING), getString(refusal.empty() ? hint : refusal),
        TextBoxFormat::body(21, refusal.empty() ? MapTexts::GOOD : MapTexts::WARNING).aligned(readingStart())));
}

// An empty texture adds nothing, so callers need not check for one. The box limits only the size:
// a marker fitted into 38 by 38 is still centred in the 64 by 58 area of the picture.
void KeshMapSectorPanel::addPicture(const Texture& texture, Point box) {
    if (!texture)
        return;
    const Ref<Image> image = addChild(make<Image>(texture));
    image->alignPivot();
    image->scaleToFit(box.x, box.y);
    image->setPosition(inRow(ROW_WIDTH - PICTURE.x, PADDING, PICTURE.x, PICTURE.y).center());
}

void KeshMapSectorPanel::addRow(std::string_view titleKey, const std::string& value, Color color, double valueInset) {
    addLine(*this, inRow(0, _nextRow, LABEL_WIDTH, ROW_HEIGHT), getString(titleKey),
            TextBoxFormat::body(21, KeshTheme::LIGHT_BLUE_TEXT_COLOR).aligned(readingStart()));
    // The value gets what the label leaves, 398 * 0.55 = 218.9, less the inset.
    addLine(*this, inRow(LABEL_WIDTH, _nextRow, ROW_WIDTH - LABEL_WIDTH - valueInset, ROW_HEIGHT), value,
            TextBoxFormat::global(21, color).aligned(readingEnd()));
    // From 16 + 58 + 8 = 82 each row adds 56, so after three rows this is 250.
    _nextRow += ROW_HEIGHT + GAP;
}

}  // namespace brannoc
