#pragma once

/// A row of buttons made from a list.

#include "platform/controls/Button.h"
#include "platform/controls/LayoutGroup.h"

namespace brannoc {

struct ButtonEntry {
    std::string label = {};
    std::function<void()> action = {};
    /// Instead of the group's button style.
    std::string styleName = {};
    /// The button's display name.
    std::string name = {};
};

/// Raised by a button group with a button's index, after that button's action has run.
inline constexpr EventType<int> BUTTON_CHOSEN{"buttonChosen"};

/// A row whose buttons do not fit shares its width equally among them.
class ButtonGroup : public LayoutGroup {
public:
    void setButtons(std::vector<ButtonEntry> entries);
    /// Null outside the range.
    Button* buttonAt(int index) const { return dynamic_cast<Button*>(childAt(index)); }

    void setGap(double gap) { assign(_gap, gap); }
    void setHorizontalAlign(HAlign align) { assign(_hAlign, align); }
    /// A row starts at the right, as right-to-left readers expect; `buttonAt` keeps the order of the list.
    void setReversed(bool reversed) { assign(_reversed, reversed); }
    void setButtonStyleName(std::string name) { assign(_buttonStyle, std::move(name)); }
    void setButtonMinWidth(double width) { assign(_buttonMinWidth, width); }

protected:
    void commit() override;
    std::type_index styleClass() const override { return typeid(ButtonGroup); }

private:
    std::vector<std::string> _ownStyles;
    Styled<double> _gap, _buttonMinWidth;
    Styled<HAlign> _hAlign{HAlign::Center};
    Styled<bool> _reversed{false};
    Styled<std::string> _buttonStyle{styles::BUTTON_GROUP_BUTTON};
};

}  // namespace brannoc
