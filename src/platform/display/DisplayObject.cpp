/*
 * Builds an object's matrix from its position, pivot, scale and rotation, and follows parent links
 * to convert between the units of any two objects. Bounds and touch picking rest on these
 * matrices. Clip, mask and filter live in a record made when one is first set, and a mask also
 * counts the objects that use it. Being on the stage is a stored flag that `updateOnStage` copies
 * from the parent, raising events only when it changes.
 */
#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Runtime.h"
#include "platform/display/DisplayEffects.h"
#include "platform/display/Sprite.h"

namespace brannoc {
namespace {

/// The scale that turns a natural length into the wanted one, with the sign of the current scale.
double scaleFor(double wanted, double natural, double current) {
    // A natural length of 0 keeps the current scale instead of dividing by it. Wanted 50, natural
    // 100 and current -2 give -0.5; a wanted 0 gives -0.0, whose sign still keeps the mirroring
    // for a later size.
    return natural > 0 ? std::copysign(1.0, current) * wanted / natural : current;
}

}  // namespace

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

void DisplayObject::alignPivot(HAlign horizontal, VAlign vertical) {
    const Rect box = localBounds();
    _pivot = {horizontal == HAlign::Left    ? box.x
              : horizontal == HAlign::Right ? box.right()
                                            : box.center().x,
              vertical == VAlign::Top      ? box.y
              : vertical == VAlign::Bottom ? box.bottom()
                                           : box.center().y};
}

void DisplayObject::scaleToFit(double width, double height) {
    const Rect box = localBounds();
    if (box.isEmpty())
        return;
    // The smaller ratio lets both sides fit: a 200 by 100 box in 100 by 100 gets 0.5, not 1.
    const double factor = std::min(width / box.width, height / box.height);
    _scale = {std::copysign(factor, _scale.x), std::copysign(factor, _scale.y)};
}

void DisplayObject::setRotation(double radians) {
    _rotation = radians;
    // Kept in step with the angle here, so that `transform` needs no trigonometry on each call.
    _heading = {std::cos(radians), std::sin(radians)};
}

Matrix DisplayObject::transform() const {
    Matrix matrix{_heading.x * _scale.x, _heading.y * _scale.x, -_heading.y * _scale.y, _heading.x * _scale.y};
    // The matrix has no offset yet, so this finds where the pivot lands and shifts it onto the
    // position. With position 100, pivot 10 and scale 2 on an unturned axis, the origin is 80, and
    // 80 + 10 * 2 is 100 again.
    const Point origin = _position - matrix.apply(_pivot);
    matrix.tx = origin.x;
    matrix.ty = origin.y;
    return matrix;
}

void DisplayObject::setTransform(const Matrix& matrix) {
    // A mirror image is read as a negative x scale, which leaves an upright one unturned.
    const double mirror = matrix.determinant() < 0 ? -1 : 1;
    _position = {matrix.tx, matrix.ty};
    _pivot = {};
    // The lengths of the two axes are the scales. The angle is read from the x axis alone, so any
    // skew in the matrix is lost.
    _scale = {mirror * std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d)};
    // Multiplying by `mirror` takes the flip out before the angle is read: a of -1 and b of 0 give
    // no rotation, where the raw values would give half a turn.
    setRotation(std::atan2(mirror * matrix.b, mirror * matrix.a));
}

Matrix DisplayObject::transformTo(const DisplayObject* space) const {
    // Going no higher than the common ancestor keeps this working under one that is scaled to nothing.
    const DisplayObject* common = this;
    Matrix up;
    // For a null space `contains` is false throughout, so the climb takes in every ancestor and
    // ends past the root. Objects in separate trees also end there, each having climbed to its own
    // root.
    for (; common && !common->contains(space); common = common->_parent)
        up = up.then(common->transform());
    Matrix down;
    for (; space && space != common; space = space->_parent)
        down = down.then(space->transform());
    // `down` leads from `space` up to the common ancestor, so its inverse goes the other way.
    return up.then(down.inverted());
}

Point DisplayObject::localToGlobal(Point point) const {
    return transformTo(nullptr).apply(point);
}

Point DisplayObject::globalToLocal(Point point) const {
    return transformTo(nullptr).inverted().apply(point);
}

Point DisplayObject::localTo(const DisplayObject& space, Point point) const {
    return transformTo(&space).apply(point);
}

Rect DisplayObject::bounds() const {
    const Rect local = localBounds();  // first, as measuring may move the pivot
    return transform().apply(local);
}

Rect DisplayObject::boundsIn(const DisplayObject& space) const {
    const Rect local = localBounds();
    return transformTo(&space).apply(local);
}

Rect DisplayObject::stageBounds() const {
    const Rect local = localBounds();
    return transformTo(nullptr).apply(local);
}

double DisplayObject::width() const {
    return bounds().width;
}

