// The physics of scrolling along one axis: dragging with elastic ends, coasting after a throw, gliding to a place.
#pragma once

#include <array>
#include <optional>

namespace brannoc {

class ScrollAxis {
public:
    static constexpr double SETTLE_SECONDS = 0.35;

    double position() const { return _position; }
    double max() const { return _max; }
    /// In units a second; 0 at rest.
    double velocity() const { return _velocity; }
    bool isDragging() const { return _motion == Motion::Dragging; }
    bool isMoving() const { return _motion != Motion::Resting; }
    /// Where the running glide ends, else the position.
    double destination() const;

    /// A resting position follows the range in when it shrinks.
    void setMax(double max);
    /// Above 0, every movement ends on a multiple of `size`.
    void setPageSize(double size) { _pageSize = size; }
    int page() const;

    /// Ends any movement; a drag goes on from there.
    void jumpTo(double position);
    void glideTo(double position, double seconds);
    /// Freezes in place, even beyond an end.
    void stop();
    /// Glides back into the range, or onto the nearest page, if it rests elsewhere.
    void settle(double seconds = SETTLE_SECONDS);

    void beginDrag();
    void dragBy(double distance);
    /// Throws with the speed of the last few frames.
    void endDrag();

    void advance(double seconds);

private:
    enum class Motion { Resting, Dragging, Coasting, Gliding };

    struct Glide {
        double from = 0;
        double to = 0;
        double seconds = 0;
        double elapsed = 0;
    };

    double clamped(double position) const;
    void sampleDrag(double seconds);
    void coast(double seconds);
    void glide(double seconds);

    Motion _motion = Motion::Resting;
    double _position = 0;
    double _max = 0;
    double _pageSize = 0;
    double _velocity = 0;
    /// Where the finger would have the content if the ends did not resist.
    double _dragged = 0;
    double _sampled = 0;
    /// The newest first.
    std::array<std::optional<double>, 4> _speeds;
    Glide _glide;
};

}  // namespace brannoc
