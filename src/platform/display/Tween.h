#pragma once

/// Moves values over time: `tween(*marker, 0.25).fadeTo(1).ease(Ease::Out);`

#include <functional>
#include <memory>

#include "platform/display/Color.h"
#include "platform/display/Ease.h"
#include "platform/display/Geometry.h"

namespace brannoc {

class DisplayObject;
class Owner;

/// A handle, which may be kept or dropped. The tween runs on the animation clock from the next frame on, and ends with
/// its target. Start values are read when its delay is over.
class Tween {
public:
    using Callback = std::function<void()>;
    using Setter = std::function<void(double)>;
    struct State;

    Tween() = default;
    explicit Tween(std::weak_ptr<State> state) : _state(std::move(state)) {}

    // For a target that is a display object.
    Tween moveTo(double x, double y) const;
    Tween moveTo(Point position) const { return moveTo(position.x, position.y); }
    Tween xTo(double x) const;
    Tween yTo(double y) const;
    Tween scaleTo(double scale) const { return scaleTo(scale, scale); }
    Tween scaleTo(double x, double y) const;
    Tween scaleXTo(double scale) const;
    Tween scaleYTo(double scale) const;
    Tween rotateTo(double radians) const;
    Tween fadeTo(double alpha) const;
    Tween widthTo(double width) const;
    Tween heightTo(double height) const;
    /// For an image, quad or mesh.
    Tween tintTo(Color color) const;

    // For any target.
    Tween value(double from, double to, Setter set) const;
    Tween property(std::function<double()> get, double to, Setter set) const;
    /// The variable must live as long as the target.
    Tween field(double& variable, double to) const;
    Tween color(Color from, Color to, std::function<void(Color)> set) const;

    Tween ease(Ease curve) const;
    Tween ease(std::function<double(double)> curve) const;
    /// Before the first pass only.
    Tween delay(double seconds) const;
    /// The number of passes in all.
    Tween repeat(int passes) const;
    Tween forever() const;
    /// Every second pass runs backwards.
    Tween reverse() const;
    Tween repeatDelay(double seconds) const;

    Tween onStart(Callback callback) const;
    Tween onUpdate(Callback callback) const;
    Tween onRepeat(Callback callback) const;
    /// Not called when the tween is cancelled, its target ends or the clock is purged.
    Tween onComplete(Callback callback) const;
    /// Disposes the target, a display object, after `onComplete`.
    Tween thenDispose() const;
    /// A further tween of the same target, which starts when this one completes. Cancelling either ends both.
    Tween then(double seconds) const;

    /// Moves it on at once.
    Tween advance(double seconds) const;
    bool isActive() const;
    /// Leaves the values where they are.
    void cancel() const;

private:
    template <class Change>
    Tween edit(Change change) const;
    Tween displayProperty(double (DisplayObject::*get)() const, double to, void (DisplayObject::*set)(double)) const;

    std::weak_ptr<State> _state;
};

Tween tween(Owner& target, double seconds);
bool isTweening(const Owner& target);
void removeTweens(const Owner& target);
/// Removes the tweens of an object and of its descendants, and stops their clips, particles and skeletons.
void stopAnimations(DisplayObject& root);

}  // namespace brannoc
