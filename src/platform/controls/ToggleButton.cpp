/*
 * Keeps a toggle's selection and its group's in step. A changed toggle reports to its group before
 * raising its own CHANGE, and the group then deselects the previous member. That call comes back
 * into onMemberChanged(), which has to recognise it as settled.
 */
#include "platform/controls/ToggleButton.h"

#include <algorithm>

namespace brannoc {

void ToggleButton::setSelected(bool selected) {
    if (!update(_selected, selected))
        return;
    if (_group)
        _group->onMemberChanged(*this);
    dispatch(CHANGE);
}

ControlState ToggleButton::state() const {
    if (!_selected)
        return Button::state();
    if (!isEnabled())
        return ControlState::DisabledAndSelected;
    return isDown() ? ControlState::DownAndSelected : ControlState::Selected;
}

void ToggleButton::trigger() {
    // Where a tap cannot deselect, a selected toggle stays selected and raises no CHANGE, but
    // still triggers.
    if (_togglesOnTap)
        setSelected(!_selected || !deselectsOnTap());
    Button::trigger();
}

void ToggleGroup::add(ToggleButton& toggle) {
    if (toggle._group == this)
        return;
    toggle._group = this;
    _members.emplace_back(&toggle);
    onMemberChanged(toggle);
}

int ToggleGroup::selectedIndex() const {
    if (!_selected)
        return -1;
    return static_cast<int>(std::find(_members.begin(), _members.end(), _selected.get()) - _members.begin());
}

void ToggleGroup::setSelectedIndex(int index) {
    if (index >= 0 && index < std::ssize(_members) && _members[index]) {
        _members[index]->setSelected(true);
    } else if (_selected) {
        _selected->setSelected(false);
    }
}

void ToggleGroup::onMemberChanged(ToggleButton& toggle) {
    ToggleButton* const previous = _selected;
    if (toggle.isSelected() == (previous == &toggle))
        return;
    // Stored before the previous member is deselected: its nested report then finds it neither
    // selected nor current and returns, so the group raises CHANGE once.
    _selected = toggle.isSelected() ? &toggle : nullptr;
    if (previous)
        previous->setSelected(false);
    dispatch(CHANGE);
}

}  // namespace brannoc
