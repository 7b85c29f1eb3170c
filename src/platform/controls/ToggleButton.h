#pragma once

/// Buttons that stay selected, and the group in which only one of them is.

#include "platform/controls/Button.h"

namespace brannoc {

class ToggleGroup;

/// Raises CHANGE whenever its selection changes, by a tap (before TRIGGERED) or from code.
class ToggleButton : public Button {
public:
    using Button::Button;

    bool isSelected() const { return _selected; }
    void setSelected(bool selected);
    /// When false, taps only trigger.
    void setTogglesOnTap(bool toggles) { _togglesOnTap = toggles; }

    ControlState state() const override;
    void trigger() override;

protected:
    std::type_index styleClass() const override { return typeid(ToggleButton); }
    /// Whether a tap can take the selection away.
    virtual bool deselectsOnTap() const { return !_group; }

private:
    friend class ToggleGroup;

    Ref<ToggleGroup> _group;
    bool _selected = false;
    bool _togglesOnTap = true;
};

/// A toggle whose icon is a box.
class Check : public ToggleButton {
public:
    using ToggleButton::ToggleButton;

protected:
    std::type_index styleClass() const override { return typeid(Check); }
};

/// A toggle that only its group deselects.
class Radio : public ToggleButton {
public:
    using ToggleButton::ToggleButton;

protected:
    std::type_index styleClass() const override { return typeid(Radio); }
    bool deselectsOnTap() const override { return false; }
};

/// Its members keep it alive. Raises CHANGE when another one is selected.
class ToggleGroup : public Object {
public:
    /// Selects nothing by itself; a selected newcomer takes the selection.
    void add(ToggleButton& toggle);

    /// -1 for none.
    int selectedIndex() const;
    void setSelectedIndex(int index);

private:
    friend class ToggleButton;

    void onMemberChanged(ToggleButton& toggle);

    std::vector<Weak<ToggleButton>> _members;
    Weak<ToggleButton> _selected;
};

}  // namespace brannoc