double DisplayObject::height() const {
    return bounds().height;
}

void DisplayObject::setWidth(double width) {
    // The local size ignores rotation, so the width is measured along the object's own x axis.
    _scale.x = scaleFor(width, localBounds().width, _scale.x);
}

void DisplayObject::setHeight(double height) {
    _scale.y = scaleFor(height, localBounds().height, _scale.y);
}

void DisplayObject::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

void DisplayObject::setAlpha(double alpha) {
    // NaN fails the comparison and becomes 0.
    _alpha = alpha > 0 ? std::min(alpha, 1.0) : 0;
}

bool DisplayObject::isShown() const {
    return _onStage && _visible && (!_parent || _parent->isShown());
}

bool DisplayObject::canBeTouched() const {
    return _onStage && _visible && _touchable && (!_parent || _parent->canBeTouched());
}

DisplayEffects& DisplayObject::effects() {
    // Only the setters come through here; the getters test `_effects` themselves, so asking never
    // allocates.
    if (!_effects)
        _effects = std::make_unique<DisplayEffects>();
    return *_effects;
}

Filter DisplayObject::filter() const {
    return _effects ? _effects->filter : Filter{};
}

void DisplayObject::setFilter(Filter filter) {
    effects().filter = filter;
    if (std::holds_alternative<std::monostate>(filter))
        _effects->filteredPage.reset();
}

std::optional<Rect> DisplayObject::clipRect() const {
    return _effects ? _effects->clipRect : std::nullopt;
}

void DisplayObject::setClipRect(std::optional<Rect> rect) {
    effects().clipRect = rect;
}

DisplayObject* DisplayObject::mask() const {
    // A disposed mask reads as none, though its reference stays until `setMask` replaces it.
    return _effects && _effects->mask && !_effects->mask->isDisposed() ? _effects->mask.get() : nullptr;
}

void DisplayObject::setMask(Ref<DisplayObject> mask) {
    if (mask)
        ++mask->_maskUses;
    // `old` keeps the previous mask alive until its count is lowered. Setting the same mask again
    // adds one and takes one, so its count holds.
    if (const auto old = std::exchange(effects().mask, std::move(mask)))
        --old->_maskUses;
}

Matrix DisplayObject::maskTransform() const {
    // Callers must first check that there is a mask. One without a parent already stands in this
    // object's units, so its own transform is enough.
    return mask()->_parent ? mask()->transformTo(this) : mask()->transform();
}

DisplayObject* DisplayObject::pick(Point point) {
    if (!_visible || !_touchable || isMask())
        return nullptr;
    if (const auto clip = clipRect(); clip && !clip->contains(point))
        return nullptr;
    // This asks `hitTest`, not `pick`, because `pick` refuses any object that serves as a mask.
    if (mask() && !mask()->hitTest(maskTransform().inverted().apply(point)))
        return nullptr;
    return hitTest(point);
}

DisplayObject* DisplayObject::hitTest(Point point) {
    return localBounds().contains(point) ? this : nullptr;
}

void DisplayObject::removeFromParent() {
    if (_parent)
        _parent->detach(*this);
}

bool DisplayObject::contains(const DisplayObject* other) const {
    while (other && other != this)
        other = other->_parent;
    return other != nullptr;
}

void DisplayObject::releaseResources() {
    removeFromParent();
    // The mask's use count must drop before the record goes, or the mask would go on counting as
    // one. The test avoids making a record only to clear it.
    if (_effects)
        setMask(nullptr);
    _effects.reset();
}

DisplayObject* DisplayObject::parentObject() const {
    return _parent;
}

EventDispatcher* DisplayObject::eventParent() const {
    return _parent;
}

void DisplayObject::updateOnStage() {
    const bool onStage = _parent && _parent->_onStage;
    if (onStage == _onStage)
        return;
    // Set before the hooks and events, so that they see the new state.
    _onStage = onStage;
    if (onStage) {
        onAddedToStage();
        // The hook may itself have taken the object off the stage, and then the event would be
        // untrue.
        if (_onStage)
            dispatch(ADDED_TO_STAGE);
        return;
    }
    // Leaving is part of teardown, which one failing listener must not stop half way.
    loop().runProtected([this] {
        onRemovedFromStage();
        dispatch(REMOVED_FROM_STAGE);
    });
}

void DisplayObject::onListenerAdded(EventKey key) {
    // The loop is listened to only once someone wants frames, so other objects cost nothing per
    // frame.
    if (key == ENTER_FRAME.key())
        listen(loop(), ENTER_FRAME, &DisplayObject::relayFrame);
}

void DisplayObject::relayFrame(double seconds) {
    // The loop's frames can still arrive while the object is off the stage, and are dropped here.
    if (_onStage)
        loop().runProtected([this, seconds] { dispatch(ENTER_FRAME, seconds); });
}

}  // namespace brannoc
