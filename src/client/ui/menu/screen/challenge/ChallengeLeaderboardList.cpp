/*
 * Shows a long ranking while keeping row objects only near the scroller's window. Scrolling or
 * resizing arms a frame listener; buildRows then drops distant rows, adds a few missing ones per
 * frame and removes the listener when nothing is left to build. Positions come from topOf alone,
 * so rows can be created in any order.
 */
#include "client/ui/menu/screen/challenge/ChallengeLeaderboardList.h"

#include "client/ui/menu/screen/challenge/ChallengeLeaderboardEntry.h"
#include "client/ui/text/TextBox.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/core/Loop.h"
#include "platform/core/Runtime.h"
#include "platform/display/Quad.h"

#include <algorithm>

namespace brannoc {
namespace {

constexpr double ROW_STEP = 56;
constexpr double ROW_HEIGHT = ChallengeLeaderboardEntry::HEIGHT;
constexpr double OWN_GAP = 40;
constexpr int ROWS_PER_FRAME = 2;
constexpr int FRAME_BUDGET_MS = 4;

}  // namespace

ChallengeLeaderboardList::ChallengeLeaderboardList(const ChallengeLeaderboard& board, int userID, double rowWidth,
                                                   ScrollContainer& scroller)
    : _entries(board.entries), _userID(userID), _rowWidth(rowWidth), _scroller(scroller) {
    // The player's own standing is added only if the board does not already list it. With 50 other
    // entries it gets index 50 and a gap before it; as the sole entry it needs no gap.
    if (!board.ownEntry || std::ranges::count(_entries, userID, &ChallengeStanding::userId) > 0)
        return;
    if (!_entries.empty())
        _ownIndex = static_cast<int>(_entries.size());
    _entries.push_back(*board.ownEntry);
}

// With 50 entries and an own row the height is 50 * 56 + 40 + 52 = 2892. An empty list would give
// -4, hence the minimum of 1.
void ChallengeLeaderboardList::initialize() {
    // It gives the scroller its range before the rows exist.
    const double height = std::max(1.0, topOf(static_cast<int>(_entries.size()) - 1) + ROW_HEIGHT);
    addChild(make<Quad>(_rowWidth, height, COLOR_BLACK, 0))->setTouchable(false);
    if (_ownIndex) {
        const Rect gap(0, *_ownIndex * ROW_STEP, _rowWidth, OWN_GAP);
        addChild(make<TextBox>(gap, "…", TextBoxFormat::body(18).centered().singleLine()))->setTouchable(false);
    }
    listen(_scroller, SCROLL, &ChallengeLeaderboardList::arm);
    listen(_scroller, RESIZED, &ChallengeLeaderboardList::arm);
    arm();
}

void ChallengeLeaderboardList::arm() {
    listen(*this, ENTER_FRAME, &ChallengeLeaderboardList::buildRows);
}

void ChallengeLeaderboardList::buildRows() {
    // Rows are dropped at the same margin up to which they are built, so a row just built is not
    // discarded on the next pass.
    for (auto& [index, row] : _rows) {
        if (!isWithin(index, ROW_STEP))
            row.disposeAndReset();
    }
    std::erase_if(_rows, [](const auto& row) { return !row.second; });

    const std::int64_t startedAt = uptimeMs();
    int built = 0;
    // Visible rows come first, then those within one step of the window, ready for scrolling.
    for (const double margin : {0.0, ROW_STEP}) {
        for (int index = 0; index < std::ssize(_entries); ++index) {
            if (_rows.contains(index) || !isWithin(index, margin))
                continue;
            addRow(index);
            // The limits are checked after a row is added, so each frame makes progress even if
            // one row exceeds the 4 ms. Returning here leaves the listener in place for the next
            // frame.
            if (++built == ROWS_PER_FRAME || uptimeMs() - startedAt >= FRAME_BUDGET_MS)
                return;
        }
    }
    unlisten(*this, ENTER_FRAME);
}

void ChallengeLeaderboardList::addRow(int index) {
    const ChallengeStanding& entry = _entries[index];
    const auto row = addChild(make<ChallengeLeaderboardEntry>(entry, _rowWidth, entry.userId == _userID));
    row->setY(topOf(index));
    // Validating here makes the row's layout count toward the frame's time budget.
    row->validate();
    if (entry.userId > 0)
        listen(*row, TRIGGERED, [this, id = entry.userId] { dispatch(PROFILE_TRIGGERED, id); });
    _rows[index] = row;
}

double ChallengeLeaderboardList::topOf(int index) const {
    return index * ROW_STEP + (_ownIndex && index >= *_ownIndex ? OWN_GAP : 0);
}

bool ChallengeLeaderboardList::isWithin(int index, double margin) const {
    // The scroll position is converted to the list's own coordinates, as the list may start below
    // a heading. At scroll 560 and y 60 the window starts at 500: row 8 ends exactly there and is
    // outside, but a margin of 56 includes it.
    const double top = _scroller.verticalScrollPosition() - y();
    return topOf(index) + ROW_HEIGHT > top - margin && topOf(index) < top + _scroller.actualHeight() + margin;
}

}  // namespace brannoc
