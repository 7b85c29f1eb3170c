#pragma once

/// A display object that holds others, and owns them.

#include <functional>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace brannoc {

/// Raised by a sprite with the child that it was just given.
inline constexpr EventType<DisplayObject*> CHILD_ADDED{"childAdded"};

/// Children are drawn in order, the last on top. Disposing a sprite disposes them.
class Sprite : public DisplayObject {
public:
    /// Adds on top, taking the child from any other parent, and hands it back: `_icon =
    /// addChild(make<Image>(texture));`
    template <class Pointer>
    Pointer addChild(Pointer child) {
        return addChildAt(std::move(child), TOP);
    }
    /// An index past the last child adds on top.
    template <class Pointer>
    Pointer addChildAt(Pointer child, int index) {
        childHost().insert(child ? &*child : nullptr, Band::Children, index);
        return child;
    }
    /// Takes an object from elsewhere in the tree without moving it on screen.
    void adoptInPlace(DisplayObject& child);

    /// A removed child lives on only if someone else holds it.
    void removeChild(DisplayObject* child);
    void removeChildren();
    void disposeChildren();

    int numChildren() const;
    /// Null outside the range.
    DisplayObject* childAt(int index) const;
    /// -1 for what is not a child.
    int childIndex(const DisplayObject* child) const;
    void setChildIndex(DisplayObject* child, int index);
    /// A snapshot, so the tree may change while it is walked.
    std::vector<DisplayObject*> children() const;
    /// Among the direct children only.
    DisplayObject* childByName(std::string_view name) const;

    /// The first descendant, depth first and chrome included, that passes the test.
    DisplayObject* findChildIf(const std::function<bool(DisplayObject&)>& test) const;
    /// The first descendant of a type with that name, or with any name when none is given.
    template <class T = DisplayObject>
    T* findChild(std::string_view name = {}) const {
        return dynamic_cast<T*>(findChildIf(
            [name](DisplayObject& each) { return (name.empty() || each.name() == name) && dynamic_cast<T*>(&each); }));
    }
    /// Everything that this sprite itself draws, back to front: chrome and children.
    const std::vector<Ref<DisplayObject>>& nodes() const { return _nodes; }

    /// Makes the sprite itself the target of touches that land on its descendants.
    void setTouchGroup(bool grouped) { _touchGroup = grouped; }

    /// Around all children that have a size, also the invisible ones.
    Rect localBounds() const override;
    DisplayObject* hitTest(Point point) override;
    void paint(Painter& painter) override;

protected:
    /// Chrome is a widget's own furniture: drawn and touched behind or above the children, but not counted among them.
    /// It leaves through `removeFromParent`.
    template <class Pointer>
    Pointer addBackChrome(Pointer part, int index = TOP) {
        insert(part ? &*part : nullptr, Band::BackChrome, index);
        return part;
    }
    template <class Pointer>
    Pointer addFrontChrome(Pointer part, int index = TOP) {
        insert(part ? &*part : nullptr, Band::FrontChrome, index);
        return part;
    }

    /// The sprite that really holds the children, such as the content of a scroller.
    virtual Sprite& childHost() { return *this; }
    /// Runs after one of its own children, not chrome, was added, removed or moved in the order.
    virtual void onChildrenChanged() {}

    void releaseResources() override;

private:
    friend class DisplayObject;

    enum class Band : std::uint8_t { BackChrome, Children, FrontChrome };
    static constexpr int TOP = 1 << 30;

    const Sprite& host() const;
    int bandStart(Band band) const;
    int& bandSize(Band band) { return _bandSizes[static_cast<int>(band)]; }
    void insert(DisplayObject* node, Band band, int index);
    /// Takes a node out of the list without telling anyone, and says where it was.
    Band unlink(DisplayObject& node);
    void detach(DisplayObject& node);
    void updateOnStage() override;

    std::vector<Ref<DisplayObject>> _nodes;
    int _bandSizes[3] = {};
    bool _touchGroup = false;
};

}  // namespace brannoc
