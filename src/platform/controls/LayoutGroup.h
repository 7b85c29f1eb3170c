#pragma once

/// A control that places its children by a layout, and measures to them.

#include "platform/controls/Control.h"

namespace brannoc {

class LayoutGroup : public Control {
public:
    explicit LayoutGroup(Layout layout = {});

    const Layout& layout() const { return _layout; }
    void setLayout(Layout layout) { update(_layout, std::move(layout)); }
    /// Changes the current layout in place: `editLayout<VerticalLayout>().gap = 4`. Throws if it is of another kind.
    template <class Kind>
    Kind& editLayout() {
        invalidate();
        return std::get<Kind>(_layout);
    }

    void setClipContent(bool clip) { update(_clipContent, clip); }
    /// Keeps the group as large as the stage.
    void fillStage();

    /// What the children and the padding took when they were last arranged; it can exceed the group.
    Extent contentSize() const { return _contentSize; }
    /// What they would take in that space.
    Extent measureContent(SizeHint space);

protected:
    Extent measure(SizeHint hint) override { return measureContent(hint); }
    void arrange() override;
    void onChildrenChanged() override { invalidateLayout(); }
    std::type_index styleClass() const override { return typeid(LayoutGroup); }

private:
    std::vector<DisplayObject*> laidOutChildren() const;

    Layout _layout;
    Extent _contentSize;
    bool _clipContent = false;
    bool _clipped = false;
};

}  // namespace brannoc
