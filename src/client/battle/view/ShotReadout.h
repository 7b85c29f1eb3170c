#pragma once

/// What the player reads the next aim by: where their last shot came down, whether it fell short of its target or
/// flew past it, and a word where two shots met in the air and put each other out, or where a shield swallowed it or
/// the side of the field took it out of play just short of a tank.

#include <functional>
#include <optional>

#include "platform/display/Geometry.h"
#include "platform/display/Sprite.h"

namespace brannoc {

class Image;
class TextBox;

enum class Miss {
    Close,
    Short,
    Long,
    /// Short at full power: only driving closer helps.
    OutOfReach,
};

/// What ended a shot at a tank before it hit.
enum class Stop {
    Shield,
    /// The side of the field, beyond which a tank at the edge stands in part.
    FieldSide,
};

/// Along the line from the shooter to its target. `power` is the shot's, from 0 to 1. A shot that `leftField` through a
/// side beyond its target flew past it, however near to it that side stands.
Miss readMiss(double shooterX, double targetX, double landedX, double power, bool leftField = false);

class ShotReadout {
public:
    static constexpr double WORD_SECONDS = 1.8;

    /// The marks and words go into `layer`, which shares the field's units.
    explicit ShotReadout(Sprite& layer) : _layer(layer) {}

    /// The stage's y under what the screen shows at its top over the field, none while it shows nothing there: a word
    /// of a shot high in the air stands below it for all of its life, where both can be read.
    void keepBelow(std::function<std::optional<double>()> hudBottom) { _hudBottom = std::move(hudBottom); }

    /// The mark stays until the next shot; the word goes by itself.
    void showMiss(Point landed, Miss miss);
    /// A shot that was on its way to a tank: it leaves no mark of a landing, which would read as a hit or a miss.
    void showStopped(Point at, Stop stop);
    void showCollision(Point at);
    /// A new shot flies: the old mark would mislead.
    void clear();

private:
    Weak<TextBox> say(const std::string& text, Point at, Color color);

    /// The layer's y that a word's top stays below.
    double wordsTop() const;

    Sprite& _layer;
    std::function<std::optional<double>()> _hudBottom;
    Weak<Image> _mark;
    Weak<TextBox> _collisionWord;
    Point _lastCollision;
};

}  // namespace brannoc
