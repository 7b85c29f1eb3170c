#include "client/ui/menu/screen/leaderboard/LeaderboardScreen.h"

#include "client/stage/Assets.h"
#include "client/stage/Canvas.h"
#include "client/ui/menu/screen/ViewportShades.h"
#include "client/ui/menu/screen/leaderboard/LeaderboardEntry.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/Image.h"

#include <algorithm>

namespace brannoc {
namespace {

constexpr double HEADER_BAND = 170;
constexpr double ROW_GAP = 5;
constexpr Insets BOARD_PADDING{.top = 10, .right = 80, .bottom = 100, .left = 80};
constexpr Rect BOARD_GRID{2, 30, 59, 4};

}  // namespace

void LeaderboardScreen::setUp() {
    _header = addChild(make<Sprite>());
}

void LeaderboardScreen::onDispose() {
    _profiles.close();
}

void LeaderboardScreen::addBoard() {
    _board = addChildAt(
        make<ScrollContainer>(VerticalLayout{.gap = ROW_GAP, .padding = BOARD_PADDING, .hAlign = HAlign::Center}), 0);
    _board->setBackgroundSkin(make<Image>(keshTexture("leaderboard_bg"), BOARD_GRID));
    _board->setHorizontalScrollPolicy(ScrollPolicy::Off);
    _board->setScrollBarMode(ScrollBarMode::None);
    _board->setSnapScrollPositionsToPixels(true);

    _frame = addChildAt(make<Image>(keshTexture("leaderboard_fg"), BOARD_GRID), 1);
    _frame->setName("viewport_leaderboard_frame");
    _frame->setTouchable(false);
    addViewportShades(*this);
    childByName(TOP_SHADE)->dispose();
}

void LeaderboardScreen::addEntry(const Ref<LeaderboardEntry>& entry) {
    _board->addChild(entry);
    listen(*entry, PROFILE_TRIGGERED, [this, tag = entry->targetPlayerTag()] { _profiles.open(tag); });
}

void LeaderboardScreen::resizeViewport() {
    const Rect visible = visibleCanvas();
    _header->setPosition(visible.x + HEADER_MARGIN, visible.y + HEADER_Y);
    if (!_board)
        return;
    for (DisplayObject* const layer : std::initializer_list<DisplayObject*>{_board, _frame}) {
        layer->setPosition(visible.x, visible.y + HEADER_BAND);
        layer->setSize(visible.width, std::max(1.0, visible.height - HEADER_BAND));
    }
    fitRowsToViewport(*_board, BOARD_PADDING.left);
}

}  // namespace brannoc
