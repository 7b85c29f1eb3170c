/*
 * Keeps an invisible-to-touch point on an edge of one object while a second object sets its place
 * along that edge. The position is worked out anew on every frame, so it follows both as they move
 * or change size.
 */
#include "client/ui/general/PointerSpot.h"

namespace brannoc {

PointerSpot::PointerSpot(std::string name, DisplayObject& column, DisplayObject& row, Edge edge, double inset,
                         double across)
    : _column(&column), _row(&row), _edge(edge), _inset(inset), _across(across) {
    setName(std::move(name));
    setTouchable(false);
    listen(*this, ENTER_FRAME, &PointerSpot::follow);
}

// Swaps left and right only; a second call undoes the first.
void PointerSpot::mirror() {
    _mirrored = !_mirrored;
    if (_edge == Edge::Left || _edge == Edge::Right)
        _edge = _edge == Edge::Left ? Edge::Right : Edge::Left;
}

void PointerSpot::follow() {
    const DisplayObject* const space = parent();
    if (!_column || !_row || !space)
        return;
    // Both rectangles are taken in the parent's space, the one setPosition uses.
    const Rect across = _column->boundsIn(*space);
    const Rect along = _row->boundsIn(*space);
    switch (_edge) {
        // A column at x 100, 80 wide, with a share of 0.25 gives x 120; a row at y 300 with an
        // inset of 10 gives y 310.
        case Edge::Top: setPosition(across.x + across.width * _across, along.y + _inset); break;
        case Edge::Bottom: setPosition(across.x + across.width * _across, along.bottom() - _inset); break;
        case Edge::Left: setPosition(along.x + _inset, across.y + across.height * _across); break;
        case Edge::Right: setPosition(along.right() - _inset, across.y + across.height * _across); break;
    }
}

}  // namespace brannoc
