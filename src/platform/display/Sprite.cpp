/*
 * Keeps all nodes in one list, back to front, cut into three bands whose sizes say where each
 * begins: back chrome, children, front chrome. `insert` and `unlink` are where the list, the band
 * sizes and the parent pointers change together. Calls about children go to the sprite that
 * `childHost` names, while painting, bounds and hit testing walk this sprite's own list. Listeners
 * can change the tree during a call, so several methods work on copies or check again afterwards.
 */
#include "platform/display/Sprite.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "platform/core/Runtime.h"
#include "platform/display/Painter.h"

namespace brannoc {

const Sprite& Sprite::host() const {
    return const_cast<Sprite*>(this)->childHost();
}

int Sprite::bandStart(Band band) const {
    // With band sizes 2, 3 and 1, the children start at 2 and the front chrome at 5.
    return std::accumulate(_bandSizes, _bandSizes + static_cast<int>(band), 0);
}

void Sprite::insert(DisplayObject* node, Band band, int index) {
    if (!node)
        throw std::invalid_argument("A missing object cannot be added to a sprite");
    if (node->contains(this))
        throw std::invalid_argument("A sprite cannot be added to itself or to its descendants");

    // Leaving the old parent can drop the last other reference, so this one keeps the node alive
    // until the end.
    const Ref<DisplayObject> held(node);
    const bool isNew = node->_parent != this;
    isNew ? node->removeFromParent() : void(unlink(*node));
    // The listeners of that removal may have disposed either of the two, or found the node another home.
    if (node->isDisposed() || hasEnded() || node->_parent)
        return;

    // The index counts within the band, after the node was taken out. Moving A to 2 among A, B, C
    // leaves B, C, and gives B, C, A.
    _nodes.insert(_nodes.begin() + bandStart(band) + std::clamp(index, 0, bandSize(band)), held);
    ++bandSize(band);
    node->_parent = this;
    if (band == Band::Children)
        onChildrenChanged();
    // A move within the same sprite raises no events.
    if (!isNew)
        return;
    if (band == Band::Children)
        dispatch(CHILD_ADDED, node);
    node->updateOnStage();
}

// The node must be in this list, and the caller must hold a reference: the erase drops the
// sprite's own, and the node is still written to after it.
Sprite::Band Sprite::unlink(DisplayObject& node) {
    // Lists are mostly emptied from the top.
    const auto found = std::find(_nodes.rbegin(), _nodes.rend(), &node).base() - 1;
    const auto index = found - _nodes.begin();
    // The band is read from the sizes before they change. With sizes 2, 3 and 1, index 4 is below
    // 5 and so among the children.
    const Band band = index < bandStart(Band::Children)      ? Band::BackChrome
                      : index < bandStart(Band::FrontChrome) ? Band::Children
                                                             : Band::FrontChrome;
    _nodes.erase(found);
    --bandSize(band);
    node._parent = nullptr;
    return band;
}

void Sprite::detach(DisplayObject& node) {
    if (unlink(node) == Band::Children && !isDisposed())
        onChildrenChanged();
    // The node already has no parent and has updated its place on stage when its REMOVED listeners
    // run.
    node.updateOnStage();
    loop().runProtected([&node] { node.dispatch(REMOVED); });
}

void Sprite::updateOnStage() {
    if (isOnStage() == (parent() && parent()->isOnStage()))
        return;
    // This sprite goes first, because each node compares itself with its parent's state. The copy
    // holds the nodes while listeners may change the list.
    DisplayObject::updateOnStage();
    for (const auto& node : std::vector(_nodes))
        node->updateOnStage();
}

void Sprite::releaseResources() {
    DisplayObject::releaseResources();
    while (!_nodes.empty()) {
        const Ref<DisplayObject> node = _nodes.back();
        node->dispose();
        if (node->_parent == this)
            detach(*node);  // its own disposal, still under way, is what disposed this sprite
    }
}

void Sprite::adoptInPlace(DisplayObject& child) {
    const Point pivot(child.pivotX(), child.pivotY());
    // Measured while the child still hangs in its old place, so it must come before `addChild`.
    const Matrix place = child.transformTo(&childHost());
    child.setTransform(place);
    child.setPivot(pivot.x, pivot.y);
    // The position is where the pivot lands in the new parent: a plain shift by (30, 40) with the
    // pivot at (5, 5) gives (35, 45).
    child.setPosition(place.apply(pivot));
    addChild(&child);
}

void Sprite::removeChild(DisplayObject* child) {
    if (childIndex(child) >= 0)
        child->removeFromParent();
}

void Sprite::removeChildren() {
    // `removeChild` looks each one up again, so a child that a listener has already taken away is
    // skipped.
    for (DisplayObject* child : children())
        removeChild(child);
}

void Sprite::disposeChildren() {
    for (DisplayObject* child : children())
        child->dispose();
}

int Sprite::numChildren() const {
    return host()._bandSizes[static_cast<int>(Band::Children)];
}

DisplayObject* Sprite::childAt(int index) const {
    return index >= 0 && index < numChildren() ? host()._nodes[host().bandStart(Band::Children) + index].get()
                                               : nullptr;
}

int Sprite::childIndex(const DisplayObject* child) const {
    const auto first = host()._nodes.begin() + host().bandStart(Band::Children);
    const auto index = static_cast<int>(std::find(first, host()._nodes.end(), child) - first);
    // The search runs on into the front chrome, so a hit there, or none at all, gives an index
    // past the children and becomes -1.
    return index < numChildren() ? index : -1;
}

void Sprite::setChildIndex(DisplayObject* child, int index) {
    if (childIndex(child) >= 0)
        addChildAt(child, index);
}

std::vector<DisplayObject*> Sprite::children() const {
    const auto first = host()._nodes.begin() + host().bandStart(Band::Children);
    return {first, first + numChildren()};
}

DisplayObject* Sprite::childByName(std::string_view name) const {
    for (DisplayObject* child : children()) {
        if (child->name() == name)
            return child;
    }
    return nullptr;
}

DisplayObject* Sprite::findChildIf(const std::function<bool(DisplayObject&)>& test) const {
    // Walks this sprite's own nodes, not those of `childHost`. The copy lets the test change the
    // tree.
    for (const auto& node : std::vector(_nodes)) {
        if (test(*node))
            return node;
        if (const auto* branch = dynamic_cast<const Sprite*>(node.get())) {
            if (DisplayObject* found = branch->findChildIf(test))
                return found;
        }
    }
    return nullptr;
}

Rect Sprite::localBounds() const {
    std::optional<Rect> all;
    for (std::size_t i = 0; i < _nodes.size(); ++i) {
        const Rect box = _nodes[i]->bounds();
        // One side is enough: a flat line counts, while an empty node does not stretch the box to
        // its position.
        if (box.width > 0 || box.height > 0)
            all = all ? all->united(box) : box;
    }
    return all.value_or(Rect{});
}

DisplayObject* Sprite::hitTest(Point point) {
    // From the top down, so the node drawn last gets the touch first. The point is turned into
    // each node's own coordinates.
    for (std::size_t i = _nodes.size(); i-- > 0;) {
        DisplayObject& node = *_nodes[i];
        if (DisplayObject* hit = node.pick(node.transform().inverted().apply(point)))
            return _touchGroup ? this : hit;
    }
    return nullptr;
}

void Sprite::paint(Painter& painter) {
    for (const auto& node : _nodes)
        painter.draw(*node);
}

}  // namespace brannoc
