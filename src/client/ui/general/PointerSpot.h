#pragma once

/// Where a lesson's hand rests its fingertip on a control: on the edge of the control's picture, so that the hand lies
/// beside the control's words instead of over them. It follows the control as its layout changes.

#include "platform/display/Sprite.h"

namespace brannoc {

class PointerSpot final : public Sprite {
public:
    /// The edge of `row` on which the fingertip rests: at a button's end, the hand lies beside the button, clear of its
    /// word and of what stands above and below it.
    enum class Edge { Top, Bottom, Left, Right };
    static constexpr double INSET = 4;
    /// Across a picture that stands before a word: near its far edge, so that neither the finger nor its ripple reach
    /// the word.
    static constexpr double BEFORE_WORD = 0.1;

    /// Across, so far along `column` (the middle by default): along its width at the top or bottom, along its height at
    /// either end; along, `inset` inside that edge of `row` (outside it, when negative). Both are shown on the same
    /// stage. The default inset keeps a tap at the fingertip on the control.
    PointerSpot(std::string name, DisplayObject& column, DisplayObject& row, Edge edge, double inset = INSET,
                double across = 0.5);

    /// Moves the spot from one end of its row to the other, for a control that stands mirrored; a hand on it then
    /// points from that side.
    void mirror();
    /// Whether a hand on the spot points from the other side than its lesson has it.
    bool isMirrored() const { return _mirrored; }

    /// How large a hand on the spot is drawn, of its full size: a control that other words stand close to takes a
    /// smaller one, that keeps clear of them.
    void setHandScale(double scale) { _handScale = scale; }
    double handScale() const { return _handScale; }

private:
    void follow();

    Weak<DisplayObject> _column;
    Weak<DisplayObject> _row;
    Edge _edge;
    double _inset;
    double _across;
    bool _mirrored = false;
    double _handScale = 1;
};

}  // namespace brannoc
