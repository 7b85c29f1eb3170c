#pragma once

/// Anything that has a place in the display tree.

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Loop.h"
#include "platform/core/Object.h"
#include "platform/display/Filter.h"
#include "platform/display/Geometry.h"
#include "platform/display/Touch.h"

namespace brannoc {

class Painter;
class Sprite;
struct DisplayEffects;

/// Raised by an object, and then by each of its descendants, once it is on the stage and once it is off it.
inline constexpr EventType<> ADDED_TO_STAGE{"addedToStage"};
inline constexpr EventType<> REMOVED_FROM_STAGE{"removedFromStage"};
/// Raised by an object that has left its parent.
inline constexpr EventType<> REMOVED{"removed"};

/// Disposing an object takes it off its parent. It also raises ENTER_FRAME, while it is on the stage.
class DisplayObject : public Object {
public:
    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    // The pivot, in local units, is the point that lies at the position and about which the object scales and turns.
    double x() const { return _position.x; }
    double y() const { return _position.y; }
    Point position() const { return _position; }
    void setX(double x) { _position.x = x; }
    void setY(double y) { _position.y = y; }
    void setPosition(double x, double y) { _position = {x, y}; }
    void setPosition(Point position) { _position = position; }
    void moveBy(double dx, double dy) { _position = _position + Point(dx, dy); }

    double pivotX() const { return _pivot.x; }
    double pivotY() const { return _pivot.y; }
    void setPivotX(double x) { _pivot.x = x; }
    void setPivotY(double y) { _pivot.y = y; }
    void setPivot(double x, double y) { _pivot = {x, y}; }
    /// Puts the pivot on the local bounds as they are now.
    void alignPivot(HAlign horizontal = HAlign::Center, VAlign vertical = VAlign::Center);

    /// A negative scale mirrors.
    double scaleX() const { return _scale.x; }
    double scaleY() const { return _scale.y; }
    double scale() const { return _scale.x; }
    void setScaleX(double scale) { _scale.x = scale; }
    void setScaleY(double scale) { _scale.y = scale; }
    void setScale(double scale) { _scale = {scale, scale}; }
    void setScale(double x, double y) { _scale = {x, y}; }
    /// Scales both axes alike, up or down, to the largest size that fits the box.
    void scaleToFit(double width, double height);

    /// Radians, clockwise.
    double rotation() const { return _rotation; }
    void setRotation(double radians);

    /// From local units to the parent's.
    Matrix transform() const;
    /// Takes position, scale and rotation from a matrix, and clears the pivot.
    void setTransform(const Matrix& matrix);
    /// From local units to those of any other object; null is the stage.
    Matrix transformTo(const DisplayObject* space) const;
    Point localToGlobal(Point point = {}) const;
    Point globalToLocal(Point point) const;
    Point localTo(const DisplayObject& space, Point point = {}) const;

    /// What the object covers in its own units.
    virtual Rect localBounds() const { return {}; }
    /// In the parent's units.
    Rect bounds() const;
    Rect boundsIn(const DisplayObject& space) const;
    Rect stageBounds() const;

    /// The size in the parent's units. Setting it changes the scale, and keeps a mirror image mirrored.
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    void setSize(double width, double height);

    double alpha() const { return _alpha; }
    /// Clamped to 0..1. A transparent object still takes touches.
    void setAlpha(double alpha);
    bool isVisible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }
    /// On the stage and visible, as are all of its ancestors.
    bool isShown() const;

    BlendMode blendMode() const { return _blendMode; }
    void setBlendMode(BlendMode mode) { _blendMode = mode; }
    Filter filter() const;
    void setFilter(Filter filter);
    /// Only what lies inside this rectangle, in local units, is drawn and touched.
    std::optional<Rect> clipRect() const;
    void setClipRect(std::optional<Rect> rect);
    /// Shows the object only where the mask is opaque; a `Quad` is the cheapest. The mask itself is not drawn.
    /// It stands in this object's units, unless it has a parent of its own.
    DisplayObject* mask() const;
    void setMask(Ref<DisplayObject> mask);
    bool isMask() const { return _maskUses > 0; }

    /// When false, touches pass through the object and its descendants.
    bool isTouchable() const { return _touchable; }
    void setTouchable(bool touchable) { _touchable = touchable; }
    /// Shown and touchable, as are all of its ancestors.
    bool canBeTouched() const;
    bool usesHandCursor() const { return _usesHandCursor; }
    void setUsesHandCursor(bool uses) { _usesHandCursor = uses; }
    /// Shown only for a few seconds, and moving all the while, as a screen between two scenes is: no frame that draws
    /// it is worth holding a picture of its beginning for (`Painter::holdBackdrop`).
    bool isFleeting() const { return _fleeting; }
    void setFleeting(bool fleeting) { _fleeting = fleeting; }
    /// The object that a touch at a local point would land on, heeding visibility, touchability, clip and mask.
    DisplayObject* pick(Point point);
    /// The shape of the object for `pick`: by default its bounds.
    virtual DisplayObject* hitTest(Point point);

    Sprite* parent() const { return _parent; }
    bool isOnStage() const { return _onStage; }
    /// The object lives on only if someone else holds it.
    void removeFromParent();
    /// Whether `other` is this object or one of its descendants.
    bool contains(const DisplayObject* other) const;
    /// The nearest ancestor of a type.
    template <class T>
    T* findAncestor() const {
        for (DisplayObject* above = parentObject(); above; above = above->parentObject()) {
            if (auto* found = dynamic_cast<T*>(above))
                return found;
        }
        return nullptr;
    }

    /// Draws the object in its local units, anew for each frame. It must not change the tree.
    virtual void paint(Painter& /*painter*/) {}
    /// For objects that move by themselves, such as clips and particles: leaves the animation clock.
    virtual void stopAnimating() {}

protected:
    DisplayObject();
    ~DisplayObject() override;

    /// These run just before the event of the same name.
    virtual void onAddedToStage() {}
    virtual void onRemovedFromStage() {}

    void releaseResources() override;
    EventDispatcher* eventParent() const override;
    void onListenerAdded(EventKey key) override;

private:
    friend class Painter;
    friend class Sprite;
    friend class Stage;

    DisplayObject* parentObject() const;
    DisplayEffects& effects();
    /// From the mask's units to this object's.
    Matrix maskTransform() const;
    /// Tells the object, and its descendants, if it has come onto the stage or left it.
    virtual void updateOnStage();
    void relayFrame(double seconds);

    Point _position;
    Point _pivot;
    Point _scale{1, 1};
    /// The cosine and sine of the rotation.
    Point _heading{1, 0};
    double _rotation = 0;
    double _alpha = 1;
    bool _visible = true;
    bool _touchable = true;
    bool _usesHandCursor = false;
    bool _fleeting = false;
    bool _onStage = false;
    BlendMode _blendMode = BlendMode::Inherit;
    int _maskUses = 0;
    Sprite* _parent = nullptr;
    std::unique_ptr<DisplayEffects> _effects;
    std::string _name;
};

/// A display object whose pixels are all multiplied by one colour.
class Tinted : public DisplayObject {
public:
    Color color() const { return _color; }
    virtual void setColor(Color color) { _color = color; }

private:
    Color _color = COLOR_WHITE;
};

}  // namespace brannoc
