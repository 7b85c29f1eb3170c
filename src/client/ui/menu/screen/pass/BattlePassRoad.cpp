/*
 * Draws the pass's tiers as a sideways scrolling road, with the premium lane above it and the free
 * lane below. updateState measures the whole road into column offsets and a progress position;
 * draw then builds only the columns near the view and disposes of those that leave it. Scrolling
 * runs draw again, while a new size or new state first discards the built columns, because draw
 * reuses any that are still there. Taps leave as INFO for a tier's marker and REWARD for a tile or
 * lane button.
 */
#include "client/ui/menu/screen/pass/BattlePassRoad.h"

#include "client/manager/pass/BattlePassManager.h"
#include "client/stage/Assets.h"
#include "client/stage/Canvas.h"
#include "client/ui/menu/reward/BattlePassStatusIcon.h"
#include "client/ui/menu/screen/pass/BattlePassTile.h"
#include "client/ui/menu/screen/pass/PassTexts.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/StyleNames.h"
#include "client/util/StringUtil.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"

#include <algorithm>
#include <cmath>

namespace brannoc {
namespace {

using BattlePassView::t;

constexpr double COLUMN = 236;
constexpr double CONTENT_PADDING_LEFT = 20;
constexpr double CONTENT_PADDING_RIGHT = 40;
constexpr double ROAD_HEIGHT = 54;
constexpr double PREMIUM_SHARE = 0.6;
constexpr double LINE_THICKNESS = 4;
constexpr Color LINE_COLOR = 0x42C0E2;
constexpr Color PROGRESS_COLOR = 0x59E541;
constexpr double STATUS_SIZE = 26;
constexpr double TAB_OVERHANG = 5;
/// From the column's left edge to its first tile.
constexpr double TILE_INSET = 5;
/// A lane with more is shown as one button.
constexpr std::size_t MAX_TILES = 2;

// A season must be held, as the pointer is followed unchecked; draw tests for one before it builds
// columns.
const PassState& season() {
    return *BattlePassManager::instance().season();
}

// Tiers count from 1, so tier 1 is road[0]. A tier outside the road makes at() throw.
const PassTier& tierOf(int tier) {
    return season().road.at(static_cast<std::size_t>(tier - 1));
}

}  // namespace

void BattlePassRoad::initialize() {
    _scroll = addChild(make<ScrollContainer>());
    _scroll->setVerticalScrollPolicy(ScrollPolicy::Off);
    _scroll->setSnapScrollPositionsToPixels(true);
    // An invisible quad as wide as the whole road. It gives the content its full width for
    // scrolling, though only a few columns exist at a time.
    _extent = _scroll->addChild(make<Quad>(1, 1, COLOR_BLACK, 0));
    listen(*_scroll, SCROLL, [this] {
        draw();
        dispatch(SCROLL);
    });
    _tabs = addChild(make<Sprite>());
    _tabs->setTouchable(false);
}

void BattlePassRoad::resize(double viewWidth, double viewHeight) {
    _view = {std::max(1.0, viewWidth), std::max(1.0, viewHeight)};
    _scroll->setSize(_view.width, _view.height);
    // Columns have the lane heights built into them, so none can be kept when the view changes.
    discardColumns();
    draw();
    placeTabs();
}

// The premium height is rounded and the free lane takes what is left, so the two always fill the
// usable height. A view 554 high leaves 500: premium gets 0 to 300, the road 300 to 354, and free
// 354 to 554.
std::array<BattlePassRoad::Lane, 2> BattlePassRoad::laneLayout() const {
    const double usable = std::max(2.0, _view.height - ROAD_HEIGHT);
    const double premium = std::round(usable * PREMIUM_SHARE);
    return {Lane{PassTrack::Premium, 0, premium}, Lane{PassTrack::Free, premium + ROAD_HEIGHT, usable - premium}};
}

void BattlePassRoad::placeTabs() {
    _tabs->disposeChildren();
    for (const Lane& lane : laneLayout()) {
        const bool premium = lane.track == PassTrack::Premium;
        const auto tab = _tabs->addChild(make<Sprite>());
        const auto back =
            tab->addChild(make<Image>(keshTexture(premium ? "battle_pass_tab_premium" : "battle_pass_tab_free")));
        const double margin = back->width() / 2;
        // The box is laid out lying down, its width taken from the tab's height and its height
        // from the tab's width. The quarter turn about its origin then makes it read upwards,
        // which is why it is placed at the lower end of the tab.
        const auto caption = tab->addChild(make<TextBox>(
            back->height() - 2 * margin, back->width(), toUpper(t(premium ? "battle_pass_premium" : "free")),
            TextBoxFormat::title(22).centered().singleLine().shrinkTo(12)));
        caption->setVerticalAlign(VAlign::Center);
        caption->setRotation(-std::numbers::pi / 2);
        caption->setY(back->height() - margin);
        // Tabs shrink to fit a low lane but are never enlarged.
        const double scale = std::min(1.0, lane.height / back->height());
        tab->setScale(scale);
        tab->setPosition(_view.width + TAB_OVERHANG - back->width() * scale,
                         lane.y + (lane.height - back->height() * scale) / 2);
    }
}

void BattlePassRoad::updateState() {
    discardColumns();
    _currencyMaximums = {};
    // Holds each column's left edge and, last, the right edge of the final column, so it has one
    // entry more than there are tiers. A single column followed by a wide one gives 20, 256, 728.
    _columnOffsets = {CONTENT_PADDING_LEFT};
    for (const PassTier& tier : season().road) {
        for (const PassTrack track : {PassTrack::Free, PassTrack::Premium}) {
            for (const RewardItem& reward : tier.lane(track))
                _currencyMaximums.include(reward);
        }
        // Only a lane with exactly two rewards needs the double width. Three or more become one
        // button, which fits a single column.
        const bool wide = tier.free.size() == MAX_TILES || tier.premium.size() == MAX_TILES;
        _columnOffsets.push_back(_columnOffsets.back() + (wide ? 2 : 1) * COLUMN);
    }

    const int earned = season().earnedTier;
    const auto [within, needed] = season().progress();
    const double from = earned > 0 ? centerOf(earned) : CONTENT_PADDING_LEFT;
    // The green line runs from the centre of the last earned tier towards the next. With centres
    // at 138 and 492, 50 of 100 XP ends it at 315. When nothing is needed it stays at the earned
    // tier, which avoids both a division by zero and a tier past the end.
    _progressPosition =
        needed > 0 ? std::lerp(from, centerOf(earned + 1), static_cast<double>(within) / static_cast<double>(needed))
                   : from;

    _extent->setWidth(_columnOffsets.back() + CONTENT_PADDING_RIGHT);
    _scroll->content().invalidate();
    // The exchange yields the id seen before, so the road jumps to the earned tier only when the
    // season is new to it. Later updates leave the player's scroll position alone. Subtracting x()
    // turns the design's centre into the road's own coordinates.
    if (std::exchange(_seasonId, season().seasonId) != season().seasonId)
        _scroll->setHorizontalScrollPosition(centerOf(std::max(1, earned)) - (DESIGN_CENTER.x - x()));
    draw();
}

// Takes tiers from 1 to the road's length, since it needs both edges of the column.
double BattlePassRoad::centerOf(int tier) const {
    const auto index = static_cast<std::size_t>(tier);
    return (_columnOffsets.at(index - 1) + _columnOffsets.at(index)) / 2;
}

// Counts the edges at or left of x. With edges 20, 256 and 728, x = 300 gives tier 2, x = 10 gives
// 0 and x = 800 gives 3, one past the last tier; draw clamps such results to the road.
int BattlePassRoad::tierAt(double x) const {
    return static_cast<int>(std::ranges::upper_bound(_columnOffsets, x) - _columnOffsets.begin());
}

void BattlePassRoad::discardColumns() {
    // The map is emptied before the first column is disposed of, so _columns never holds a
    // disposed one meanwhile.
    for (const auto& [tier, column] : std::exchange(_columns, {}))
        column->dispose();
}

void BattlePassRoad::draw() {
    const PassState* held = BattlePassManager::instance().season();
    // A resize or scroll can come before updateState has measured the season now held. Offsets
    // that don't match its length would give wrong columns or make at() throw.
    if (!held || held->road.size() + 1 != _columnOffsets.size())
        return;
    const double left = _scroll->horizontalScrollPosition();
    // One more column on either side of the view is kept ready.
    const int first = std::max(1, tierAt(left) - 1);
    const int last = std::min(static_cast<int>(held->road.size()), tierAt(left + _view.width) + 1);
    std::erase_if(_columns, [&](const auto& entry) {
        const bool outside = entry.first < first || entry.first > last;
        if (outside)
            entry.second->dispose();
        return outside;
    });
    for (int tier = first; tier <= last; ++tier) {
        if (!_columns.contains(tier))
            _columns[tier] = _scroll->addChild(buildColumn(tier));
    }
}

Ref<Sprite> BattlePassRoad::buildColumn(int tier) {
    const double left = _columnOffsets.at(static_cast<std::size_t>(tier - 1));
    // Twice the distance from the left edge to the centre is the full width: 2 * (492 - 256) = 472
    // for a wide column.
    const double width = 2 * (centerOf(tier) - left);
    auto column = make<Sprite>();
    column->setX(left);

    const double lineY = laneLayout()[0].height + (ROAD_HEIGHT - LINE_THICKNESS) / 2;
    // The line stops at the last tier's centre, where its marker stands, instead of running on to
    // the column's edge.
    const double lineWidth = tier == std::ssize(season().road) ? width / 2 : width;
    column->addChild(make<Quad>(lineWidth, LINE_THICKNESS, LINE_COLOR))->setY(lineY);
    // Each column draws its own share of the progress, laid over the blue line. With the left edge
    // at 256 and progress at 315 it is 59 long; columns wholly passed are filled to lineWidth.
    if (_progressPosition > left)
        column->addChild(make<Quad>(std::min(lineWidth, _progressPosition - left), LINE_THICKNESS, PROGRESS_COLOR))
            ->setY(lineY);
    addMarker(*column, tier, width);
    for (const Lane& lane : laneLayout())
        tierOf(tier).lane(lane.track).size() > MAX_TILES ? addLaneButton(*column, tier, lane, width)
                                                         : addTrack(*column, tier, lane, width);
    return column;
}

void BattlePassRoad::addMarker(Sprite& column, int tier, double width) {
    const bool earned = tier <= season().earnedTier;
    const auto marker = column.addChild(make<Sprite>());
    const auto back = marker->addChild(
        make<Image>(keshTexture(earned ? "battle_pass_tier_marker_reached" : "battle_pass_tier_marker_default")));
    const double middle = back->height() / 2;
    marker->setName(concat("pass_marker_", tier));
    marker->setPosition((width - back->width()) / 2, laneLayout()[0].height + ROAD_HEIGHT / 2 - middle);
    marker
        ->addChild(make<TextBox>(Rect{5, 0, 38, back->height()}, StringUtil::getLocalDigits(tier),
                                 TextBoxFormat::title(20).centered().singleLine()))
        ->centerGlyphsVertically(middle);
    marker->addChild(make<BattlePassStatusIcon>(earned ? RewardStatus::Unlocked : RewardStatus::Locked, STATUS_SIZE))
        ->setPosition(49, middle - STATUS_SIZE / 2);

    const std::string standing = earned ? t("battle_pass_progress", {{"tier", season().earnedTier},
                                                                     {"total", season().road.size()},
                                                                     {"xp", season().xp},
                                                                     {"max", season().totalXp}})
                                        : t("battle_pass_unearned");
    listen(*marker, TAPPED,
           [this, info = PassInfo{concat(t("battle_pass_tier", {{"tier", tier}}), "\n", standing), marker.get()}] {
               dispatch(INFO, info);
           });
}

void BattlePassRoad::addTrack(Sprite& column, int tier, const Lane& lane, double width) {
    const auto count = static_cast<int>(tierOf(tier).lane(lane.track).size());
    // Tiles share the lane evenly: two in a column 472 wide get steps of 227 and are 223 wide, at
    // x = 5 and x = 232. A lone tile in a wide column spans it, and an empty lane adds none.
    const double step = (width - 18) / count;
    const double artScale = std::clamp((_view.height - ROAD_HEIGHT) / (HEIGHT - ROAD_HEIGHT), 0.0, 1.0);
    for (int index = 0; index < count; ++index) {
        const PassPlace place{tier, lane.track, index};
        const auto tile = column.addChild(make<BattlePassTile>(
            place, BattlePassTile::Look{{step - 4, lane.height - 6}, artScale, _currencyMaximums}));
        tile->setPosition(TILE_INSET + index * step, lane.y);
        listen(*tile, TRIGGERED, [this, tap = PassTap{place, tile.get()}] { dispatch(REWARD, tap); });
    }
}

void BattlePassRoad::addLaneButton(Sprite& column, int tier, const Lane& lane, double width) {
    const RewardStatus status = pass::laneStatus(tier, lane.track);
    const auto button = column.addChild(
        BattlePassView::button(t("battle_pass_parts", static_cast<double>(tierOf(tier).lane(lane.track).size()),
                                 {{"count", tierOf(tier).lane(lane.track).size()}}),
                               width - 16, {}, lane.track == PassTrack::Premium));
    button->setName(concat("pass_lane_", tier));
    button->setPosition(0, lane.y + (lane.height - button->height()) / 2);
    // A claimable lane swaps the count for the claim label and can't be pressed while the manager
    // is busy. That state is fixed when the column is built, so it changes only with a rebuild.
    if (status == RewardStatus::Claimable) {
        button->setLabel(t("battle_pass_claim"));
        button->setStyleName(styles::POSITIVE_BUTTON);
        button->setEnabled(!BattlePassManager::instance().busy());
    }
    if (status != RewardStatus::Locked && status != RewardStatus::Syncing) {
        const auto badge = button->addChild(make<BattlePassStatusIcon>(status));
        badge->setPosition(button->width() - 4 - badge->width(), 2);
    }
    // The place names no tile index, as the tap stands for the lane as a whole.
    listen(*button, TRIGGERED,
           [this, tap = PassTap{{tier, lane.track}, button.get(), true}] { dispatch(REWARD, tap); });
}

}  // namespace brannoc
