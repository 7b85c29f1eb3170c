/*
 * Builds grids of pictures to tap. The badge and frame pickers only hand their ids, texture
 * function and picture size to the shared base, where a tap runs select, which restyles every
 * tile, and then raises CHANGE. The emote picker remembers no choice and sends the tapped id along
 * with PICKED.
 */
#include "client/ui/menu/clan/ClanPickers.h"

#include "client/stage/Assets.h"
#include "client/ui/general/Emote.h"
#include "client/ui/menu/clan/ClanBadgeView.h"
#include "client/ui/theme/StyleNames.h"
#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Touch.h"
#include "protocol/ClanRecords.h"

#include <algorithm>

namespace brannoc {
namespace {

// Four tiles of 76 and three gaps of 10 take 334, so a wider tile or gap needs a wider picker.
constexpr double PICKER_WIDTH = 338;
constexpr Extent TILE{76, 78};
constexpr double BADGE_SIZE = 41;
constexpr double CHECK_SCALE = 0.42;
constexpr Point CHECK_INSET{4, 3};
constexpr double RESTING_ALPHA = 0.72;
constexpr double SELECTED_GROWTH = 1.05;
constexpr double FOUR_COLUMN_WIDTH = 420;
constexpr double EMOTE_SCALE = 0.5;

}  // namespace

ClanEmblemPicker::ClanEmblemPicker(std::span<const std::string_view> ids, std::string (*textureName)(std::string_view),
                                   std::optional<double> pictureSize, std::string_view selected)
    : LayoutGroup(TiledRowsLayout{.columns = 4, .hGap = 10, .vGap = 8, .squareTiles = false}),
      _pictureSize(pictureSize) {
    setWidth(PICKER_WIDTH);
    for (const std::string_view id : ids) {
        const auto button = addChild(make<Button>("", styles::TRANSPARENT_BUTTON));
        button->setName(std::string(id));
        button->setSize(TILE.width, TILE.height);
        const auto picture = button->addChild(make<Image>(keshTexture(textureName(id))));
        // With its pivot in the middle the picture grows evenly on all sides when it is chosen.
        picture->alignPivot();
        picture->setPosition(TILE.width / 2, TILE.height / 2);
        const auto check = button->addChild(make<Image>(keshTexture("icon_check_on")));
        check->setScale(CHECK_SCALE);
        // The scaled width is read here, so the scale has to be set first.
        check->setPosition(TILE.width - CHECK_INSET.x - check->width(), CHECK_INSET.y);
        // The handler keeps the id as a view, so the characters behind the ids must outlive the
        // picker.
        listen(*button, TRIGGERED, [this, id] {
            select(id);
            dispatch(CHANGE);
        });
        _tiles.push_back({button, picture, check});
    }
    // This comes after the loop because select looks the id up among the finished tiles. Called
    // directly, it raises no CHANGE.
    select(selected);
}

void ClanEmblemPicker::select(std::string_view id) {
    const bool listed = std::ranges::any_of(_tiles, [id](const Tile& tile) { return tile.button->name() == id; });
    _selected = listed ? id : CLAN_DEFAULT_EMBLEM;
    for (const Tile& tile : _tiles) {
        const bool chosen = tile.button->name() == _selected;
        tile.button->setAlpha(chosen ? 1 : RESTING_ALPHA);
        tile.check->setVisible(chosen);
        // The scale is set afresh on each pass, so the growth below does not add up over repeated
        // taps. A picture 82 wide and no taller gets 41 / 82 = 0.5, and one smaller than 41 stays
        // at 1.
        if (_pictureSize) {
            tile.picture->scaleToFit(*_pictureSize, *_pictureSize);
            tile.picture->setScale(std::min(1.0, tile.picture->scaleX()));
        } else {
            tile.picture->setScale(TILE.width / tile.picture->localBounds().width,
                                   TILE.height / tile.picture->localBounds().height);
        }
        tile.picture->setScale(tile.picture->scaleX() * (chosen ? SELECTED_GROWTH : 1),
                               tile.picture->scaleY() * (chosen ? SELECTED_GROWTH : 1));
    }
}

ClanBadgePicker::ClanBadgePicker(std::string_view selected)
    : ClanEmblemPicker(CLAN_BADGE_IDS, ClanBadgeView::getTextureName, BADGE_SIZE, selected) {}

ClanFramePicker::ClanFramePicker(std::string_view selected)
    : ClanEmblemPicker(CLAN_FRAME_IDS, ClanBadgeView::getFrameTextureName, std::nullopt, selected) {}

// A width of 420 already gets four columns; anything less gets three.
ClanEmotePicker::ClanEmotePicker(const std::vector<std::string>& emoteIds, double width, double height)
    : ScrollContainer(TiledRowsLayout{.columns = width < FOUR_COLUMN_WIDTH ? 3 : 4, .gap = 10, .padding = {10}}) {
    setSize(width, height);
    setPadding(10);
    setBackgroundSkin(make<Quad>(1, 1, COLOR_BLACK, 0.35));
    setHorizontalScrollPolicy(ScrollPolicy::Off);
    setScrollBarMode(ScrollBarMode::None);
    for (const std::string& id : emoteIds) {
        const auto emote = addChild(make<Emote>(id));
        emote->setScale(EMOTE_SCALE);
        // The id is copied, since the caller's list may be gone by the time of a tap.
        listen(*emote, TRIGGERED, [this, id] { dispatch(PICKED, id); });
    }
}

}  // namespace brannoc
