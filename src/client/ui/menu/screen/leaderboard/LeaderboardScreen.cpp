/*
 * Lists player rows on a scrolling board below a header, and fits both to the visible area. The
 * header exists from setup, but the board only once addBoard has been called, which has to come
 * before any addEntry. Adding a row neither arranges nor scales it; that happens in
 * resizeViewport, which goes over all the board's rows. A tap on a row comes back as an event and
 * opens the profile for that row's tag.
 */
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

constexpr double ROW_GAP = 5;
constexpr Insets BOARD_PADDING{.top = 10, .right = 80, .bottom = 100, .left = 80};
constexpr Rect BOARD_GRID{2, 30, 59, 4};
/// What the board leaves on each side of its rows on an upright screen, where they are narrower.
constexpr double UPRIGHT_SIDE = 20;

}  // namespace

void LeaderboardScreen::setUp() {
    _header = addChild(make<Sprite>());
}

void LeaderboardScreen::onDispose() {
    _profiles.close();
}

void LeaderboardScreen::addBoard() {
    // The board goes in at the very back and the frame right above it, so the header added during
    // setup stays in front of both. The frame covers the board and is therefore not touchable, or
    // it would take the board's touches.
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
    // The shades have to be added first, since this one is looked up by name among them.
    childByName(TOP_SHADE)->dispose();
}

void LeaderboardScreen::addEntry(const Ref<LeaderboardEntry>& entry) {
    _board->addChild(entry);
    // The tag is copied into the handler, which therefore doesn't depend on the row's own string.
    listen(*entry, PROFILE_TRIGGERED, [this, tag = entry->targetPlayerTag()] { _profiles.open(tag); });
}

void LeaderboardScreen::resizeViewport() {
    // On an upright screen the header and the rows are as large on the screen as on the screen held sideways, and the
    // rows take their narrower arrangement, which fits the screen's width at that size.
    const Rect visible = visibleCanvas();
    const bool upright = isUpright();
    const double scale = uprightScale();
    _header->setScale(scale);
    _header->setPosition(visible.x + HEADER_MARGIN * scale, visible.y + HEADER_Y * scale);
    // A resize before addBoard places the header alone.
    if (!_board)
        return;
    const double band = headerBand() * scale;
    for (DisplayObject* const layer : std::initializer_list<DisplayObject*>{_board, _frame}) {
        layer->setPosition(visible.x, visible.y + band);
        // The height stays at least 1 even where the band is taller than the visible area.
        layer->setSize(visible.width, std::max(1.0, visible.height - band));
    }
    const Insets padding = upright ? Insets{.top = BOARD_PADDING.top * scale,
                                            .right = UPRIGHT_SIDE * scale,
                                            .bottom = BOARD_PADDING.bottom * scale,
                                            .left = UPRIGHT_SIDE * scale}
                                   : BOARD_PADDING;
    // The layout is edited only when the padding really changes, as when the screen is turned.
    if (std::get<VerticalLayout>(_board->layout()).padding != padding)
        _board->editLayout<VerticalLayout>().padding = padding;
    for (DisplayObject* const row : _board->children()) {
        // Children that are not player rows are skipped here, though they are scaled below like
        // the rest.
        if (auto* const entry = dynamic_cast<LeaderboardEntry*>(row))
            entry->arrange(upright);
    }
    // Rows are arranged before they are fitted or scaled, because arranging changes their width
    // between 960 and 640.
    if (!upright)
        return fitRowsToViewport(*_board, BOARD_PADDING.left);
    for (DisplayObject* const row : _board->children())
        row->setScale(scale);
    _board->content().invalidate();
    _board->invalidate();
}

}  // namespace brannoc
