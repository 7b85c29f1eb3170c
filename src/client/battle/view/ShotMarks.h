#pragma once

/// Where the shots are that fly out of sight, and where one that ended out of sight was last: a pointer stands at the
/// edge of the screen, turned toward the shot, and stays a moment after the shot is gone.

#include <vector>

#include "platform/display/Geometry.h"
#include "platform/display/Sprite.h"

namespace brannoc {

class BulletView;
class Image;

class ShotMarks {
public:
    static constexpr double LINGER_SECONDS = 1.2;

    /// The pointers go into `layer`, which shares the field's units.
    explicit ShotMarks(Sprite& layer) : _layer(layer) {}

    void track(const Ref<BulletView>& shot);
    /// Once a tick.
    void update();
    /// The edge of the screen, in the field's units.
    Rect sight() const;

private:
    struct Mark {
        Weak<BulletView> shot;
        Weak<Image> pointer;
        Point last;
        bool isOutOfSight = false;
    };

    void place(Image& pointer, Point shot, const Rect& sight) const;

    Sprite& _layer;
    std::vector<Mark> _marks;
};

}  // namespace brannoc
